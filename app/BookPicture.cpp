/*
 * Paints an open book with QPainter, both as the fixed 320 by 200 start picture and, scaled, as a
 * square transparent icon. DrawBook holds all of the book's drawing, and both entry points call
 * it. BookPicture first lays down a sky gradient and a shadow. BookIcon instead maps the book's
 * bounding box onto the square with a translate, scale and translate sequence before drawing the
 * book. PagePath and DrawPage take a side sign of -1 or +1, so one routine draws both mirrored
 * pages.
 */
#include "app/BookPicture.h"
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Width = 320;
constexpr int Height = 200;

// One page: a curved sheet from the spine outwards; `side` is -1 for the left page.
QPainterPath PagePath(int side)
{
    const double spine = Width / 2.0;
    // The outer edge lies 142 pixels from the spine at x 160. That puts it at x 18 for the left
    // page and x 302 for the right, just inside the cover's 12 to 308.
    const double outer = spine + side * 142.0;
    QPainterPath path;
    path.moveTo(spine, 42);
    // The top edge curls up from y 42 at the spine to y 34 at the outer edge. The bottom curve
    // mirrors it, going from 172 at the outer edge back to 182 at the spine.
    path.cubicTo(spine + side * 40.0, 22, spine + side * 100.0, 24, outer, 34);
    path.lineTo(outer, 172);
    path.cubicTo(spine + side * 100.0, 162, spine + side * 40.0, 160, spine, 182);
    path.closeSubpath();
    return path;
}

void DrawPage(QPainter& painter, int side)
{
    const double spine = Width / 2.0;
    // The gradient runs from the spine outwards, so the darker stop at 0 shades the fold and the
    // paper is already light by position 0.12.
    QLinearGradient shade(spine, 0, spine + side * 142.0, 0);
    shade.setColorAt(0.0, QColor(0xD8, 0xD0, 0xB8));
    shade.setColorAt(0.12, QColor(0xFB, 0xF7, 0xEA));
    shade.setColorAt(1.0, QColor(0xF2, 0xEC, 0xD8));
    painter.setPen(QPen(QColor(0x7A, 0x6A, 0x50), 1.2));
    painter.setBrush(shade);
    painter.drawPath(PagePath(side));
}

// The book itself: its cover, pages and formulas, on whatever lies under it.
void DrawBook(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x70, 0x18, 0x50));
    // The cover is painted first so the pages drawn over it leave only its rim showing: 6 pixels
    // at the sides, 4 above and none below.
    painter.drawRoundedRect(QRectF(12, 30, 296, 152), 6, 6);

    DrawPage(painter, -1);
    DrawPage(painter, +1);
    painter.setPen(QPen(QColor(0x9A, 0x8A, 0x70), 1.5));
    // The spine line is drawn after both pages so that it lies over their shared edge.
    painter.drawLine(QPointF(Width / 2.0, 42), QPointF(Width / 2.0, 182));

    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(13);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(QColor(0x20, 0x20, 0x60));

    // Left page: a matrix and its determinant.
    painter.drawText(QPointF(40, 66), QStringLiteral("A ="));
    painter.setPen(QPen(QColor(0x20, 0x20, 0x60), 1.2));
    painter.drawLine(QPointF(72, 52), QPointF(72, 102));
    painter.drawLine(QPointF(132, 52), QPointF(132, 102));
    // Spaces inside each row keep the columns lined up between the bars at x 72 and x 132. The
    // rows sit 16 pixels apart, at y 66, 82 and 98.
    const char* rows[] = {"2  -1   3", "0   4   1", "5   2  -2"};
    for (int r = 0; r < 3; ++r)
        painter.drawText(QPointF(78, 66 + 16.0 * r), QString::fromLatin1(rows[r]));
    painter.drawText(QPointF(40, 130), QStringLiteral("det A = −85"));
    painter.drawText(QPointF(40, 152), QStringLiteral("AX = B"));

    // Right page: a vector product and a plane with its normal.
    painter.drawText(QPointF(176, 62), QStringLiteral("c = a × b"));
    painter.drawText(QPointF(176, 82), QStringLiteral("|c| = |a||b| sin φ"));
    painter.setPen(QPen(QColor(0x30, 0x60, 0x30), 1.4));
    painter.setBrush(QColor(0x90, 0xC0, 0x90, 90));
    const QPointF plane[] = {{186, 150}, {226, 128}, {286, 134}, {246, 158}};
    painter.drawPolygon(plane, 4);
    painter.setPen(QPen(QColor(0xA0, 0x20, 0x20), 1.8));
    // The normal rises from y 143, inside the plane, up to y 98. The two short strokes from its
    // tip form the arrowhead.
    painter.drawLine(QPointF(236, 143), QPointF(236, 98));
    painter.drawLine(QPointF(236, 98), QPointF(232, 106));
    painter.drawLine(QPointF(236, 98), QPointF(240, 106));
    painter.drawText(QPointF(242, 106), QStringLiteral("n"));

    // Faint text lines under the formulas.
    painter.setPen(QPen(QColor(0xB0, 0xA8, 0x90), 1));
    // The loop runs for y 162 and y 170 only. On each page the line tilts 2 pixels, in opposite
    // directions on the two pages.
    for (int y = 162; y <= 170; y += 8) {
        painter.drawLine(QPointF(40, y), QPointF(140, y - 2));
        painter.drawLine(QPointF(180, y - 2), QPointF(280, y));
    }
}

} // namespace

QImage BookPicture()
{
    // This format has no alpha channel; that is enough here because the sky gradient fills every
    // pixel before anything else is drawn.
    QImage picture(Width, Height, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0.0, QColor(0xE8, 0xEE, 0xFA));
    sky.setColorAt(1.0, QColor(0xB8, 0xC8, 0xE8));
    painter.fillRect(picture.rect(), sky);

    // The book's shadow on the table, then the book.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    // The shadow is painted before the book, so the cover hides its upper part and only the strip
    // below the cover's bottom at y 182 stays visible.
    painter.drawEllipse(QRectF(20, 170, 280, 22));
    DrawBook(painter);
    return picture;
}

QImage BookIcon(int size)
{
    // A transparent fill on a premultiplied ARGB image leaves everything outside the book
    // see-through.
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // The book without the sky, filling the square's width and centred in its height.
    const QRectF book(10, 20, 300, 164);
    // Worked example for size 32: the scale is 32/300, about 0.107. The book's 164 height becomes
    // about 17.5, so the first translate shifts it down by about 7.25 to centre it.
    const double scale = size / book.width();
    painter.translate(0, (size - book.height() * scale) / 2);
    painter.scale(scale, scale);
    // This translate is applied in book coordinates, after the scale. It moves the book's corner
    // at (10, 20) to the origin of the scaled, shifted frame.
    painter.translate(-book.topLeft());
    DrawBook(painter);
    return icon;
}
