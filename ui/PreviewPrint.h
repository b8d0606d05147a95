#pragma once
#include "ui/WholeFile.h"
#include <functional>
#include <string>

class QAction;
class QDialog;
class QPagedPaintDevice;
class QPrinter;
class QPrintPreviewDialog;

namespace ui {

// Shown, captioned "Ошибка", when a print found no printer to go to.
inline constexpr char NoPrinterMessage[] = "Принтер не установлен.";

// How a file printed from the print preview is written: by the rules of the program's
// saves rather than Qt's own, as Qt opens the name to see that it can be written (a FIFO
// there holds the program, a link there is followed) and then writes through whatever
// stands there, cut short on a full disk.
struct PrintToFileRules {
    // Whether the UTF-8 named file may be written; when not, it has told the user why.
    // Unset, every name the save itself takes may be written.
    std::function<bool(const std::string& utf8FileName)> nameIsFree;
    FileAccess access = FileAccess::Usual;
    // The error box of a preview whose printing cannot be checked.
    std::string uncheckable;
};

// Paints every page on the device it gets; returns the number of pages, 0 when the
// device took none.
using PagePainter = std::function<int(QPagedPaintDevice&)>;

// Makes the preview's print command show the print dialog itself. Only the program's
// check answers its OK: a file chosen there is checked by the rules and by what stands
// at the name, without opening it (a relative name means the file in the home folder, as
// Qt's dialog writes it), painted in memory and put in place whole with the rules'
// access (WriteWholeFile); a refused name is named with the system's reason. The file
// field's completer and its "..." (the program's save dialog) list folders without
// opening what is in them. A printer gets the pages as before; a print that got no page
// shows the no-printer box and the preview stays. Where Qt's preview or dialog is not
// built as this expects, nothing is printed unchecked: a print command that cannot be
// found is disabled with everything else of the preview's tool bar, and the rules'
// `uncheckable` box says so; a dialog without the pieces the check needs (its OK, its
// file field and its "...") offers no file.
void PrintFilesByRules(QPrintPreviewDialog& preview, QPrinter& printer, const PrintToFileRules& rules,
                       PagePainter paint);

// For tests: while one lives, every print preview and print dialog that the rules take
// over is first changed by `alter`, as a Qt built otherwise would show it.
class QtBuiltOtherwise {
public:
    explicit QtBuiltOtherwise(std::function<void(QDialog&)> alter);
    ~QtBuiltOtherwise();
    QtBuiltOtherwise(const QtBuiltOtherwise&) = delete;
    QtBuiltOtherwise& operator=(const QtBuiltOtherwise&) = delete;
};

namespace detail {
// The preview's own print command, found by its text.
QAction* PreviewPrintCommand(QPrintPreviewDialog& preview);
} // namespace detail

} // namespace ui
