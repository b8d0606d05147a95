#pragma once
#include "ui/PreviewPrint.h"
#include "ui/ReportLayout.h"
#include "ui/RichLines.h"
#include <string>

class QPagedPaintDevice;
class QPrinter;

namespace ui {

// A label of the report's title band; it keeps its caption until overwritten.
class ReportLabel {
public:
    explicit ReportLabel(std::string caption = {}) : caption_(std::move(caption)) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }

private:
    std::string caption_;
};

// The report's rich text: lines that stretch over as many pages as they need.
class ReportRichText {
public:
    RichLines Lines;
    void SetParagraphAlignment(Alignment alignment) { Lines.setAlignment(alignment); }
    Alignment ParagraphAlignment() const { return Lines.alignment(); }
};

// The report: builds pages from the two labels and the rich text it is given, shows
// them in the print preview or sends them to the default printer.
class QuickReport {
public:
    enum class PrintResult { Printed, NoPrinter };

    static const std::string Title;            // preview caption and print job name
    static const std::string ProgressCaption;  // the progress window while printing

    QuickReport(const ReportLabel& title, const ReportLabel& designation, const ReportRichText& text);

    // Opens the preview as a modal window of the program (the form under it is
    // activated again when it closes) and returns when it is closed. A file printed from
    // it is written by the rules, as the program's saves are (PrintFilesByRules).
    void Preview(const PrintToFileRules& fileRules);
    // Prints every page on the default printer without a dialog (see PrintOn). With no
    // printer it shows NoPrinterMessage captioned "Ошибка" and prints nothing. Raises
    // ui::Error when the printer cannot be opened.
    PrintResult Print();
    // Sends every page to this printer as a print job named Title, one copy, paper from
    // the first (upper) tray, while a progress window counts the pages; the window
    // closes when the last page is sent. Raises ui::Error when the printer cannot be opened.
    void PrintOn(QPrinter& printer);
    // Sets the page up and paints every page on the device; returns the page count, 0
    // when the device took no page.
    int PrintTo(QPagedPaintDevice& device, const PageProgress& beforePage = {}) const;

private:
    const ReportLabel& title_;
    const ReportLabel& designation_;
    const ReportRichText& text_;
};

} // namespace ui
