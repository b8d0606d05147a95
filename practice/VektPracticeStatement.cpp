/*
 * Builds a vector algebra task's statement for the practice windows. VektPracticeStatement reseeds
 * the generator with the variant number and replays the generators of tasks 1 to task into the
 * data. VektPracticeBlock then turns the data into centred lines: blank, heading, blank,
 * statement, blank, then one line per vector.
 */
#include "practice/VektPracticeStatement.h"
#include "statements/ReplayGenerators.h"
#include "engine/Rng.h"
#include "statements/TaskBlock.h"
#include "statements/VektStatements.h"
#include <string_view>
#include <utility>
#include <vector>

namespace practice {

namespace {

using Labelled = std::vector<std::pair<std::string_view, const Vec3*>>;

// Tasks 1 to 3 label their vectors a and b; tasks 4 and 5 use capital labels A to D.
Labelled TaskVectors(int task, const VektTaskData& data)
{
    switch (task) {
    case 1: return {{"a", &data.task1.a}, {"b", &data.task1.b}};
    case 2: return {{"a", &data.task2.a}, {"b", &data.task2.b}};
    case 3: return {{"a", &data.task3.a}, {"b", &data.task3.b}};
    case 4: return {{"A", &data.task4.A}, {"B", &data.task4.B}, {"C", &data.task4.C}};
    case 5: return {{"A", &data.task5.A}, {"B", &data.task5.B}, {"C", &data.task5.C}, {"D", &data.task5.D}};
    default: return {};
    }
}

// The practice windows drop the word "треугольника" from task 4.
std::string PracticeStatement(int task)
{
    if (task == 4)
        return "Найти высоту ABC, опущенную из вершины A, если";
    return statements::VektStatement(task, statements::Layout::Tab);
}

} // namespace

ui::TextLines VektPracticeBlock(int task, const VektTaskData& data)
{
    const Labelled vectors = TaskVectors(task, data);
    // A task outside 1 to 5 has no vectors, so it gets no lines at all.
    if (vectors.empty())
        return {};
    constexpr auto center = ui::Alignment::Center;
    ui::TextLines lines = {
        {"", center}, {statements::TaskHeading(task), center}, {"", center}, {PracticeStatement(task), center},
        {"", center},
    };
    // Only the first vector line gets first = true.
    bool first = true;
    for (const auto& [label, v] : vectors) {
        lines.push_back({statements::VectorPiece(label, *v, first), center});
        first = false;
    }
    return lines;
}

ui::TextLines VektPracticeStatement(std::int32_t variantNumber, int task, VektTaskData& data)
{
    // The range check comes before seeding, so an invalid task leaves the generator and the data
    // untouched.
    if (task < 1 || task > 5)
        return {};
    // The replay writes every vector of tasks 1 to task, so nothing of an earlier variant shows.
    rnd::srand(static_cast<std::uint32_t>(variantNumber));
    statements::ReplayVektGenerators(task, data);
    return VektPracticeBlock(task, data);
}

} // namespace practice
