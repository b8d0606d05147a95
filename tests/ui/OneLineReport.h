#pragma once
// A report of one line, for the print preview and its print dialog.
#include "ui/Report.h"

struct OneLineReport {
    OneLineReport() { text.Lines.Add("текст"); }

    ui::ReportLabel title{"Вариант"};
    ui::ReportLabel designation{"01-101"};
    ui::ReportRichText text;
    ui::QuickReport report{title, designation, text};
};
