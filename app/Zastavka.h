#pragma once
#include "ui/Ui.h"

// The start window and main form: closing it ends the program.
class TForm_zastavka : public ui::Form {
public:
    TForm_zastavka();

    ui::Panel Panel1{*this, "Panel1"};
    ui::Label Label1{Panel1, "Label1"};
    ui::Label Label2{Panel1, "Label2"};
    ui::Label Label3{Panel1, "Label3"};
    ui::Image Image1{Panel1, "Image1"};
    // Constructed in the tab order: "Начать", "Выход", "Информация".
    ui::Button Button1{Panel1, "Button1"};
    ui::Button Button2{Panel1, "Button2"};
    ui::Button Button3{Panel1, "Button3"};

    void Panel1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
};

extern TForm_zastavka* Form_zastavka;
