#pragma once
#include "practice/LinAnswers.h"
#include <array>
#include <string>
#include <vector>

// Which answer field (EditN of the linear algebra windows) feeds which element of the
// answers block, in the order the fields are converted and coloured.
namespace practice {

enum class LinEntry {
    Int,          // integer text
    Float,        // decimal text, stored as a 32-bit float
    TruncatedInt, // decimal text, truncated toward zero
};

struct LinField {
    int edit = 0; // N of EditN
    LinEntry entry = LinEntry::Int;
    std::int32_t* intSlot = nullptr; // Int and TruncatedInt
    float* floatSlot = nullptr;      // Float
};

// A field and whether its element holds a wrong verdict.
struct LinMark {
    int edit = 0;
    bool wrong = false;
    bool operator==(const LinMark&) const = default;
};

// The visible rows X, Y, Z, U of task 7's general solution (a free variable's row is hidden).
using LinRowsShown = std::array<bool, 4>;

// The edits of task 7's general solution: the twelve coefficients, then the four constants.
inline constexpr std::array<int, 16> kLinGeneralSolutionEdits{166, 167, 168, 170, 171, 172, 174, 175,
                                                              176, 178, 179, 180, 108, 181, 182, 183};

// Fields the training window converts on tab (1 to 9). Faculty 10 reads only A's adjugate,
// X and det A on tab 3. On tab 7 each shown row of the general solution is read, its
// coefficients and then its constant; a hidden row (its variable free) is not read and
// its variable is marked free.
std::vector<LinField> LinTrainingFields(int tab, std::int32_t faculty, const LinRowsShown& rowsShown,
                                        LinAnswers& answers);

// Fields the test window converts on tab: the final answers only.
std::vector<LinField> LinTestFields(int tab, LinAnswers& answers);

// Converts text into the field's element. Raises ui::Error with the platform's message
// when it does not convert; nothing is stored then.
void StoreLinEntry(const LinField& field, const std::string& text);

// The fields' verdicts in colouring order, read after the checkers ran.
std::vector<LinMark> LinMarks(const std::vector<LinField>& fields);

// Training tab 7 colours all sixteen fields of the general solution with one verdict, wrong
// when any of its constants or coefficients is, first; then the ranks and the particular
// solution.
std::vector<LinMark> LinTrainingMarks(int tab, const std::vector<LinField>& fields, const LinAnswers& answers);

} // namespace practice
