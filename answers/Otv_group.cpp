#include "Otv_group.h"

TForm_otv_group* Form_otv_group = nullptr;

TForm_otv_group::TForm_otv_group() : ui::Form("Form_otv_group")
{
    SetCaption("Ответы к групповому заданию");
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetSize(372, 531);
    const ui::Font heading{"MS Sans Serif", 16, true, true, ui::clNavy};
    Panel2.SetBevel(ui::Bevel::Lowered);
    Panel2.SetBounds(8, 8, 260, 70);
    Label5.SetFont(heading);
    Label5.SetCaption("вариант №");
    Label5.SetBounds(12, 6, 120, 20);
    Edit1.SetFont({"MS Sans Serif", 13, true, false, ui::clBlack});
    Edit1.SetBounds(12, 34, 236, 24);
    Panel8.SetBevel(ui::Bevel::Lowered);
    Panel8.SetBounds(8, 86, 350, 33);
    Label3.SetFont({"MS Sans Serif", 13, true, true, ui::clNavy});
    Label3.SetBounds(16, 8, 10, 16);
}
