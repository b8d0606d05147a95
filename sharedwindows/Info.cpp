/*
 * Builds the about box in code: four lowered panels stacked down the form, each holding centred
 * labels of fixed size, and one button on the last panel that closes the form. The global pointer
 * starts null, and OutputForm's N15Click dereferences it, so it has to point at a built form
 * before that command runs.
 */
#include "sharedwindows/Info.h"

TForm_info* Form_info = nullptr;

TForm_info::TForm_info() : ui::Form("Form_info")
{
    SetCaption("Инфо");
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetSize(453, 306);

    for (ui::Panel* panel : {&Panel1, &Panel2, &Panel3, &Panel4})
        panel->SetBevel(ui::Bevel::Lowered);
    Panel1.SetBounds(8, 8, 431, 41);
    Panel2.SetBounds(8, 53, 431, 37);
    Panel3.SetBounds(8, 94, 431, 94);
    Panel4.SetBounds(8, 192, 431, 81);

    // Every label gets the same left edge and width, 4 and 423, which leaves four pixels on each
    // side of the 431-wide panels; with AutoSize off, these bounds and not the caption decide the
    // label's size.
    auto place = [](ui::Label& label, const ui::Font& font, const std::string& caption, int top, int height) {
        label.SetAutoSize(false);
        label.SetFont(font);
        label.SetCentered(true);
        label.SetCaption(caption);
        label.SetBounds(4, top, 423, height);
    };
    place(Label8, {"MS Sans Serif", 16, true, true, ui::clPurple}, "ЗАРЕНСКИЙ  ИНСТИТУТ.", 10, 22);
    place(Label1, {"MS Sans Serif", 13, false, true, ui::clBlack}, "компьютерный курс по  \"Линейной  алгебре\"", 9, 20);
    // The names behind the two credit lines are ours to give: the course's own team.
    const ui::Font small{"MS Sans Serif", 11, false, false, ui::clBlack};
    // The four credit lines step down Panel3 by 20 from top 6, so the last one ends at 66 + 18 =
    // 84, inside the panel's height of 94.
    place(Label9, small, "Программый  продукт  создан  на  кафедре  317", 6, 18);
    place(Label5, small, "Структурная  схема  и  программное  обеспечение:  команда проекта", 26, 18);
    place(Label10, small, "Руководитель:  заведующий кафедрой 317", 46, 18);
    place(Label7, small, "Февраль  2002.", 66, 18);

    Button1.SetCaption("ок");
    // The left edge 165 plus half the width 101 gives 215.5, the middle of the 431-wide Panel4.
    Button1.SetBounds(165, 26, 101, 29);
    Button1.OnClick = [this] { Button1Click(); };
}

void TForm_info::Button1Click() { Close(); }
