#include "ui/PreviewPrint.h"
#include "ui/Control.h"
#include "ui/Error.h"
#include "ui/Handler.h"
#include "ui/ModalDialog.h"
#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMetaObject>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>

namespace ui {

namespace {

// Qt's print dialog checks the file its OK button names (asking whether to replace one
// that exists, opening it for appending to see that it can be written) in this slot.
constexpr char kQtFileCheck[] = "_q_checkFields";

bool HasQtFileCheck(const QPrintDialog& dialog)
{
    return dialog.metaObject()->indexOfMethod(QMetaObject::normalizedSignature("_q_checkFields()")) >= 0;
}

// The file the dialog is set to print into; empty while it is set to a printer.
QString ChosenFile(QPrintDialog& dialog)
{
    const auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    return field && field->isEnabled() ? field->text() : QString();
}

// Puts the rules' check in front of Qt's own when OK is pressed. When Qt's dialog is not
// built as expected, it offers no file at all rather than an unchecked one.
void CheckNameFirst(QPrintDialog& dialog, const PrintToFileRules& rules)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!buttons || !HasQtFileCheck(dialog) || !dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        return;
    }
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, &rules] {
        const QString file = ChosenFile(dialog);
        if (!file.isEmpty() && !rules.nameIsFree(FromQ(file)))
            return;
        QMetaObject::invokeMethod(&dialog, kQtFileCheck);
    });
}

// Paints the pages into a file of a folder only this account can enter, then puts its
// bytes in place of `fileName` whole.
void PrintIntoFile(QPrinter& printer, const QString& fileName, FileAccess access,
                   const std::function<void(QPrinter&)>& paint)
{
    const std::string name = FromQ(fileName);
    const QTemporaryDir draftFolder;
    if (!draftFolder.isValid())
        throw Error("Cannot create file \"" + name + "\". " + FromQ(draftFolder.errorString()));
    const QString draft = draftFolder.filePath(QStringLiteral("report.pdf"));
    printer.setOutputFileName(draft);
    paint(printer);
    printer.setOutputFileName(fileName);
    QFile pages(draft);
    if (!pages.open(QIODevice::ReadOnly))
        throw Error("Cannot create file \"" + name + "\". " + FromQ(pages.errorString()));
    const QByteArray bytes = pages.readAll();
    WriteWholeFile(name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), access);
}

} // namespace

// Found by the text Qt gives it.
QAction* detail::PreviewPrintCommand(QPrintPreviewDialog& preview)
{
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

void PrintFilesByRules(QPrintPreviewDialog& preview, QPrinter& printer, const PrintToFileRules& rules,
                       std::function<void(QPrinter&)> paint)
{
    QAction* command = detail::PreviewPrintCommand(preview);
    if (!command)
        return;
    QObject::disconnect(command, &QAction::triggered, &preview, nullptr);
    QObject::connect(command, &QAction::triggered, &preview, [&preview, &printer, &rules, paint] {
        Fire([&] {
            QPrintDialog dialog(&printer, &preview);
            CheckNameFirst(dialog, rules);
            if (RunModalDialog(dialog) != QDialog::Accepted)
                return;
            const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
            if (file.isEmpty())
                paint(printer);
            else
                PrintIntoFile(printer, file, rules.access, paint);
            // As Qt's own command does: the preview has done its job.
            preview.accept();
        });
    });
}

} // namespace ui
