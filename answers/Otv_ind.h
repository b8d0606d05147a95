#pragma once
#include "Ui.h"
#include <cstdint>

// The individual answers window, opened through the password window. The settings window writes the student's data
// into it before each modal show.
class TForm_otv_ind : public ui::Form {
public:
    TForm_otv_ind();

    ui::Panel Panel10{*this, "Panel10"};
    ui::Label Label4{Panel10, "Label4"};
    ui::Edit Edit1{Panel10, "Edit1"};

    std::int32_t Faculty = 0;
    std::int32_t VariantNumber = 0;
};

extern TForm_otv_ind* Form_otv_ind;
