#pragma once
#include "RichLines.h"
#include <QString>
#include <functional>
#include <string>

class QDialog;
class QPrinter;
class QWidget;

namespace ui {

// A label of the report's title band; it keeps its caption until overwritten.
class ReportLabel {
public:
    explicit ReportLabel(QString caption = {}) : caption_(std::move(caption)) {}
    void setCaption(const QString& caption) { caption_ = caption; }
    void setCaption(const std::string& utf8) { caption_ = QString::fromStdString(utf8); }
    void setCaption(const char* utf8) { caption_ = QString::fromUtf8(utf8); }
    const QString& caption() const { return caption_; }

private:
    QString caption_;
};

// The report's rich text: lines that stretch over as many pages as they need.
class ReportRichText {
public:
    RichLines Lines;
    void setParagraphAlignment(Alignment alignment) { Lines.setAlignment(alignment); }
    Alignment paragraphAlignment() const { return Lines.alignment(); }
};

// The report: builds pages from the two labels and the rich text it is given, shows
// them in the print preview or sends them to the default printer.
class QuickReport {
public:
    enum class PrintResult { Printed, NoPrinter };

    // Every modal window of the report (preview, message) runs through this one call,
    // so the window layer can track it and tests can answer it.
    using ModalRunner = std::function<int(QDialog&)>;
    static void setModalRunner(ModalRunner runner);
    static int runModal(QDialog& dialog);

    static const QString Title;            // preview caption and print job name
    static const QString NoPrinterMessage; // shown when no printer is installed

    QuickReport(const ReportLabel& title, const ReportLabel& designation, const ReportRichText& text,
                QWidget* parent = nullptr);

    // Opens the preview modally and returns when it is closed.
    void Preview();
    // Prints every page on the default printer without a dialog. With no printer it
    // shows an error box captioned "Ошибка" and prints nothing. Raises ui::Error when
    // the printer cannot be opened.
    PrintResult Print();
    // Sets the page up and paints every page on the printer; returns the page count.
    int printTo(QPrinter& printer) const;

private:
    const ReportLabel& title_;
    const ReportLabel& designation_;
    const ReportRichText& text_;
    QWidget* parent_;
};

} // namespace ui
