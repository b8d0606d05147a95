#pragma once
#include "Ui.h"
#include <cstdint>

// The group assignment window. The settings window writes the student's data
// into it before each modal show.
class TForm_group_zad : public ui::Form {
public:
    TForm_group_zad();

    ui::Panel Panel2{*this, "Panel2"};
    ui::Label Label5{Panel2, "Label5"};
    ui::Edit Edit1{Panel2, "Edit1"};
    ui::Panel Panel8{*this, "Panel8"};
    ui::Label Label3{Panel8, "Label3"};

    std::int32_t Faculty = 0;
    std::int32_t VariantNumber = 0;
    std::int32_t CurrentNumber = 0;
    std::int32_t FirstNumber = 0;
    std::int32_t LastNumber = 0;
};

extern TForm_group_zad* Form_group_zad;
