/*
 * Writes the lines of one linear algebra tab's statement. LinPracticeStatement reseeds the
 * generator from the variant number and replays the task generators into data, then
 * LinPracticeBlock turns data into centred text. Task 3 is built as its own left-justified block
 * of matrix rows. The replay must run before the block, since the block only reads data.
 */
#include "practice/LinPracticeStatement.h"
#include "statements/LinStatements.h"
#include "statements/NumberText.h"
#include "statements/ReplayGenerators.h"
#include "engine/Rng.h"
#include "statements/TaskBlock.h"
#include <bit>

namespace practice {

namespace {

using statements::Blanks;
using statements::Layout;

constexpr auto kCenter = ui::Alignment::Center;
constexpr auto kLeft = ui::Alignment::Left;

void AddLines(ui::TextLines& lines, const std::vector<std::string>& texts, ui::Alignment alignment)
{
    for (const std::string& text : texts)
        lines.push_back({text, alignment});
}

// Rows of a matrix of A or B: one blank before a negative entry, two otherwise.
void AddFactorRows(ui::TextLines& lines, const Mat3& M, char name, const LinTask3Indent& indent)
{
    for (std::size_t r = 0; r < 3; ++r) {
        // The middle row carries the name: with the training tab-change indent {11, 16}, the A row
        // is 11 blanks then "A=", and the rows above and below it start with 16 blanks.
        std::string line = r == 1 ? Blanks(indent.abMiddle) + name + "=" : Blanks(indent.abOther);
        for (std::int32_t v : M[r])
            line += statements::SignedColumn(v);
        lines.push_back({std::move(line), kLeft});
    }
}

void AddRightSideRows(ui::TextLines& lines, const Mat3& C, const LinTask3Indent& indent)
{
    for (std::size_t r = 0; r < 3; ++r) {
        std::string line = r == 1 ? Blanks(indent.cMiddle) + "C=" : Blanks(indent.cOther);
        for (std::int32_t v : C[r])
            line += statements::FourColumn(v) + "  ";
        lines.push_back({std::move(line), kLeft});
    }
}

ui::TextLines Task3Lines(std::int32_t faculty, const LinTask3Indent& indent, const LinTaskData& data)
{
    // The statement line always uses the tab-change occasion here; only the producer's indent
    // reaches task 3.
    const std::string statement = statements::LinStatement(3, faculty, Layout::Tab, statements::Occasion::TabChange);
    ui::TextLines lines{{statements::TaskHeading(3), kCenter}, {"", kCenter}, {statement, kCenter}, {"", kCenter}};
    // The rows are laid out with blanks, which only line up when left-justified.
    AddFactorRows(lines, data.task3.A, 'A', indent);
    lines.push_back({"", kLeft});
    // For faculty kFacultyAX there are no B rows, but both blank lines are still pushed, so C sits
    // two blank lines below A.
    if (faculty != statements::kFacultyAX)
        AddFactorRows(lines, data.task3.B, 'B', indent);
    lines.push_back({"", kLeft});
    AddRightSideRows(lines, data.task3.C, indent);
    return lines;
}

} // namespace

ui::TextLines LinPracticeBlock(int task, std::int32_t faculty, const LinStatementProducer& producer,
                               const LinTaskData& data)
{
    if (task < 1 || task > 9)
        return {};
    if (task == 3)
        return Task3Lines(faculty, producer.task3, data);

    // Every other task opens with a blank line, the heading and another blank line, then the
    // statement, a blank line and the data lines, all centred.
    ui::TextLines lines{{"", kCenter}, {statements::TaskHeading(task), kCenter}, {"", kCenter}};
    lines.push_back({statements::LinStatement(task, faculty, Layout::Tab, producer.occasion), kCenter});
    lines.push_back({"", kCenter});
    AddLines(lines, statements::LinDataLines(task, faculty, Layout::Tab, data), kCenter);
    return lines;
}

ui::TextLines LinPracticeStatement(int task, std::int32_t variantNumber, std::int32_t faculty,
                                   const LinStatementProducer& producer, LinTaskData& data)
{
    if (task < 1 || task > 9)
        return {};
    // bit_cast keeps the variant number's bits, so a negative number seeds as its unsigned
    // two's-complement value; the tab check seeds the same way and so replays the same numbers.
    rnd::srand(std::bit_cast<std::uint32_t>(variantNumber));
    statements::ReplayLinGenerators(faculty, task, data);
    return LinPracticeBlock(task, faculty, producer, data);
}

} // namespace practice
