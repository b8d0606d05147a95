/*
 * Picture window in dialog style: Image1 fills the client area above a full-width button that
 * closes it; the global pointer starts null.
 */
#include "sharedwindows/Kart.h"

TForm_kart* Form_kart = nullptr;

TForm_kart::TForm_kart() : ui::Form("Form_kart")
{
    SetCaption("Картинка");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetClientSize(528, 368);
    Image1.SetBounds(8, 8, 513, 321);
    Button1.SetCaption("Закрыть");
    Button1.SetFont({"MS Sans Serif", 11, true, false, ui::clWindowText});
    Button1.SetBounds(8, 336, 513, 25);
    Button1.OnClick = [this] { Button1Click(); };
}

void TForm_kart::Button1Click() { Close(); }
