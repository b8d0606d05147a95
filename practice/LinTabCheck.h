#pragma once
#include "practice/LinAnswerFields.h"
#include <functional>

// One press of "Проверка" in the linear algebra training or test window, apart from the
// controls: seed, convert the active tab's texts, run the checkers, give the marks.
namespace practice {

// What the training window reads besides the texts: the direction of task 2's
// expansion and the rows of task 7's general solution that are shown.
struct LinTrainingInputs {
    bool byRow = false;
    bool byColumn = false;
    LinRowsShown rowsShown{true, true, true, true};
};

// The text of answer field EditN.
using LinFieldText = std::function<std::string(int edit)>;

// Raise ui::Error at the first field that does not convert; no checker has run then and
// the fields converted before it keep their new values. A tab outside 1 to 9 gives no marks.
std::vector<LinMark> CheckLinTrainingTab(const LinChecker& checker, LinAnswers& answers, int tab,
                                         std::int32_t variantNumber, std::int32_t faculty,
                                         const LinTrainingInputs& inputs, const LinFieldText& text);
std::vector<LinMark> CheckLinTestTab(const LinChecker& checker, LinAnswers& answers, int tab,
                                     std::int32_t variantNumber, std::int32_t faculty, const LinFieldText& text);

bool AllRight(const std::vector<LinMark>& marks);

} // namespace practice
