#pragma once
#include "Ui.h"
#include <cstdint>

// The individual assignment window. The settings window writes the student's data
// into it before each modal show.
class TForm_ind_zad : public ui::Form {
public:
    TForm_ind_zad();

    ui::Panel Panel2{*this, "Panel2"};
    ui::Label Label5{Panel2, "Label5"};
    ui::Edit Edit1{Panel2, "Edit1"};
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
    ui::TabSheet TabSheet10{PageControl1, "TabSheet10"};

    std::int32_t Faculty = 0;
    std::int32_t VariantNumber = 0;
};

extern TForm_ind_zad* Form_ind_zad;
