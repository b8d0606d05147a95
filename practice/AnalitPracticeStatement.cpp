/*
 * Builds the statement block that the analytic geometry training and test windows show for one
 * task. AnalitPracticeStatement seeds the generator with the variant number and replays tasks 1 to
 * task into the shared data. AnalitPracticeBlock then lays out a blank line, the heading, a blank
 * line, the statement lines, another blank line and the data lines, all centred. Tasks 4, 3, 6 and
 * 7 get their statement or data lines here; every other task takes the assignment's tab layout.
 */
#include "practice/AnalitPracticeStatement.h"
#include "statements/AnalitStatements.h"
#include "statements/ReplayGenerators.h"
#include "engine/Rng.h"
#include "statements/TaskBlock.h"
#include <string>
#include <vector>

namespace practice {

namespace {

using statements::ParametricEquation;
using statements::PlaneEquation;
using statements::PointLine;
using statements::ZeroCoefficients;

// Every coordinate written, and "*" between a coefficient and t.
constexpr statements::ParametricForm kPracticeLine{true, true};

// Only task 4 differs from the assignment's tab layout: it uses three lines. On Activation the
// third line gains a leading space; on TabChange it does not.
std::vector<std::string> StatementLines(int task, statements::Occasion occasion)
{
    if (task != 4)
        return statements::AnalitStatement(task, statements::Layout::Tab);
    const bool activation = occasion == statements::Occasion::Activation;
    return {"Написать уравнения плоскости P, проходящей через ", "точку M и прямую l.",
            std::string(activation ? " " : "") + "Определить, принадлежит ли точка K плоскости P"};
}

// Task 3 writes its plane with zero coefficients shown. Tasks 4, 6 and 7 write their lines
// parametrically with kPracticeLine, each labelled with the prefix as given here.
std::vector<std::string> DataLines(int task, const AnalitTaskData& data)
{
    switch (task) {
    case 3:
        return {statements::CanonicalEquation(data.task3.linePoint, data.task3.lineDir),
                PlaneEquation(data.task3.P, ZeroCoefficients::Write)};
    case 4:
        return {ParametricEquation("x=", data.task4.linePoint, data.task4.lineDir, kPracticeLine),
                PointLine("M", data.task4.M), PointLine("K", data.task4.K)};
    case 6:
        return {ParametricEquation("l1: x=", data.task6.l1Point, data.task6.l1Dir, kPracticeLine),
                ParametricEquation("l2:x=", data.task6.l2Point, data.task6.l2Dir, kPracticeLine)};
    case 7:
        return {PointLine("M", data.task7.M),
                ParametricEquation("l:x=", data.task7.linePoint, data.task7.lineDir, kPracticeLine)};
    default: return statements::AnalitDataLines(task, data); // tasks 1, 2 and 5 as in the assignment
    }
}

} // namespace

// A task with three statement lines and two data lines gives 3 + 3 + 1 + 2 = 9 lines.
ui::TextLines AnalitPracticeBlock(int task, statements::Occasion occasion, const AnalitTaskData& data)
{
    if (task < 1 || task > 7)
        return {};
    constexpr auto center = ui::Alignment::Center;
    ui::TextLines lines = {{"", center}, {statements::TaskHeading(task), center}, {"", center}};
    // The returned vector lives for the whole loop, so its strings can be moved out of it.
    for (std::string& text : StatementLines(task, occasion))
        lines.push_back({std::move(text), center});
    lines.push_back({"", center});
    for (std::string& text : DataLines(task, data))
        lines.push_back({std::move(text), center});
    return lines;
}

ui::TextLines AnalitPracticeStatement(std::int32_t variantNumber, int task, statements::Occasion occasion,
                                      AnalitTaskData& data)
{
    if (task < 1 || task > 7)
        return {};
    // The replay writes every number of tasks 1 to task, so nothing of an earlier variant shows.
    rnd::srand(static_cast<std::uint32_t>(variantNumber));
    statements::ReplayAnalitGenerators(task, data);
    // The block reads data only after the replay, so its numbers belong to this variant.
    return AnalitPracticeBlock(task, occasion, data);
}

} // namespace practice
