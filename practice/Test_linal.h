#pragma once
#include "Ui.h"
#include <cstdint>

// The linear algebra test window. The settings window writes the student's data
// into it before each modal show.
class TForm_test_la : public ui::Form {
public:
    TForm_test_la();

    ui::Panel Panel49{*this, "Panel49"};
    ui::Label Label79{Panel49, "Label79"};
    ui::Edit Edit177{Panel49, "Edit177"};
    ui::Panel Panel50{*this, "Panel50"};
    ui::Label Label84{Panel50, "Label84"};
    ui::Label Label85{Panel50, "Label85"};
    ui::PageControl PageControl1{*this, "PageControl1"};
    ui::TabSheet TabSheet1{PageControl1, "TabSheet1"};
    ui::TabSheet TabSheet2{PageControl1, "TabSheet2"};
    ui::TabSheet TabSheet3{PageControl1, "TabSheet3"};
    ui::TabSheet TabSheet4{PageControl1, "TabSheet4"};
    ui::TabSheet TabSheet5{PageControl1, "TabSheet5"};
    ui::TabSheet TabSheet6{PageControl1, "TabSheet6"};
    ui::TabSheet TabSheet7{PageControl1, "TabSheet7"};
    ui::TabSheet TabSheet8{PageControl1, "TabSheet8"};
    ui::TabSheet TabSheet9{PageControl1, "TabSheet9"};

    std::int32_t Faculty = 0;
    std::int32_t VariantNumber = 0;
};

extern TForm_test_la* Form_test_la;
