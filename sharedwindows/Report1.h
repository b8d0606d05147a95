#pragma once
#include "ui/Ui.h"

// The report every output of the program goes through. It is never shown itself: the
// output windows write its labels and rich text, then preview, print or save it. What
// they write stays until the next one overwrites it.
class TForm_report1 : public ui::Form {
public:
    TForm_report1();

    ui::ReportLabel QRLabel1{"Вариант"};
    ui::ReportLabel QRLabel2{"QRLabel2"};
    ui::ReportRichText QRRichText1;
    ui::QuickReport QuickRep1{QRLabel1, QRLabel2, QRRichText1};
};

extern TForm_report1* Form_report1;
