#include "TaskPictures.h"
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace {

constexpr int Width = 500;
constexpr int Height = 310;
const QColor Ink(0x20, 0x20, 0x60);
const QColor Accent(0xA0, 0x20, 0x20);
const QColor Hidden(0x80, 0x80, 0x90);

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color)
{
    p.setPen(QPen(color, 2));
    p.drawLine(from, to);
    const QLineF back(to, from);
    const double angle = std::atan2(-back.dy(), back.dx());
    constexpr double spread = 0.4;
    constexpr double length = 11.0;
    const QPointF a = to + QPointF(std::cos(angle + spread) * length, -std::sin(angle + spread) * length);
    const QPointF b = to + QPointF(std::cos(angle - spread) * length, -std::sin(angle - spread) * length);
    p.setBrush(color);
    p.drawPolygon(QPolygonF({to, a, b}));
    p.setBrush(Qt::NoBrush);
}

void Point(QPainter& p, QPointF at, const QString& name, QPointF labelOffset = {8, -6})
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Ink);
    p.drawEllipse(at, 3.5, 3.5);
    p.setBrush(Qt::NoBrush);
    p.drawText(at + labelOffset, name);
}

void Segment(QPainter& p, QPointF a, QPointF b, const QColor& color, Qt::PenStyle style = Qt::SolidLine)
{
    p.setPen(QPen(color, 2, style));
    p.drawLine(a, b);
}

// A small square at the foot of a perpendicular.
void RightAngle(QPainter& p, QPointF foot, QPointF alongA, QPointF alongB)
{
    auto unit = [](QPointF v) { return v / std::hypot(v.x(), v.y()); };
    const QPointF u = unit(alongA - foot) * 10.0;
    const QPointF w = unit(alongB - foot) * 10.0;
    p.setPen(QPen(Ink, 1));
    p.drawPolyline(QPolygonF({foot + u, foot + u + w, foot + w}));
}

// The foot of the perpendicular from p onto the line through a and b.
QPointF Foot(QPointF pt, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double t = QPointF::dotProduct(pt - a, d) / QPointF::dotProduct(d, d);
    return a + d * t;
}

void Caption(QPainter& p, const QString& title, const QString& formula)
{
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(Ink);
    p.drawText(QRectF(0, 8, Width, 24), Qt::AlignHCenter, title);
    font.setBold(false);
    font.setItalic(true);
    p.setFont(font);
    p.drawText(QRectF(0, Height - 34, Width, 24), Qt::AlignHCenter, formula);
    font.setItalic(false);
    p.setFont(font);
}

void Triangle(QPainter& p)
{
    Caption(p, QStringLiteral("Высота треугольника ABC из вершины A"),
            QStringLiteral("h = 2S / |BC|,   S = ½ |AB × AC|"));
    const QPointF A(210, 60), B(80, 240), C(420, 240);
    const QPointF H = Foot(A, B, C);
    p.setPen(QPen(Ink, 2));
    p.drawPolygon(QPolygonF({A, B, C}));
    Segment(p, A, H, Accent, Qt::DashLine);
    RightAngle(p, H, C, A);
    Point(p, A, "A", {-4, -10});
    Point(p, B, "B", {-16, 4});
    Point(p, C, "C", {8, 4});
    Point(p, H, "H", {6, 18});
    p.setPen(Accent);
    p.drawText((A + H) / 2 + QPointF(6, 0), "h");
}

void Pyramid(QPainter& p)
{
    Caption(p, QStringLiteral("Высота пирамиды ABCD из вершины A"),
            QStringLiteral("h = 3V / S(BCD),   V = ⅙ |(AB, AC, AD)|"));
    const QPointF A(240, 50), B(90, 210), C(200, 255), D(410, 190);
    const QPointF H(270, 214);
    p.setPen(QPen(Ink, 2));
    p.drawLine(A, B);
    p.drawLine(A, C);
    p.drawLine(A, D);
    p.drawLine(B, C);
    p.drawLine(C, D);
    Segment(p, B, D, Hidden, Qt::DashLine);
    Segment(p, A, H, Accent, Qt::DashLine);
    Point(p, A, "A", {-4, -10});
    Point(p, B, "B", {-16, 4});
    Point(p, C, "C", {8, 12});
    Point(p, D, "D", {8, 4});
    Point(p, H, "H", {-18, 16});
    p.setPen(Accent);
    p.drawText((A + H) / 2 + QPointF(6, 0), "h");
}

