#include "app/TaskPictures.h"
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int Width = 500;
constexpr int Height = 310;
constexpr int TextPixels = 15;
const QColor Ink(0x20, 0x20, 0x60);
const QColor Accent(0xA0, 0x20, 0x20);
const QColor Hidden(0x80, 0x80, 0x90);
const QColor PlaneEdge(0x30, 0x60, 0x30);

// Texts are written in a small markup so that they read as a textbook prints them:
// $name$ is a point, line or number in italic serif (an italic "l" cannot pass for "I"),
// {AB} is a vector, italic with an arrow over it; the rest is upright sans.
struct Run {
    enum Kind { Plain, Name, Vector } kind;
    QString text;
};

std::vector<Run> Runs(const QString& markup)
{
    std::vector<Run> runs;
    Run current{Run::Plain, {}};
    auto flush = [&](Run::Kind next) {
        if (!current.text.isEmpty())
            runs.push_back(current);
        current = {next, {}};
    };
    for (const QChar c : markup) {
        if (c == u'$')
            flush(current.kind == Run::Name ? Run::Plain : Run::Name);
        else if (c == u'{')
            flush(Run::Vector);
        else if (c == u'}')
            flush(Run::Plain);
        else
            current.text += c;
    }
    flush(Run::Plain);
    return runs;
}

QFont FontOf(Run::Kind kind, bool bold)
{
    QFont font(kind == Run::Plain ? QStringLiteral("DejaVu Sans") : QStringLiteral("DejaVu Serif"));
    font.setPixelSize(kind == Run::Plain ? TextPixels : TextPixels + 2);
    font.setItalic(kind != Run::Plain);
    font.setBold(bold);
    return font;
}

double TextWidth(const QString& markup, bool bold = false)
{
    double width = 0;
    for (const Run& run : Runs(markup))
        width += QFontMetricsF(FontOf(run.kind, bold)).horizontalAdvance(run.text);
    return width;
}

// The arrow over a vector's name, from its left to its right edge.
void VectorArrow(QPainter& p, double left, double right, double y)
{
    p.save();
    p.setPen(QPen(p.pen().color(), 1.1));
    p.drawLine(QPointF(left + 1, y), QPointF(right, y));
    p.drawLine(QPointF(right, y), QPointF(right - 4, y - 2.5));
    p.drawLine(QPointF(right, y), QPointF(right - 4, y + 2.5));
    p.restore();
}

// Writes the markup from `at` on its baseline, in the painter's pen colour.
void Text(QPainter& p, QPointF at, const QString& markup, bool bold = false)
{
    double x = at.x();
    for (const Run& run : Runs(markup)) {
        const QFont font = FontOf(run.kind, bold);
        const QFontMetricsF metrics(font);
        p.setFont(font);
        p.drawText(QPointF(x, at.y()), run.text);
        const double width = metrics.horizontalAdvance(run.text);
        if (run.kind == Run::Vector)
            VectorArrow(p, x + 2, x + width, at.y() - metrics.capHeight() - 4);
        x += width;
    }
}

void CentredText(QPainter& p, double baseline, const QString& markup, bool bold = false)
{
    Text(p, QPointF((Width - TextWidth(markup, bold)) / 2, baseline), markup, bold);
}

void Caption(QPainter& p, const QString& title, const QString& formula)
{
    p.setPen(Ink);
    CentredText(p, 26, title, true);
    CentredText(p, Height - 16, formula);
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, Qt::PenStyle style = Qt::SolidLine)
{
    const QLineF back(to, from);
    const QPointF unit = (back.p2() - back.p1()) / back.length();
    const QPointF across(-unit.y(), unit.x());
    constexpr double length = 11.0;
    constexpr double halfWidth = 4.5;
    const QPointF base = to + unit * length;
    p.setPen(QPen(color, 2, style));
    p.drawLine(from, base);
    p.setPen(QPen(color, 1));
    p.setBrush(color);
    p.drawPolygon(QPolygonF({to, base + across * halfWidth, base - across * halfWidth}));
    p.setBrush(Qt::NoBrush);
}

