#pragma once
// In the program a window tested on its own is never the main form, and closing the main
// form ends the program together with every later modal show. A test creates this form
// first, so its window closes as it does in the program.
#include "ui/Form.h"

struct MainFormStandIn : ui::Form {
    MainFormStandIn() : ui::Form("Form_main_stand_in") {}
};
