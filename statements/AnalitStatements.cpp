/*
 * Turns the integer data of the seven analytic geometry tasks into text lines. AnalitStatement
 * gives each task's fixed wording, numbered in the List layout. AnalitDataLines picks which pieces
 * each task writes and which rules for zeros and coordinates they follow. The pieces build
 * equations term by term from small helpers that decide each sign and whether a coefficient of 1,
 * -1 or 0 is written as a number. A task number outside 1 to 7 raises std::out_of_range in both
 * entry points.
 */
#include "statements/AnalitStatements.h"
#include "statements/NumberLine.h"
#include "statements/NumberText.h"
#include <stdexcept>

namespace statements {

namespace {

// The x term has no sign of its own, being the first.
std::string FirstTerm(std::int32_t value, char variable, ZeroCoefficients zeros)
{
    // A of 1 gives "x", -1 gives "-x" and 3 gives "3x"; other negatives get their sign from
    // IntText's own text, and under Write a zero gives "0x".
    if (value == 0 && zeros == ZeroCoefficients::Omit)
        return "";
    if (value == 1)
        return std::string(1, variable);
    if (value == -1)
        return std::string("-") + variable;
    return IntText(value) + variable;
}

// A zero that is written gets no sign, like every value that is not above 1.
std::string LaterTerm(std::int32_t value, char variable, ZeroCoefficients zeros)
{
    if (value == 0 && zeros == ZeroCoefficients::Omit)
        return "";
    if (value == 1)
        return std::string("+") + variable;
    if (value == -1)
        return std::string("-") + variable;
    // Only values above 1 need an added plus; ones below -1 and a written zero go through IntText
    // unchanged, so B = 0 under Write gives "0y".
    if (value > 1)
        return "+" + IntText(value) + variable;
    return IntText(value) + variable;
}

std::string Offset(std::int32_t coordinate)
{
    // The offset is the negated coordinate: 3 gives "-3" as in (x-3), -3 gives "+3" and 0 gives
    // "+0". The negation is done in int64, so the smallest int32 does not overflow.
    if (coordinate > 0)
        return "-" + IntText(coordinate);
    return "+" + std::to_string(-static_cast<std::int64_t>(coordinate));
}

std::string DirectionTerm(std::int32_t value, bool star, std::string_view ending)
{
    if (value == 1)
        return "+" + std::string(ending);
    if (value == -1)
        return "-" + std::string(ending);
    // Coefficients of 1 and -1 drop both the number and the star. Any other coefficient gets the
    // star only when asked, so 5 gives "+5t,  y=" or "+5*t,  y=", and 0 gives "0t,  y=".
    const std::string joint = star ? "*" : "";
    if (value > 1)
        return "+" + IntText(value) + joint + std::string(ending);
    return IntText(value) + joint + std::string(ending);
}

std::string Coordinate(std::int32_t value, bool writeZero)
{
    // With writeZero false, a zero coordinate is left out, so x0 = 0 with direction 2 writes
    // "x=+2t,  y=".
    return value == 0 && !writeZero ? "" : IntText(value);
}

// The assignment's task 4 writes every coordinate; its tasks 6 and 7 leave a zero one out.
constexpr ParametricForm kAllCoordinates{true, false};
constexpr ParametricForm kNonZeroCoordinates{false, false};

} // namespace

std::vector<std::string> AnalitStatement(int task, Layout layout)
{
    std::vector<std::string> lines;
    switch (task) {
    case 1:
        lines = {" Записать все виды уравнений плоскости P и найти расстояние", " от точки M до плоскости P"};
        break;
    case 2: lines = {"Записать каноническое и параметрическое уравнения прямой:"}; break;
    case 3: lines = {"Найти точку пересечения прямой l и плоскости P:"}; break;
    case 4:
        lines = {"Написать уравнения плоскости P, проходящей через точку",
                 "M и прямую l. Определить, принадлежит ли точка K плоскости P"};
        break;
    case 5: lines = {"Найти проекцию точки M на плоскость P:"}; break;
    case 6: lines = {"Найти расстояние между прямыми l1 и l2:"}; break;
    case 7: lines = {"Найти расстояние от точки M до прямой l:"}; break;
    default: throw std::out_of_range("analytic geometry has tasks 1 to 7");
    }
    // Only the first line is numbered; the second line of tasks 1 and 4 stays as it is.
    if (layout == Layout::List)
        lines.front() = NumberLine(task, lines.front());
    return lines;
}

std::vector<std::string> AnalitDataLines(int task, const AnalitTaskData& data)
{
    switch (task) {
    case 1:
        // Task 1 is the only plane written with Omit; its plane line carries the label "P: ",
        // while task 2's two planes carry no label.
        return {"P: " + PlaneEquation(data.task1.P, ZeroCoefficients::Omit), PointLine("M", data.task1.M)};
    case 2:
        return {PlaneEquation(data.task2.P1, ZeroCoefficients::Write),
                PlaneEquation(data.task2.P2, ZeroCoefficients::Write)};
    case 3:
        return {"l: " + CanonicalEquation(data.task3.linePoint, data.task3.lineDir),
                "P: " + PlaneEquation(data.task3.P, ZeroCoefficients::Write)};
    case 4:
        return {ParametricEquation("l: x=", data.task4.linePoint, data.task4.lineDir, kAllCoordinates),
                PointLine("M", data.task4.M), PointLine("K", data.task4.K)};
    case 5:
        return {PointLine("M", data.task5.M), "P: " + PlaneEquation(data.task5.P, ZeroCoefficients::Write)};
    case 6:
        return {ParametricEquation("l1: x=", data.task6.l1Point, data.task6.l1Dir, kNonZeroCoordinates),
                ParametricEquation("l2: x=", data.task6.l2Point, data.task6.l2Dir, kNonZeroCoordinates)};
    case 7:
        return {PointLine("M", data.task7.M),
                ParametricEquation("l: x=", data.task7.linePoint, data.task7.lineDir, kNonZeroCoordinates)};
    default: throw std::out_of_range("analytic geometry has tasks 1 to 7");
    }
}

std::string PointLine(std::string_view name, const Vec3& point)
{
    return std::string(name) + "(" + IntText(point[0]) + "," + IntText(point[1]) + "," + IntText(point[2]) + ")";
}

std::string PlaneEquation(const PlaneCoeffs& plane, ZeroCoefficients zeros)
{
    const auto [A, B, C, D] = plane;
    std::string line = FirstTerm(A, 'x', zeros) + LaterTerm(B, 'y', zeros) + LaterTerm(C, 'z', zeros);
    // A positive D gets a plus and other values go through IntText; for example A=2, B=0, C=-1,
    // D=5 under Omit gives "2x-z+5=0".
    line += D > 0 ? "+" + IntText(D) : IntText(D);
    return line + "=0";
}

std::string CanonicalEquation(const Vec3& point, const Vec3& direction)
{
    // The direction components follow the slashes as IntText writes them, so point (1,-2,0) with
    // direction (2,3,-1) gives "(x-1)/2=(y+2)/3=(z+0)/-1".
    return "(x" + Offset(point[0]) + ")/" + IntText(direction[0]) + "=(y" + Offset(point[1]) + ")/" +
           IntText(direction[1]) + "=(z" + Offset(point[2]) + ")/" + IntText(direction[2]);
}

std::string ParametricEquation(std::string_view prefix, const Vec3& point, const Vec3& direction,
                               ParametricForm form)
{
    const bool zeros = form.writeZeroCoordinates;
    // Each ending carries the punctuation and the next variable's "y=" or "z=", so the pieces join
    // with nothing in between.
    return std::string(prefix) + Coordinate(point[0], zeros) + DirectionTerm(direction[0], form.starBeforeT, "t,  y=") +
           Coordinate(point[1], zeros) + DirectionTerm(direction[1], form.starBeforeT, "t, z=") +
           Coordinate(point[2], zeros) + DirectionTerm(direction[2], form.starBeforeT, "t.");
}

} // namespace statements
