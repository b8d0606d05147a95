#include "ui/Report.h"
#include "ui/Control.h"
#include "ui/Error.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"
#include "ui/ReportLayout.h"
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

namespace ui {

namespace {

// The printer the platform calls current: the default one, else the first installed.
QPrinterInfo currentPrinter()
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        if (!all.isEmpty())
            info = all.front();
    }
    return info;
}

} // namespace

const std::string QuickReport::Title = "Предварительный просмотр";
const std::string QuickReport::ProgressCaption = "Печать";

QuickReport::QuickReport(const ReportLabel& title, const ReportLabel& designation, const ReportRichText& text)
    : title_(title), designation_(designation), text_(text)
{
}

int QuickReport::PrintTo(QPagedPaintDevice& device, const PageProgress& beforePage) const
{
    setUpReportPage(device);
    return paintReport(device, {ToQ(title_.Caption()), ToQ(designation_.Caption()), &text_.Lines.lines()},
                       beforePage);
}

void QuickReport::Preview(const PrintToFileRules& fileRules)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ToQ(Title));
    setUpReportPage(printer);
    // Over the window that asked for it, which the report form never is: it is not shown.
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(ToQ(Title));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* target) { PrintTo(*target); });
    PrintFilesByRules(dialog, printer, fileRules, [this](QPagedPaintDevice& target) { return PrintTo(target); });
    RunModalDialog(dialog);
}

QuickReport::PrintResult QuickReport::Print()
{
    const QPrinterInfo info = currentPrinter();
    if (info.isNull()) {
        MessageBox(NoPrinterMessage, "Ошибка", MessageIcon::Error);
        return PrintResult::NoPrinter;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    PrintOn(printer);
    return PrintResult::Printed;
}

void QuickReport::PrintOn(QPrinter& printer)
{
    printer.setDocName(ToQ(Title));
    printer.setCopyCount(1);
    printer.setPaperSource(QPrinter::Upper);
    printer.setPrintRange(QPrinter::AllPages); // the whole report, not just its first page

    // Blocks the program's windows until the last page is sent; no cancel button, as a
    // job half sent cannot be taken back from every printer.
    QProgressDialog progress(QApplication::activeWindow());
    progress.setWindowTitle(ToQ(ProgressCaption));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setCancelButton(nullptr);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setMinimumDuration(0);
    progress.setRange(0, 1);
    progress.setValue(0);
    progress.show();
    const int pages = PrintTo(printer, [&progress](int page, int pageCount) {
        progress.setMaximum(pageCount);
        progress.setLabelText(QStringLiteral("Страница %1 из %2").arg(page).arg(pageCount));
        progress.setValue(page - 1); // repaints: the value is set on a modal progress window
    });
    if (pages > 0)
        progress.setValue(pages);
    progress.close();
    if (pages == 0)
        throw Error("Cannot print on printer \"" + FromQ(printer.printerName()) + "\"");
}

} // namespace ui
