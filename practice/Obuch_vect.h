#pragma once
#include "Ui.h"
#include <cstdint>

// The vector algebra training window. The settings window writes the student's data
// into it before each modal show.
class TForm_ob_vekt : public ui::Form {
public:
    TForm_ob_vekt();

    ui::Panel Panel2{*this, "Panel2"};
    ui::Label Label35{Panel2, "Label35"};
    ui::Edit Edit38{Panel2, "Edit38"};
    ui::Panel Panel3{*this, "Panel3"};
    ui::Label Label36{Panel3, "Label36"};
    ui::Label Label37{Panel3, "Label37"};
    ui::PageControl PageControl1{*this, "PageControl1"};
    ui::TabSheet TabSheet1{PageControl1, "TabSheet1"};
    ui::TabSheet TabSheet2{PageControl1, "TabSheet2"};
    ui::TabSheet TabSheet3{PageControl1, "TabSheet3"};
    ui::TabSheet TabSheet4{PageControl1, "TabSheet4"};
    ui::TabSheet TabSheet5{PageControl1, "TabSheet5"};

    std::int32_t Faculty = 0;
    std::int32_t VariantNumber = 0;
};

extern TForm_ob_vekt* Form_ob_vekt;
