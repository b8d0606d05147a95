#include "ReportLayout.h"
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

struct Slice {
    double top;
    double bottom;
};

// Line boxes of the laid-out document, top to bottom.
std::vector<Slice> lineBoxes(QTextDocument& doc)
{
    std::vector<Slice> boxes;
    auto* layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const double blockTop = layout->blockBoundingRect(block).top();
        const QTextLayout* text = block.layout();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            boxes.push_back({blockTop + line.y(), blockTop + line.y() + line.height()});
        }
    }
    return boxes;
}

// Cuts the document between lines so each page's slice fits its body height.
std::vector<Slice> paginate(const std::vector<Slice>& boxes, double firstHeight, double otherHeight)
{
    std::vector<Slice> pages;
    std::size_t next = 0;
    do {
        const double height = pages.empty() ? firstHeight : otherHeight;
        const double top = next < boxes.size() ? boxes[next].top : 0.0;
        double bottom = top;
        // At least one line per page, so a line taller than a page cannot stall us.
        do {
            if (next >= boxes.size())
                break;
            bottom = boxes[next].bottom;
            ++next;
        } while (next < boxes.size() && boxes[next].bottom - top <= height);
        pages.push_back({top, bottom});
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

void setUpReportPage(QPrinter& printer)
{
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

int paintReport(QPagedPaintDevice& device, const ReportContent& content)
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
    const std::vector<Slice> pages = paginate(lineBoxes(doc), pageHeight - titleHeight - footerHeight,
                                              pageHeight - footerHeight);

    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        double bodyTop = 0;
        if (i == 0) {
            painter.setFont(reportFont(true));
            painter.setPen(Qt::black);
            const double right = BandWidth * perMmX;
            paintLabel(painter, content.title, TitleLabelLeft * perMmX, LabelTop * perMm, right);
            paintLabel(painter, content.designation, DesignationLabelLeft * perMmX, LabelTop * perMm, right);
            bodyTop = titleHeight;
        }
        const Slice& slice = pages[i];
        painter.save();
        painter.translate(TextLeft * perMmX, bodyTop - slice.top);
        doc.drawContents(&painter, QRectF(0, slice.top, TextWidth * perMmX, slice.bottom - slice.top));
        painter.restore();
    }
    painter.end();
    return static_cast<int>(pages.size());
}

} // namespace ui
