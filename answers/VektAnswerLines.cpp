/*
 * Formats the vector algebra answers into text lines, one line per task from 1 to 5, with each
 * quotient written by QuotientText in the requested form. Task 3 writes three components over one
 * shared length. Task 5 gives a sentence instead of a height when the base points are collinear.
 * Other task numbers add nothing.
 */
#include "answers/AnswerLines.h"
#include "ui/Convert.h"
#include <string>

namespace answers {
namespace {

std::string UnitVectorText(const VektTask3Answer& a, QuotientForm form)
{
    // Each component is divided by the same length lenC, so all three parts share one denominator.
    const auto part = [&](std::int32_t component) { return QuotientText(component, a.lenC, form); };
    // The fraction form joins the parts with bare semicolons; every other form spaces them and
    // ends with " . ".
    if (form == QuotientForm::Fraction)
        return part(a.c[0]) + ";" + part(a.c[1]) + ";" + part(a.c[2]);
    return part(a.c[0]) + " ; " + part(a.c[1]) + " ; " + part(a.c[2]) + " . ";
}

// With B, C and D on one line the pyramid is flat and has no height to divide out.
std::string PyramidHeightText(const VektTask5Answer& a, QuotientForm form)
{
    if (a.collinearBase)
        return "№5. точки B, C, D лежат на одной прямой, высоты нет";
    return "№5. h=" + QuotientText(a.num, a.den, form);
}

} // namespace

void AppendVektTaskLines(int task, QuotientForm form, const AnswerData& answers, ui::TextLines& lines)
{
    switch (task) {
    case 1:
        lines.push_back({"№1. cosy=" + QuotientText(answers.vekt1.num, answers.vekt1.den, form)});
        break;
    case 2:
        lines.push_back({"№2. Проекция a на b=" + QuotientText(answers.vekt2.num, answers.vekt2.den, form)});
        break;
    case 3:
        lines.push_back({"№3. орт=" + UnitVectorText(answers.vekt3, form)});
        break;
    case 4:
        lines.push_back({"№4. h=" + QuotientText(answers.vekt4.num, answers.vekt4.den, form)});
        break;
    case 5:
        lines.push_back({PyramidHeightText(answers.vekt5, form)});
        break;
    default:
        break;
    }
}

} // namespace answers
