#include "ui/PreviewPrint.h"
#include "ui/Control.h"
#include "ui/Error.h"
#include "ui/Handler.h"
#include "ui/ListWithoutOpening.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"
#include "ui/SaveDialog.h"
#include "ui/SavePath.h"
#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <optional>

namespace ui {

namespace {

std::function<void(QDialog&)> g_builtOtherwise;

void AsBuilt(QDialog& dialog)
{
    if (g_builtOtherwise)
        g_builtOtherwise(dialog);
}

bool HasMethod(const QObject& object, const char* signature)
{
    return object.metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature)) >= 0;
}

// Qt's print command: the action wired to the preview's print slot, else the one with
// Qt's text. Whatever its trigger ran before is cut off, so only the caller's runs.
QAction* TakePrintCommand(QPrintPreviewDialog& preview)
{
    QAction* command = nullptr;
    if (HasMethod(preview, "_q_print()"))
        for (QAction* action : preview.findChildren<QAction*>())
            if (QObject::disconnect(action, SIGNAL(triggered(bool)), &preview, SLOT(_q_print())))
                command = action;
    if (!command)
        command = detail::PreviewPrintCommand(preview);
    if (command)
        QObject::disconnect(command, &QAction::triggered, nullptr, nullptr);
    return command;
}

QString QtText(const char* text) { return QCoreApplication::translate("QPrintDialog", text); }

// A name the file cannot be written under, with the system's reason.
std::string CannotPrintInto(const std::string& file, int error)
{
    return "Файл \"" + file + "\" нельзя записать: " + SystemReason(error) + ".\nВыберите другое имя файла.";
}

// What Qt's own file check decided by opening the file, decided from what stands at the
// name: the rules first, then a folder or a name that cannot be written, with the
// system's reason, then whether to replace what is there. Qt's texts where they say it
// right, so the dialog speaks as before.
bool FileMayBeWritten(QPrintDialog& dialog, const QString& file, const PrintToFileRules& rules)
{
    if (rules.nameIsFree && !rules.nameIsFree(FromQ(file)))
        return false;
    const SaveTarget target = InspectSaveTarget(FromQ(file));
    const std::string caption = FromQ(dialog.windowTitle());
    if (target.refused == EISDIR) {
        MessageBox(FromQ(QtText("%1 is a directory.\nPlease choose a different file name.").arg(file)), caption,
                   MessageIcon::Warning);
        return false;
    }
    if (target.refused) {
        MessageBox(CannotPrintInto(FromQ(file), target.refused), caption, MessageIcon::Warning);
        return false;
    }
    return !target.exists ||
           QMessageBox::question(&dialog, dialog.windowTitle(),
                                 QtText("%1 already exists.\nDo you want to overwrite it?").arg(file),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Qt's "..." opens a file dialog of the platform's, which reads the files it lists; the
// program's own lists them without opening any. The name chosen goes into the field, to
// be checked on OK as a typed one. False when there is no "..." to take over: one that
// Qt names otherwise would still open Qt's.
bool BrowseOurselves(QPrintDialog& dialog, QLineEdit& field)
{
    auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    if (!browse)
        return false;
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, &dialog, [&field] {
        Fire([&field] {
            SaveDialog choice;
            choice.Title = FromQ(QtText("Print To File ..."));
            choice.FileName = FromQ(field.text());
            if (choice.Execute())
                field.setText(ToQ(choice.FileName));
        });
    });
    return true;
}

// Puts the program's file check in place of Qt's, which opens the chosen name: whatever
// Qt wired to OK, on the button or on the box, is cut off, so nothing else answers it.
// Returns the file it let through once OK is pressed. Without the pieces it needs, the
// file field, OK and "..." among them, the dialog offers no file at all.
void CheckFilesOurselves(QPrintDialog& dialog, const PrintToFileRules& rules, std::optional<QString>& checked)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    if (!ok || !field || !BrowseOurselves(dialog, *field)) {
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        return;
    }
    // The box's own handler of the button goes too: it is what emits the box's signals.
    QObject::disconnect(ok, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, nullptr, nullptr);
    QObject::disconnect(buttons, &QDialogButtonBox::clicked, nullptr, nullptr);
    QObject::connect(ok, &QAbstractButton::clicked, &dialog, [&dialog, &rules, &checked, field] {
        if (!field->isEnabled()) {
            // A printer: Qt's check of its options, which opens no file.
            if (HasMethod(dialog, "_q_checkFields()"))
                QMetaObject::invokeMethod(&dialog, "_q_checkFields");
            else
                dialog.accept();
            return;
        }
        // Qt's dialog writes a relative name into the home folder: that file is checked.
        QString file = field->text();
        if (QDir::isRelativePath(file))
            file = QDir::homePath() + QDir::separator() + file;
        field->setText(file);
        if (!FileMayBeWritten(dialog, file, rules))
            return;
        checked = file;
        dialog.accept();
    });
}

