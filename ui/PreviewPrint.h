#pragma once
#include "ui/WholeFile.h"
#include <functional>
#include <string>

class QAction;
class QPrinter;
class QPrintPreviewDialog;

namespace ui {

// How a file printed from the print preview is written when it must follow the rules of
// the program's saves rather than Qt's own: Qt asks whether to replace a file at the
// name and then writes through whatever link stands there, with the umask's mode.
struct PrintToFileRules {
    // Whether the UTF-8 named file may be written; when not, it has told the user why.
    std::function<bool(const std::string& utf8FileName)> nameIsFree;
    FileAccess access = FileAccess::Usual;
};

// Makes the preview's print command show the print dialog itself: a name that the rules
// refuse keeps the dialog open before Qt looks at the file, and the chosen file is
// painted privately, then put in place whole with the rules' access (WriteWholeFile).
// A printer gets the pages as before. `paint` paints every page on the printer it gets.
void PrintFilesByRules(QPrintPreviewDialog& preview, QPrinter& printer, const PrintToFileRules& rules,
                       std::function<void(QPrinter&)> paint);

namespace detail {
// The preview's own print command.
QAction* PreviewPrintCommand(QPrintPreviewDialog& preview);
} // namespace detail

} // namespace ui
