#pragma once
#include "ui/Ui.h"

// Who made the course and when; modal, shown from the start window and the menus.
class TForm_info : public ui::Form {
public:
    TForm_info();

    ui::Panel Panel1{*this, "Panel1"};
    ui::Label Label8{Panel1, "Label8"};
    ui::Panel Panel2{*this, "Panel2"};
    ui::Label Label1{Panel2, "Label1"};
    ui::Panel Panel3{*this, "Panel3"};
    ui::Label Label9{Panel3, "Label9"};
    ui::Label Label5{Panel3, "Label5"};
    ui::Label Label10{Panel3, "Label10"};
    ui::Label Label7{Panel3, "Label7"};
    ui::Panel Panel4{*this, "Panel4"};
    ui::Button Button1{Panel4, "Button1"};

    void Button1Click();
};

extern TForm_info* Form_info;
