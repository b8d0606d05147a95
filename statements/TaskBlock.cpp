/*
 * Frames one task's text for a window. StatementLines and DataLines dispatch by Topic to the
 * per-Topic text builders, and TaskBlockLines wraps their output in blank lines, a heading and an
 * alignment chosen by layout. data must already hold the replayed numbers; nothing here draws from
 * the generator.
 */
#include "statements/TaskBlock.h"
#include "statements/AnalitStatements.h"
#include "statements/LinStatements.h"
#include "statements/VektStatements.h"

namespace statements {

namespace {

// Lets TaskBlockLines return no lines for a task the Topic lacks, before any per-Topic builder is
// reached.
bool HasTask(Topic topic, int task) { return task >= 1 && task <= TaskCount(topic); }

// Takes texts by value and moves each string into a line with the one alignment given.
void Add(ui::TextLines& lines, std::vector<std::string> texts, ui::Alignment alignment)
{
    for (std::string& text : texts)
        lines.push_back({std::move(text), alignment});
}

} // namespace

// Only task 1's heading has the leading blank: " Задание 1", but "Задание 2".
std::string TaskHeading(int task) { return (task == 1 ? " Задание " : "Задание ") + std::to_string(task); }

std::vector<std::string> StatementLines(Topic topic, int task, Layout layout, Occasion occasion,
                                        std::int32_t faculty)
{
    switch (topic) {
    case Topic::Linear: return {LinStatement(task, faculty, layout, occasion)};
    case Topic::Vector: return {VektStatement(task, layout)};
    // Analytic geometry can return several statement lines; the other Topics wrap their single
    // line in a vector.
    case Topic::Analytic: return AnalitStatement(task, layout);
    }
    return {};
}

std::vector<std::string> DataLines(Topic topic, int task, Layout layout, std::int32_t faculty,
                                   const StatementData& data)
{
    switch (topic) {
    case Topic::Linear: return LinDataLines(task, faculty, layout, data.lin);
    // Vector algebra puts all of a task's vectors on one data line.
    case Topic::Vector: return {VektDataLine(task, data.vekt)};
    case Topic::Analytic: return AnalitDataLines(task, data.analit);
    }
    return {};
}

ui::TextLines TaskBlockLines(Topic topic, int task, Layout layout, Occasion occasion, std::int32_t faculty,
                             const StatementData& data)
{
    ui::TextLines lines;
    if (!HasTask(topic, task))
        return lines;
    const auto statement = StatementLines(topic, task, layout, occasion, faculty);
    const auto dataLines = DataLines(topic, task, layout, faculty, data);

    // List opens with one blank line to separate entries and adds no heading, because the number
    // line already carries the task number.
    if (layout == Layout::List) {
        lines.push_back({"", ui::Alignment::Left});
        Add(lines, statement, ui::Alignment::Left);
        Add(lines, dataLines, ui::Alignment::Left);
        return lines;
    }

    constexpr auto center = ui::Alignment::Center;
    lines.push_back({"", center});
    lines.push_back({TaskHeading(task), center});
    lines.push_back({"", center});
    Add(lines, statement, center);
    lines.push_back({"", center});
    // Task 3's matrices stand side by side and only line up when left-justified.
    const bool leftData = topic == Topic::Linear && task == 3;
    Add(lines, dataLines, leftData ? ui::Alignment::Left : center);
    return lines;
}

} // namespace statements