// The report painted as a PDF in memory, as the printer would have painted it (the
// painter sets the page up): a full temporary folder cannot cut it, and no one else can
// see it before it is in place.
QByteArray PdfPages(const QPrinter& printer, const std::string& fileName, const PagePainter& paint)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    writer.setResolution(printer.resolution());
    if (paint(writer) == 0)
        throw Error("Cannot write file \"" + fileName + "\".");
    return bytes.data();
}

// Pages on a real printer; false when none went out.
bool PrintedOnPrinter(QPrinter& printer, const PagePainter& paint)
{
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.isValid())
        return false;
    return paint(printer) > 0 && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

void Print(QPrintPreviewDialog& preview, QPrinter& printer, const PrintToFileRules& rules, const PagePainter& paint)
{
    IconsWithoutOpening icons; // the dialog's models hold it to the end
    QPrintDialog dialog(&printer, &preview);
    AsBuilt(dialog);
    ListWithoutOpening(dialog, icons);
    std::optional<QString> checked;
    CheckFilesOurselves(dialog, rules, checked);
    if (RunModalDialog(dialog) != QDialog::Accepted)
        return;
    const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (!file.isEmpty()) {
        // Qt may have set a file the check never saw.
        if (file != checked) {
            MessageBox(rules.uncheckable, "Ошибка", MessageIcon::Error);
            return;
        }
        const std::string name = FromQ(file);
        const QByteArray pages = PdfPages(printer, name, paint);
        WriteWholeFile(name, std::string_view(pages.constData(), static_cast<std::size_t>(pages.size())),
                       rules.access);
    } else if (!PrintedOnPrinter(printer, paint)) {
        MessageBox(NoPrinterMessage, "Ошибка", MessageIcon::Error);
        return;
    }
    // As Qt's own command does: the preview has done its job.
    preview.accept();
}

} // namespace

QtBuiltOtherwise::QtBuiltOtherwise(std::function<void(QDialog&)> alter) { g_builtOtherwise = std::move(alter); }

QtBuiltOtherwise::~QtBuiltOtherwise() { g_builtOtherwise = nullptr; }

QAction* detail::PreviewPrintCommand(QPrintPreviewDialog& preview)
{
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

void PrintFilesByRules(QPrintPreviewDialog& preview, QPrinter& printer, const PrintToFileRules& rules,
                       PagePainter paint)
{
    AsBuilt(preview);
    QAction* command = TakePrintCommand(preview);
    if (!command) {
        for (QAction* action : preview.findChildren<QAction*>())
            action->setEnabled(false);
        MessageBox(rules.uncheckable, "Ошибка", MessageIcon::Error);
        return;
    }
    QObject::connect(command, &QAction::triggered, &preview, [&preview, &printer, &rules, paint] {
        Fire([&] { Print(preview, printer, rules, paint); });
    });
}

} // namespace ui
