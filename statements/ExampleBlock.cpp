/*
 * Builds the settings window's sample text for one task, always from seed 0. ExampleBlock seeds
 * the generator, replays the generators up to the task into a fresh StatementData, then gathers
 * the heading and the lines from ExampleStatement and ExampleData. These two mostly defer to the
 * shared statement and data writers, but they build their own lines for linear algebra tasks 3 and
 * 9 (statement), 3 and 6 (data) and analytic task 7 (data).
 */
#include "statements/ExampleBlock.h"
#include "statements/AnalitStatements.h"
#include "engine/Lin_al.h"
#include "statements/LinStatements.h"
#include "statements/NumberText.h"
#include "statements/ReplayGenerators.h"
#include "engine/Rng.h"
#include "statements/TaskBlock.h"

namespace statements {

namespace {

// Any faculty but 4 and 10: the examples never use a variant generator.
constexpr std::int32_t kOrdinaryFaculty = 0;

const LinGenerator generator{};

std::vector<std::string> ExampleStatement(Topic topic, int task)
{
    if (topic == Topic::Linear && task == 3)
        return {Blanks(43) + "Решить матричное уравнение AXB=C"};
    if (topic == Topic::Linear && task == 9)
        return {"Найти f(A), если"};
    auto lines = StatementLines(topic, task, Layout::Tab, Occasion::TabChange, kOrdinaryFaculty);
    // From task 2 on, an analytic task's first line gets one leading blank; task 1 keeps its lines
    // as given.
    if (topic == Topic::Analytic && task >= 2)
        lines.front().insert(0, " ");
    return lines;
}

std::vector<std::string> ExampleData(Topic topic, int task, StatementData& data)
{
    if (topic == Topic::Linear && task == 3) {
        LinTask3Labels labels;
        labels.aMiddle = Blanks(52) + "A=";
        labels.aOther = Blanks(57);
        labels.cMiddle = "    C=";
        labels.widenSmallCAfterFirstColumn = true;
        const auto& t = data.lin.task3;
        return LinTask3Rows(t.A, t.B, t.C, true, labels);
    }
    if (topic == Topic::Linear && task == 6) {
        // Both forms of the system one under the other; the second continues the stream.
        auto lines = LinDataLines(6, kOrdinaryFaculty, Layout::Tab, data.lin);
        // Linear tasks up to 5 are replayed and task 6's matrix is drawn again as two rows. The
        // lines are then written a second time under kFacultyAX, so the extra lines show that
        // faculty's form of the system.
        ReplayLinGenerators(kOrdinaryFaculty, 5, data.lin);
        generator.GenLinTask6TwoRows(&data.lin.task6.M);
        for (std::string& line : LinDataLines(6, kFacultyAX, Layout::Tab, data.lin))
            lines.push_back(std::move(line));
        return lines;
    }
    if (topic == Topic::Analytic && task == 7) {
        const auto& t = data.analit.task7;
        // Unlike the assignment, which leaves a zero coordinate out, this writes every coordinate,
        // which is why it bypasses DataLines.
        return {PointLine("M", t.M), ParametricEquation("l: x=", t.linePoint, t.lineDir, ParametricForm{true, false})};
    }
    return DataLines(topic, task, Layout::Tab, kOrdinaryFaculty, data);
}

} // namespace

ui::TextLines ExampleBlock(Topic topic, int task)
{
    rnd::srand(0);
    if (task < 1 || task > TaskCount(topic))
        return {};
    // Linear algebra task 3's matrices only line up left-justified, so its whole example is.
    const auto alignment = topic == Topic::Linear && task == 3 ? ui::Alignment::Left : ui::Alignment::Center;
    ui::TextLines lines;
    // For the left-aligned task 3, Blanks(68) takes the place of the centring that TaskHeading's
    // headings get.
    const std::string heading = topic == Topic::Linear && task == 3 ? Blanks(68) + "Задание 3" : TaskHeading(task);
    lines.push_back({heading, alignment});
    for (std::string& line : ExampleStatement(topic, task))
        lines.push_back({std::move(line), alignment});

    // A fresh StatementData on each call keeps nothing from an earlier example.
    StatementData data;
    ReplayGenerators(0, kOrdinaryFaculty, topic, task, data);
    for (std::string& line : ExampleData(topic, task, data))
        lines.push_back({std::move(line), alignment});
    return lines;
}

} // namespace statements
