#pragma once
#include "ui/TextLines.h"
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPrinter;

namespace ui {

// What the report's bands show.
struct ReportContent {
    QString title;       // first label of the title band
    QString designation; // second label of the title band
    const TextLines* text = nullptr;
};

// A4 portrait with 10 mm margins on every side.
void setUpReportPage(QPagedPaintDevice& device);

// Paints the report on the device, page after page: the title band at the top of the
// first page, the text flowing over as many pages as it needs (never cutting a line),
// an empty footer band at the foot of every page. Returns the number of pages, 0 when
// the device took none whole (it could not be painted on, or failed a page or the end).
// `beforePage` runs before each page is painted, with its number (from 1) and the count.
using PageProgress = std::function<void(int page, int pageCount)>;
int paintReport(QPagedPaintDevice& device, const ReportContent& content, const PageProgress& beforePage = {});

} // namespace ui
