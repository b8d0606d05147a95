#include "Report.h"
#include "Control.h"
#include "Error.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "ReportLayout.h"
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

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
const std::string QuickReport::NoPrinterMessage = "Принтер не установлен.";

QuickReport::QuickReport(const ReportLabel& title, const ReportLabel& designation, const ReportRichText& text)
    : title_(title), designation_(designation), text_(text)
{
}

int QuickReport::PrintTo(QPrinter& printer) const
{
    setUpReportPage(printer);
    return paintReport(printer, {ToQ(title_.Caption()), ToQ(designation_.Caption()), &text_.Lines.lines()});
}

void QuickReport::Preview()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ToQ(Title));
    setUpReportPage(printer);
    // Over the window that asked for it, which the report form never is: it is not shown.
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(ToQ(Title));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* target) { PrintTo(*target); });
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
    printer.setDocName(ToQ(Title));
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages); // the whole report, not just its first page
    if (PrintTo(printer) == 0)
        throw Error("Cannot print on printer \"" + FromQ(info.printerName()) + "\"");
    return PrintResult::Printed;
}

} // namespace ui
