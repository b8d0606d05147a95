#include "Parol.h"

TForm_parol* Form_parol = nullptr;

TForm_parol::TForm_parol() : ui::Form("Form_parol")
{
    SetCaption("Пароль");
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetSize(244, 176);
}