void Point(QPainter& p, QPointF at, const QString& name, QPointF labelOffset = {8, -6})
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Ink);
    p.drawEllipse(at, 3.5, 3.5);
    p.setBrush(Qt::NoBrush);
    Text(p, at + labelOffset, name);
}

void Segment(QPainter& p, QPointF a, QPointF b, const QColor& color, Qt::PenStyle style = Qt::SolidLine)
{
    p.setPen(QPen(color, 2, style));
    p.drawLine(a, b);
}

QPointF Unit(QPointF v) { return v / std::hypot(v.x(), v.y()); }

// A small square at the foot of a perpendicular, drawn in the picture's plane.
void RightAngle(QPainter& p, QPointF foot, QPointF alongA, QPointF alongB)
{
    const QPointF u = Unit(alongA - foot) * 10.0;
    const QPointF w = Unit(alongB - foot) * 10.0;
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

// The spatial figures are drawn in an oblique projection: x to the right, y into the
// picture (up and to the right, shortened), z upwards.
struct Vec3 {
    double x, y, z;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(double k) const { return {x * k, y * k, z * k}; }
};

double Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Vec3 Unit(Vec3 v) { return v * (1.0 / Length(v)); }

class Projection {
public:
    explicit Projection(QPointF origin) : origin_(origin) {}
    QPointF operator()(Vec3 v) const
    {
        constexpr double depthX = 0.35;
        constexpr double depthY = 0.45;
        return origin_ + QPointF(v.x + v.y * depthX, -v.z - v.y * depthY);
    }

private:
    QPointF origin_;
};

// A right angle in space at `foot` between the directions a and b: a projected square.
void RightAngle(QPainter& p, const Projection& at, Vec3 foot, Vec3 a, Vec3 b)
{
    constexpr double side = 11.0;
    const Vec3 u = Unit(a) * side;
    const Vec3 w = Unit(b) * side;
    p.setPen(QPen(Ink, 1));
    p.drawPolyline(QPolygonF({at(foot + u), at(foot + u + w), at(foot + w)}));
}

void PlaneParallelogram(QPainter& p, const QPolygonF& plane)
{
    p.setPen(QPen(PlaneEdge, 1.5));
    p.setBrush(QColor(0x90, 0xC0, 0x90, 110));
    p.drawPolygon(plane);
    p.setBrush(Qt::NoBrush);
}

// Where the segments ab and cd cross on the picture, if they do.
std::optional<QPointF> Crossing(QPointF a, QPointF b, QPointF c, QPointF d)
{
    QPointF at;
    if (QLineF(a, b).intersects(QLineF(c, d), &at) != QLineF::BoundedIntersection)
        return std::nullopt;
    return at;
}

// A line that passes behind another: drawn with a gap where the nearer one covers it.
void LineBehind(QPainter& p, QPointF a, QPointF b, QPointF nearA, QPointF nearB, const QColor& color)
{
    const auto cross = Crossing(a, b, nearA, nearB);
    if (!cross) {
        Segment(p, a, b, color);
        return;
    }
    const QPointF gap = Unit(b - a) * 9.0;
    Segment(p, a, *cross - gap, color);
    Segment(p, *cross + gap, b, color);
}

void Triangle(QPainter& p)
{
    Caption(p, QStringLiteral("Высота треугольника $ABC$ из вершины $A$"),
            QStringLiteral("$h$ = 2$S$ / |{BC}|,   $S$ = ½ |{AB} × {AC}|"));
    const QPointF A(210, 60), B(80, 240), C(420, 240);
    const QPointF H = Foot(A, B, C);
    p.setPen(QPen(Ink, 2));
    p.drawPolygon(QPolygonF({A, B, C}));
    Segment(p, A, H, Accent, Qt::DashLine);
    RightAngle(p, H, C, A);
    Point(p, A, "$A$", {-5, -10});
    Point(p, B, "$B$", {-18, 5});
    Point(p, C, "$C$", {8, 5});
    Point(p, H, "$H$", {6, 20});
    p.setPen(Accent);
    Text(p, (A + H) / 2 + QPointF(7, 0), "$h$");
}

void Pyramid(QPainter& p)
{
    Caption(p, QStringLiteral("Высота пирамиды $ABCD$ из вершины $A$"),
            QStringLiteral("$h$ = 3$V$ / $S$($BCD$),   $V$ = ⅙ |({AB}, {AC}, {AD})|"));
    const QPointF A(250, 48), B(90, 210), C(200, 255), D(410, 190);
    // H is the foot of the height, inside the base straight below A.
    const QPointF H(250, 218);
    p.setPen(QPen(Ink, 2));
    p.drawLine(A, B);
    p.drawLine(A, C);
    p.drawLine(A, D);
    p.drawLine(B, C);
    p.drawLine(C, D);
    Segment(p, B, D, Hidden, Qt::DashLine);
    Segment(p, A, H, Accent, Qt::DashLine);
    Point(p, A, "$A$", {-5, -10});
    Point(p, B, "$B$", {-18, 5});
    Point(p, C, "$C$", {8, 14});
    Point(p, D, "$D$", {8, 5});
    Point(p, H, "$H$", {-20, 17});
    p.setPen(Accent);
    Text(p, (A + H) / 2 + QPointF(7, 0), "$h$");
}

void PlaneThroughLine(QPainter& p)
{
    Caption(p, QStringLiteral("Плоскость $P$ через точку $M$ и прямую $l$"),
            QStringLiteral("{n} = {M₀M} × {s},   $K$ ∈ $P$  ⇔  ({n}, {M₀K}) = 0"));
    const Projection at(QPointF(70, 238));
    const double deep = 260;
    PlaneParallelogram(p, QPolygonF({at({0, 0, 0}), at({280, 0, 0}), at({280, deep, 0}), at({0, deep, 0})}));
    p.setPen(PlaneEdge);
    Text(p, at({8, 14, 0}) + QPointF(0, -2), "$P$");

    // l lies in P; M0 is on l, M and K elsewhere in P; n stands on P at M0.
    const Vec3 l1{20, 70, 0}, l2{270, 190, 0};
    const Vec3 s = Unit(l2 - l1);
    const Vec3 M0 = l1 + s * 70;
    const Vec3 M{200, 10, 0};
    const Vec3 K{205, 215, 0};
    Segment(p, at(l1), at(l2), Ink);
    p.setPen(Ink);
    Text(p, at(l2) + QPointF(6, 2), "$l$");

    Arrow(p, at(M0), at(M), Hidden, Qt::DashLine);
    p.setPen(Hidden);
    Text(p, (at(M0) + at(M)) / 2 + QPointF(-60, 22), "{M₀M}");
    Arrow(p, at(M0), at(K), Hidden, Qt::DashLine);
    p.setPen(Hidden);
    Text(p, (at(M0) + at(K)) / 2 + QPointF(-40, -4), "{M₀K}");

    Arrow(p, at(M0), at(M0 + s * 62), Accent);
    p.setPen(Accent);
    Text(p, at(M0 + s * 50) + QPointF(6, 18), "{s}");
    const Vec3 up{0, 0, 1};
    Arrow(p, at(M0), at(M0 + up * 110), Accent);
    RightAngle(p, at, M0, up, s);
    p.setPen(Accent);
    Text(p, at(M0 + up * 100) + QPointF(-18, 0), "{n}");

    Point(p, at(M0), "$M₀$", {-30, 14});
    Point(p, at(M), "$M$", {8, 14});
    Point(p, at(K), "$K$", {8, 2});
}

void SkewLines(QPainter& p)
{
    Caption(p, QStringLiteral("Расстояние между скрещивающимися прямыми $l₁$ и $l₂$"),
            QStringLiteral("$d$ = |({M₁M₂}, {s₁}, {s₂})| / |{s₁} × {s₂}|"));
    // l2 lies in the plane z = 0 and l1 runs parallel to it at the height d, across it:
    // their common perpendicular is the vertical segment from P on l1 down to Q on l2,
    // and l2 passes behind l1 where the two seem to cross.
    const Projection at(QPointF(200, 205));
    constexpr double d = 75;
    const Vec3 Q{0, 0, 0}, P{0, 0, d};
    const Vec3 s1{1, 0, 0};
    const Vec3 s2 = Unit(Vec3{0.37, 1, 0});
    const Vec3 l1a = P - s1 * 160, l1b = P + s1 * 250;
    const Vec3 l2a = Q - s2 * 115, l2b = Q + s2 * 225;

    PlaneParallelogram(p, QPolygonF({at({-150, -110, 0}), at({140, -110, 0}), at({140, 215, 0}), at({-150, 215, 0})}));
    p.setPen(PlaneEdge);
    Text(p, at({-140, -100, 0}) + QPointF(4, -4), "$α$");
    // l1's trace straight below it, to show that l1 runs above the plane of l2.
    Segment(p, at({-150, 0, 0}), at({140, 0, 0}), Hidden, Qt::DotLine);
    LineBehind(p, at(l2a), at(l2b), at(l1a), at(l1b), Ink);
    Segment(p, at(l1a), at(l1b), Ink);
    p.setPen(Ink);
    Text(p, at(l1b) + QPointF(-14, -8), "$l₁$");
    Text(p, at(l2b) + QPointF(6, 2), "$l₂$");

    Segment(p, at(P), at(Q), Accent, Qt::DashLine);
    RightAngle(p, at, P, Q - P, s1);
    RightAngle(p, at, Q, P - Q, s2);
    p.setPen(Accent);
    Text(p, (at(P) + at(Q)) / 2 + QPointF(-18, 6), "$d$");

    const Vec3 M1 = P - s1 * 120;
    const Vec3 M2 = Q - s2 * 80;
    Arrow(p, at(M1), at(M2), Hidden, Qt::DashLine);
    p.setPen(Hidden);
    Text(p, (at(M1) + at(M2)) / 2 + QPointF(10, -2), "{M₁M₂}");
    Arrow(p, at(M1), at(M1 + s1 * 55), Accent);
    Arrow(p, at(M2), at(M2 + s2 * 50), Accent);
    p.setPen(Accent);
    Text(p, at(M1 + s1 * 36) + QPointF(-4, -10), "{s₁}");
    Text(p, at(M2 + s2 * 30) + QPointF(8, 14), "{s₂}");
    Point(p, at(M1), "$M₁$", {-14, -12});
    Point(p, at(M2), "$M₂$", {-30, 10});
    Point(p, at(P), "$P$", {-18, -8});
    Point(p, at(Q), "$Q$", {8, 14});
}

void PointToLine(QPainter& p)
{
    Caption(p, QStringLiteral("Расстояние от точки $M$ до прямой $l$"), QStringLiteral("$d$ = |{M₀M} × {s}| / |{s}|"));
    const QPointF L1(60, 230), L2(450, 150);
    Segment(p, L1, L2, Ink);
    p.setPen(Ink);
    Text(p, L2 + QPointF(6, 4), "$l$");
    const QPointF M(230, 70);
    const QPointF H = Foot(M, L1, L2);
    Segment(p, M, H, Accent, Qt::DashLine);
    RightAngle(p, H, L2, M);
    p.setPen(Accent);
    Text(p, (M + H) / 2 + QPointF(8, 0), "$d$");
    const QPointF M0(120, 217.7);
    Arrow(p, M0, M, Hidden, Qt::DashLine);
    p.setPen(Hidden);
    Text(p, (M0 + M) / 2 + QPointF(-52, 0), "{M₀M}");
    Arrow(p, M0, M0 + Unit(L2 - L1) * 70, Accent);
    p.setPen(Accent);
    Text(p, M0 + Unit(L2 - L1) * 56 + QPointF(0, 22), "{s}");
    Point(p, M, "$M$", {8, -4});
    Point(p, M0, "$M₀$", {-12, 24});
}

} // namespace

QImage TaskPicture(int number)
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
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