void PlaneParallelogram(QPainter& p, const QPolygonF& plane)
{
    p.setPen(QPen(QColor(0x30, 0x60, 0x30), 1.5));
    p.setBrush(QColor(0x90, 0xC0, 0x90, 110));
    p.drawPolygon(plane);
    p.setBrush(Qt::NoBrush);
}

void PlaneThroughLine(QPainter& p)
{
    Caption(p, QStringLiteral("Плоскость P через точку M и прямую l"),
            QStringLiteral("n = M0M × s,   K ∈ P  ⇔  (n, M0K) = 0"));
    PlaneParallelogram(p, QPolygonF({{60, 230}, {180, 110}, {450, 110}, {330, 230}}));
    p.setPen(QColor(0x30, 0x60, 0x30));
    p.drawText(QPointF(72, 222), "P");
    const QPointF L1(120, 200), L2(400, 135);
    Segment(p, L1, L2, Ink);
    p.setPen(Ink);
    p.drawText(L2 + QPointF(6, -4), "l");
    const QPointF M0(190, 184);
    Point(p, M0, "M0", {-10, 18});
    Arrow(p, M0, M0 + QPointF(70, -16.25), Accent);
    p.setPen(Accent);
    p.drawText(M0 + QPointF(56, -22), "s");
    const QPointF M(300, 195);
    Point(p, M, "M", {8, 14});
    Arrow(p, QPointF(270, 160), QPointF(270, 70), Accent);
    p.setPen(Accent);
    p.drawText(QPointF(278, 80), "n");
    Point(p, QPointF(410, 80), "K ?", {8, -4});
}

void SkewLines(QPainter& p)
{
    Caption(p, QStringLiteral("Расстояние между скрещивающимися прямыми l1 и l2"),
            QStringLiteral("d = |(M1M2, s1, s2)| / |s1 × s2|"));
    const QPointF A1(60, 100), A2(440, 100);
    const QPointF B1(120, 260), B2(420, 160);
    Segment(p, A1, A2, Ink);
    Segment(p, B1, B2, Ink);
    p.setPen(Ink);
    p.drawText(A2 + QPointF(6, 4), "l1");
    p.drawText(B2 + QPointF(6, 4), "l2");
    const QPointF P(300, 100), Q(300, 206.67);
    Segment(p, P, Q, Accent, Qt::DashLine);
    RightAngle(p, P, A2, Q);
    p.setPen(Accent);
    p.drawText((P + Q) / 2 + QPointF(8, 4), "d");
    const QPointF M1(130, 100), M2(180, 240);
    Point(p, M1, "M1", {-6, -10});
    Point(p, M2, "M2", {-10, 20});
    Arrow(p, M1, M1 + QPointF(70, 0), Accent);
    Arrow(p, M2, M2 + QPointF(60, -20), Accent);
    p.setPen(Accent);
    p.drawText(M1 + QPointF(56, -8), "s1");
    p.drawText(M2 + QPointF(52, -26), "s2");
}

void PointToLine(QPainter& p)
{
    Caption(p, QStringLiteral("Расстояние от точки M до прямой l"),
            QStringLiteral("d = |M0M × s| / |s|"));
    const QPointF L1(60, 230), L2(450, 150);
    Segment(p, L1, L2, Ink);
    p.setPen(Ink);
    p.drawText(L2 + QPointF(6, 4), "l");
    const QPointF M(230, 70);
    const QPointF H = Foot(M, L1, L2);
    Segment(p, M, H, Accent, Qt::DashLine);
    RightAngle(p, H, L2, M);
    p.setPen(Accent);
    p.drawText((M + H) / 2 + QPointF(8, 0), "d");
    const QPointF M0(120, 217.7);
    Segment(p, M0, M, Hidden, Qt::DotLine);
    Point(p, M, "M", {8, -4});
    Point(p, M0, "M0", {-10, 20});
    Arrow(p, M0, M0 + QPointF(68.6, -14.07), Accent);
    p.setPen(Accent);
    p.drawText(M0 + QPointF(56, -20), "s");
}

} // namespace

QImage TaskPicture(int number)
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(QPen(QColor(0xC0, 0xC0, 0xD0), 1));
    painter.drawRect(QRectF(0.5, 0.5, Width - 1, Height - 1));
    switch (number) {
    case 1: Triangle(painter); break;
    case 2: Pyramid(painter); break;
    case 3: PlaneThroughLine(painter); break;
    case 4: SkewLines(painter); break;
    case 5: PointToLine(painter); break;
    default: break;
    }
    return picture;
}

QString TaskPictureFileName(int number) { return QStringLiteral("v_%1.bmp").arg(number); }
