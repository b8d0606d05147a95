#include "Report.h"
#include "Error.h"
#include "ReportLayout.h"
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace ui {

namespace {

QuickReport::ModalRunner& modalRunner()
{
    static QuickReport::ModalRunner runner;
    return runner;
}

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

const QString QuickReport::Title = QStringLiteral("Предварительный просмотр");
const QString QuickReport::NoPrinterMessage = QStringLiteral("Принтер не установлен.");

void QuickReport::setModalRunner(ModalRunner runner)
{
    modalRunner() = std::move(runner);
}

int QuickReport::runModal(QDialog& dialog)
{
    if (modalRunner())
        return modalRunner()(dialog);
    return dialog.exec();
}

QuickReport::QuickReport(const ReportLabel& title, const ReportLabel& designation,
                         const ReportRichText& text, QWidget* parent)
    : title_(title), designation_(designation), text_(text), parent_(parent)
{
}

int QuickReport::printTo(QPrinter& printer) const
{
    setUpReportPage(printer);
    return paintReport(printer, {title_.caption(), designation_.caption(), &text_.Lines.lines()});
}

void QuickReport::Preview()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Title);
    setUpReportPage(printer);
    QPrintPreviewDialog dialog(&printer, parent_);
    dialog.setWindowTitle(Title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* target) { printTo(*target); });
    runModal(dialog);
}

QuickReport::PrintResult QuickReport::Print()
{
    const QPrinterInfo info = currentPrinter();
    if (info.isNull()) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), NoPrinterMessage,
                        QMessageBox::Ok, parent_);
        runModal(box);
        return PrintResult::NoPrinter;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(Title);
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages); // the whole report, not just its first page
    if (printTo(printer) == 0)
        throw Error("Cannot print on printer \"" + info.printerName().toStdString() + "\"");
    return PrintResult::Printed;
}

} // namespace ui
