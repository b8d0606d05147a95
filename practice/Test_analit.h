#pragma once
#include "Ui.h"
#include <cstdint>

// The analytic geometry test window. The settings window writes the student's data
// into it before each modal show.
class TForm_test_an : public ui::Form {
public:
    TForm_test_an();

    ui::Panel Panel2{*this, "Panel2"};
    ui::Label Label150{Panel2, "Label150"};
    ui::Edit Edit68{Panel2, "Edit68"};
    ui::Panel Panel3{*this, "Panel3"};
    ui::Label Label153{Panel3, "Label153"};
    ui::Label Label155{Panel3, "Label155"};
    ui::PageControl PageControl1{*this, "PageControl1"};
    ui::TabSheet TabSheet1{PageControl1, "TabSheet1"};
    ui::TabSheet TabSheet2{PageControl1, "TabSheet2"};
    ui::TabSheet TabSheet3{PageControl1, "TabSheet3"};
    ui::TabSheet TabSheet4{PageControl1, "TabSheet4"};
    ui::TabSheet TabSheet5{PageControl1, "TabSheet5"};
    ui::TabSheet TabSheet6{PageControl1, "TabSheet6"};
    ui::TabSheet TabSheet7{PageControl1, "TabSheet7"};

    std::int32_t Faculty = 0;
    std::int32_t VariantNumber = 0;
};

extern TForm_test_an* Form_test_an;
