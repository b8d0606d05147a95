#pragma once
#include "ui/Ui.h"

// Shows whatever picture a training or test window last loaded into Image1.
class TForm_kart : public ui::Form {
public:
    TForm_kart();

    ui::Image Image1{*this, "Image1"};
    ui::Button Button1{*this, "Button1"};

    void Button1Click();
};

extern TForm_kart* Form_kart;
