#pragma once
#include "statements/StatementKinds.h"
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Statement and data lines of the nine linear algebra tasks.
namespace statements {

// The statement line: in Tab the line under the heading, in List the whole number line.
std::string LinStatement(int task, std::int32_t faculty, Layout layout, Occasion occasion);

// The data lines of a task, in order; the replay of tasks 1 to task must have filled data.
std::vector<std::string> LinDataLines(int task, std::int32_t faculty, Layout layout, const LinTaskData& data);

// Pieces that the practice and group windows lay out in their own ways.

// Terms of one equation over the variables (one letter each), without the right-hand side:
// a zero coefficient is left out and "+" goes before a positive one except in the first column.
std::string EquationTerms(std::span<const std::int32_t> coefficients, std::string_view variables);

// " f(x)=" and the terms of ax^2 + bx + c.
std::string PolynomialLine(const Vec3& coef);

// The rows of a 3x3 matrix as tasks 8 and 9 print them.
std::vector<std::string> FourColumnMatrixLines(const Mat3& matrix);

// The row labels of task 3; each window has its own widths for A.
struct LinTask3Labels {
    std::string aMiddle, aOther;
    std::string bMiddle = "   B=", bOther = std::string(8, ' ');
    std::string cMiddle = "   C=", cOther = std::string(8, ' ');
    // The settings window's example gives C's entries 0 to 9 four blanks outside column 0.
    bool widenSmallCAfterFirstColumn = false;
};
LinTask3Labels LinTask3LabelsFor(Layout layout);

// Task 3's rows with A, B and C side by side; B is left out when withB is false.
std::vector<std::string> LinTask3Rows(const Mat3& A, const Mat3& B, const Mat3& C, bool withB,
                                      const LinTask3Labels& labels);

} // namespace statements
