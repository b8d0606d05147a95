/*
 * Report holder that is never shown; only its caption and font are set here.
 */
#include "sharedwindows/Report1.h"

TForm_report1* Form_report1 = nullptr;

TForm_report1::TForm_report1() : ui::Form("Form_report1")
{
    SetCaption("Предварительный просмотр");
    SetFont({"MS Sans Serif", 16, false, false, ui::clWindowText});
}
