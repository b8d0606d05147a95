/*
 * Turns the analytic geometry results held in AnswerData into the answer lines of one task and
 * appends them to the caller's list. The task number picks the fields read. Task 2 goes through a
 * helper that writes the line of intersection in parametric form, one coordinate per line. A
 * number outside 1 to 7 appends nothing.
 */
#include "answers/AnswerLines.h"
#include "ui/Convert.h"
#include <string>

namespace answers {
namespace {

using ui::IntToStr;

std::string PointText(const char* name, const Vec3& p)
{
    // The integer coordinates are written without spaces: name "M" and (1,-2,3) give "M(1,-2,3)".
    return std::string(name) + "(" + IntToStr(p[0]) + "," + IntToStr(p[1]) + "," + IntToStr(p[2]) + ")";
}

void AppendLineOfPlanes(const AnalitTask2Answer& a, ui::TextLines& lines)
{
    // Parallel planes have no common line to write.
    if (a.pointDen == 0) {
        lines.push_back({"№2. плоскости параллельны, прямой пересечения нет"});
        return;
    }
    // A zero point coordinate gives an empty CoordinateText, so only the term remains: point 0
    // with direction 2 writes "x=+2t".
    const char* labels[] = {"№2. x=", "         y=", "         z="};
    for (std::size_t k = 0; k < 3; ++k)
        lines.push_back({labels[k] + CoordinateText(a.linePoint[k], a.pointDen) + ParametricTerm(a.lineDir[k]) + "t"});
}

} // namespace

void AppendAnalitTaskLines(int task, const AnswerData& answers, ui::TextLines& lines)
{
    switch (task) {
    case 1:
        lines.push_back({"№1. d=" + IntToStr(answers.analit1.d)});
        break;
    case 2:
        AppendLineOfPlanes(answers.analit2, lines);
        break;
    case 3:
        lines.push_back({"№3. " + PointText("M", answers.analit3.M)});
        break;
    case 4:
        lines.push_back({"№4. " + PlaneEquation(answers.analit4.P)});
        // Only KinP == 1 counts as membership; any other value writes the negative line.
        lines.push_back({answers.analit4.KinP == 1 ? "         точка принадлежит" : "         точка не принадлежит"});
        break;
    case 5:
        lines.push_back({"№5. " + PointText("Mпр", answers.analit5.Mpr)});
        break;
    case 6:
        // Task 6's distance is a float and uses the plain float conversion, not the five-decimal
        // form.
        lines.push_back({"№6. d=" + ui::FloatToStr(answers.analit6.d)});
        break;
    case 7:
        lines.push_back({"№7. d=" + IntToStr(answers.analit7.d)});
        break;
    default:
        break;
    }
}

} // namespace answers
