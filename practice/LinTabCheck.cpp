/*
 * Runs one check of a linear algebra tab: seed from the variant number, convert the tab's field
 * texts into answers, run the checker chain up to that tab, then turn the judged fields into
 * marks. The seed must come first so that the chain's replay yields the numbers the statement
 * showed.
 */
#include "practice/LinTabCheck.h"
#include "practice/LinCheckChain.h"
#include "engine/Rng.h"
#include <algorithm>
#include <bit>

namespace practice {

namespace {

void Seed(std::int32_t variantNumber) { rnd::srand(std::bit_cast<std::uint32_t>(variantNumber)); }

void Convert(const std::vector<LinField>& fields, const LinFieldText& text)
{
    for (const LinField& field : fields)
        StoreLinEntry(field, text(field.edit));
}

} // namespace

std::vector<LinMark> CheckLinTrainingTab(const LinChecker& checker, LinAnswers& answers, int tab,
                                         std::int32_t variantNumber, std::int32_t faculty,
                                         const LinTrainingInputs& inputs, const LinFieldText& text)
{
    if (tab < 1 || tab > 9)
        return {};
    Seed(variantNumber);
    if (tab == 2) {
        // With neither button on the direction of the last check stands.
        if (inputs.byRow)
            answers.ExpandByColumn = 0;
        if (inputs.byColumn)
            answers.ExpandByColumn = 1;
    }
    const auto fields = LinTrainingFields(tab, faculty, inputs.rowsShown, answers);
    Convert(fields, text);
    // No typed decimals are passed, so the chain gets an empty set.
    RunLinCheckChain(checker, answers, faculty, tab, LinWindow::Training);
    return LinTrainingMarks(tab, fields, answers);
}

std::vector<LinMark> CheckLinTestTab(const LinChecker& checker, LinAnswers& answers, int tab,
                                     std::int32_t variantNumber, std::int32_t faculty, const LinFieldText& text)
{
    if (tab < 1 || tab > 9)
        return {};
    Seed(variantNumber);
    const auto fields = LinTestFields(tab, answers);
    Convert(fields, text);
    RunLinCheckChain(checker, answers, faculty, tab, LinWindow::Test);
    return LinMarks(fields);
}

bool AllRight(const std::vector<LinMark>& marks)
{
    // An empty list of marks counts as all right.
    return std::none_of(marks.begin(), marks.end(), [](const LinMark& mark) { return mark.wrong; });
}

} // namespace practice
