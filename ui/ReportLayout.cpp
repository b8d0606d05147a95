#include "ui/ReportLayout.h"
#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <vector>

namespace ui {

namespace {

// Band geometry of the form, in millimetres.
constexpr double BandWidth = 189.97;
constexpr double TitleBandHeight = 10.58;
constexpr double FooterBandHeight = 10.58;
constexpr double LabelTop = 2.12;
constexpr double TitleLabelLeft = 52.92;
constexpr double DesignationLabelLeft = 74.08;
// The form's text box is 190.76 mm wide from 6.35 mm on, past the band's edge;
// it is kept inside the band so no text is cut at the right margin.
constexpr double TextLeft = 6.35;
constexpr double TextWidth = BandWidth - TextLeft;

QFont reportFont(bool bold)
{
    QFont font;
    font.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"});
    font.setPointSize(12);
    font.setBold(bold);
    return font;
}

// One laid-out line of the text, in document coordinates.
struct LineBox {
    const QTextLayout* layout;
    int index;
    double top;
    double bottom;
};

// The lines one page shows: [first, last) of the line boxes, and where they start.
struct Page {
    std::size_t first;
    std::size_t last;
    double top;
};

std::vector<LineBox> lineBoxes(QTextDocument& doc)
{
    std::vector<LineBox> boxes;
    auto* documentLayout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Asking for the block's rectangle lays the block out and places its layout.
        const double blockTop = documentLayout->blockBoundingRect(block).top();
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            boxes.push_back({layout, i, blockTop + line.y(), blockTop + line.y() + line.height()});
        }
    }
    return boxes;
}

// Breaks between lines so each page's lines fit its body height; a line taller than
// a page still gets a page of its own rather than stalling the flow.
std::vector<Page> paginate(const std::vector<LineBox>& boxes, double firstHeight, double otherHeight)
{
    std::vector<Page> pages;
    std::size_t next = 0;
    do {
        const double height = pages.empty() ? firstHeight : otherHeight;
        const std::size_t first = next;
        const double top = first < boxes.size() ? boxes[first].top : 0.0;
        if (next < boxes.size())
            ++next;
        while (next < boxes.size() && boxes[next].bottom - top <= height)
            ++next;
        pages.push_back({first, next, top});
    } while (next < boxes.size());
    return pages;
}

void fillDocument(QTextDocument& doc, const TextLines& lines)
{
    QTextCursor cursor(&doc);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QTextBlockFormat format;
        format.setAlignment(lines[i].alignment == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft);
        if (i == 0)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        cursor.insertText(QString::fromStdString(lines[i].text));
    }
}

void paintLabel(QPainter& painter, const QString& caption, double left, double top, double right)
{
    if (caption.isEmpty())
        return;
    const QRectF area(left, top, right - left, painter.device()->height() - top);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF used = painter.boundingRect(area, flags, caption);
    painter.fillRect(used, Qt::white); // opaque: a later label covers an earlier one
    painter.drawText(area, flags, caption);
}

} // namespace

void setUpReportPage(QPagedPaintDevice& device)
{
    // The margins are the page's own on a PDF writer; a printer must be told.
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->setFullPage(false);
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

int paintReport(QPagedPaintDevice& device, const ReportContent& content, const PageProgress& beforePage)
{
    const double perMm = device.logicalDpiY() / 25.4;
    const double perMmX = device.logicalDpiX() / 25.4;
    const double pageHeight = device.height();

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&device);
    doc.setDocumentMargin(0);
    doc.setDefaultFont(reportFont(false));
    doc.setTextWidth(TextWidth * perMmX);
    if (content.text != nullptr)
        fillDocument(doc, *content.text);

    const double titleHeight = TitleBandHeight * perMm;
    const double footerHeight = FooterBandHeight * perMm;
    const std::vector<LineBox> boxes = lineBoxes(doc);
    const std::vector<Page> pages = paginate(boxes, pageHeight - titleHeight - footerHeight,
                                             pageHeight - footerHeight);

    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const int pageCount = static_cast<int>(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (beforePage)
            beforePage(static_cast<int>(i) + 1, pageCount);
        if (i > 0 && !device.newPage())
            return 0;
        double bodyTop = 0;
        if (i == 0) {
            painter.setFont(reportFont(true));
            painter.setPen(Qt::black);
            const double right = BandWidth * perMmX;
            paintLabel(painter, content.title, TitleLabelLeft * perMmX, LabelTop * perMm, right);
            paintLabel(painter, content.designation, DesignationLabelLeft * perMmX, LabelTop * perMm, right);
            bodyTop = titleHeight;
        }
        // Line by line, so no line of another page lands in this one's text, even clipped.
        painter.setFont(reportFont(false));
        painter.setPen(Qt::black);
        const QPointF origin(TextLeft * perMmX, bodyTop - pages[i].top);
        for (std::size_t k = pages[i].first; k < pages[i].last; ++k) {
            const LineBox& box = boxes[k];
            box.layout->lineAt(box.index).draw(&painter, origin + box.layout->position());
        }
    }
    return painter.end() ? pageCount : 0;
}

} // namespace ui
