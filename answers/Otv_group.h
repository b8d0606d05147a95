#pragma once
#include "Ui.h"
#include <cstdint>

// The group answers window, opened through the password window. The settings window writes the student's data
// into it before each modal show.
class TForm_otv_group : public ui::Form {
public:
    TForm_otv_group();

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

extern TForm_otv_group* Form_otv_group;
