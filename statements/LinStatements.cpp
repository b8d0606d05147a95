/*
 * Builds the text of the nine linear algebra tasks: a statement line chosen by task, faculty and
 * layout, and data lines formatted from numbers the replay has already written into LinTaskData.
 * Each task has its own row builder in the unnamed namespace. The public pieces (equation terms,
 * polynomial, four-column matrix, task 3 rows) are reused by other windows. Matrix rows put a
 * label such as " A=" on one middle row and blanks on the others, and entries go through
 * NumberText's column forms so that they line up.
 */
#include "statements/LinStatements.h"
#include "statements/NumberLine.h"
#include "statements/NumberText.h"
#include <stdexcept>
#include <utility>

namespace statements {

namespace {

// Stands in for the row label on the unlabelled rows of tasks 1, 4, 8 and 9, and on the List
// layout of task 3.
const std::string kSixBlanks(6, ' ');

// Gives label on the one row that carries it and other on every other row; with labelledRow 1, a
// 3-row matrix reads blanks, then " A=", then blanks.
std::string RowLabel(std::size_t row, std::size_t labelledRow, const std::string& label, const std::string& other)
{
    return row == labelledRow ? label : other;
}

// Task 1 writes a negative entry as "v " and any other as " v ".
std::string Task1Entry(std::int32_t value)
{
    return value < 0 ? IntText(value) + " " : " " + IntText(value) + " ";
}

// Each line holds one row of A followed by the same row of B, so the two matrices stand side by
// side with their labels on row 1. For example, row {2, -3, 0} becomes " 2 -3  0 ".
std::vector<std::string> Task1Lines(const Mat3& A, const Mat3& B)
{
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < 3; ++r) {
        std::string line = RowLabel(r, 1, " A=", kSixBlanks);
        for (std::int32_t v : A[r])
            line += Task1Entry(v);
        line += RowLabel(r, 1, "     B=", std::string(10, ' '));
        for (std::int32_t v : B[r])
            line += Task1Entry(v);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Writes one line per row of the determinant: a leading blank, then each entry right-aligned in
// four characters.
std::vector<std::string> Task2Lines(const Mat4& M)
{
    std::vector<std::string> lines;
    for (const auto& row : M) {
        std::string line = " ";
        for (std::int32_t v : row)
            line += FourColumn(v);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Task 4 writes M.size() lines and puts the " A=" label on row 2. SixColumn gives its entries
// wider gaps than the other tasks get.
std::vector<std::string> Task4Lines(const Mat5& M)
{
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < M.size(); ++r) {
        std::string line = RowLabel(r, 2, " A=", kSixBlanks);
        for (std::int32_t v : M[r])
            line += SixColumn(v);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Writes one equation per row: its terms, then "=" and the right-hand side. variables needs at
// least Cols letters, or EquationTerms throws. For example, row {1, -2, 3} over "xyz" with right
// side 4 gives "x-2y+3z=4".
template <std::size_t Rows, std::size_t Cols>
std::vector<std::string> EquationLines(const std::array<std::array<std::int32_t, Cols>, Rows>& A,
                                       std::string_view variables, const std::array<std::int32_t, Rows>& rhs)
{
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < Rows; ++r)
        lines.push_back(EquationTerms(A[r], variables) + "=" + IntText(rhs[r]));
    return lines;
}

std::vector<std::string> Task6Lines(const Mat3x5& M, std::int32_t faculty)
{
    // The two-equation variant leaves row 2 unwritten, so it is not shown.
    const std::size_t rows = faculty == kFacultyAX ? 2 : 3;
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < rows; ++r)
        lines.push_back(EquationTerms(M[r], "xyzuv") + "=0");
    return lines;
}

} // namespace

// Task 3's wording follows the faculty: kFacultyAX names no B, which matches LinDataLines leaving
// B out for that faculty. A task outside 1 to 9 throws std::out_of_range instead of returning an
// empty line.
std::string LinStatement(int task, std::int32_t faculty, Layout layout, Occasion occasion)
{
    std::string statement;
    switch (task) {
    case 1: statement = " Доказать det(AB)=det(BA)=detA*detB"; break;
    case 2: statement = "Вычислить  определитель."; break;
    case 3:
        statement = faculty == kFacultyAX ? "Решить матричное уравнение AX=C" : "Решить матричное уравнение AXB=C";
        break;
    case 4: statement = "Вычислить ранг матрицы A"; break;
    case 5: statement = "Решить систему уравнений"; break;
    case 6: statement = "Записать фундаментальную систему решений"; break;
    case 7: statement = "Решить систему уравнений"; break;
    case 8: statement = "Найти собственные вектора и собственные значения матрицы"; break;
    case 9:
        // The list is only ever written on a tab change, so it always has the longer form.
        statement = layout == Layout::Tab && occasion == Occasion::Activation ? "Найти f(A)" : "Найти f(A), если ";
        break;
    default: throw std::out_of_range("linear algebra has tasks 1 to 9");
    }
    // Tab returns the bare statement to sit under the heading. List prefixes the number through
    // NumberLine, so task 2 becomes "№2. Вычислить  определитель.".
    return layout == Layout::Tab ? statement : NumberLine(task, std::move(statement));
}

// Reads only the fields of the task asked for. layout matters only to task 3, whose label widths
// differ between a tab and a list.
std::vector<std::string> LinDataLines(int task, std::int32_t faculty, Layout layout, const LinTaskData& data)
{
    switch (task) {
    case 1: return Task1Lines(data.task1.A, data.task1.B);
    case 2: return Task2Lines(data.task2.M);
    case 3:
        return LinTask3Rows(data.task3.A, data.task3.B, data.task3.C, faculty != kFacultyAX, LinTask3LabelsFor(layout));
    case 4: return Task4Lines(data.task4.M);
    case 5: return EquationLines(data.task5.A, "xyz", data.task5.b);
    case 6: return Task6Lines(data.task6.M, faculty);
    case 7: return EquationLines(data.task7.A, "xyzu", data.task7.b);
    case 8: return FourColumnMatrixLines(data.task8.A);
    case 9: {
        // Task 9 puts the polynomial line first, then the three rows of its matrix.
        std::vector<std::string> lines{PolynomialLine(data.task9.coef)};
        for (std::string& line : FourColumnMatrixLines(data.task9.A))
            lines.push_back(std::move(line));
        return lines;
    }
    default: throw std::out_of_range("linear algebra has tasks 1 to 9");
    }
}

// Builds the terms left to right. Zero coefficients are skipped, and 1 and -1 are written as a
// bare variable or as "-" and the variable; {2, -1, 0, 1} over "xyzu" gives "2x-y+u". The "+" test
// looks at the column index, so a row like {0, 3} starts with "+3y".
std::string EquationTerms(std::span<const std::int32_t> coefficients, std::string_view variables)
{
    std::string line;
    for (std::size_t c = 0; c < coefficients.size(); ++c) {
        const std::int32_t v = coefficients[c];
        // at() runs before the zero check, so a variables string shorter than the coefficients
        // throws std::out_of_range even where the coefficient is zero.
        const char variable = variables.at(c);
        if (v == 0)
            continue;
        if (v > 0 && c != 0)
            line += "+";
        if (v == 1)
            line += variable;
        else if (v == -1)
            line += std::string("-") + variable;
        else
            line += IntText(v) + variable;
    }
    return line;
}

// The x^2 term never gets a leading "+". b and c get "+" only when positive and otherwise carry
// IntText's own "-". For example, {2, -3, 5} gives " f(x)=2x^2-3x+5" and {-1, 1, -4} gives "
// f(x)=-x^2+x-4".
std::string PolynomialLine(const Vec3& coef)
{
    const auto [a, b, c] = coef;
    std::string line = " f(x)=";
    if (a == 1)
        line += "x^2";
    else if (a == -1)
        line += "-x^2";
    else
        line += IntText(a) + "x^2";

    if (b == 1)
        line += "+x";
    else if (b == -1)
        line += "-x";
    else if (b > 1)
        line += "+" + IntText(b) + "x";
    else
        line += IntText(b) + "x";

    line += c > 0 ? "+" + IntText(c) : IntText(c);
    return line;
}

// Row 1 carries " A=". Each entry takes four characters plus two blanks, so 7 becomes "   7  ".
std::vector<std::string> FourColumnMatrixLines(const Mat3& matrix)
{
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < 3; ++r) {
        std::string line = RowLabel(r, 1, " A=", kSixBlanks);
        for (std::int32_t v : matrix[r])
            line += FourColumn(v) + "  ";
        lines.push_back(std::move(line));
    }
    return lines;
}

// Tab pushes A's label 35 blanks to the right, with 40 blanks on the other rows so the columns
// still match. List uses the short labels of the other matrix tasks. The B and C labels keep their
// struct defaults, and widening stays off.
LinTask3Labels LinTask3LabelsFor(Layout layout)
{
    LinTask3Labels labels;
    if (layout == Layout::Tab) {
        labels.aMiddle = Blanks(35) + "A=";
        labels.aOther = Blanks(40);
    } else {
        labels.aMiddle = " A=";
        labels.aOther = kSixBlanks;
    }
    return labels;
}

// Each line is one row of A, then B's row when withB is set, then C's row. Each matrix is preceded
// by its middle label on row 1 and by its blank run on the other rows.
std::vector<std::string> LinTask3Rows(const Mat3& A, const Mat3& B, const Mat3& C, bool withB,
                                      const LinTask3Labels& labels)
{
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < 3; ++r) {
        std::string line = RowLabel(r, 1, labels.aMiddle, labels.aOther);
        for (std::int32_t v : A[r])
            line += SignedColumn(v);
        if (withB) {
            line += RowLabel(r, 1, labels.bMiddle, labels.bOther);
            for (std::int32_t v : B[r])
                line += SignedColumn(v);
        }
        line += RowLabel(r, 1, labels.cMiddle, labels.cOther);
        for (std::size_t c = 0; c < 3; ++c) {
            const std::int32_t v = C[r][c];
            // Widening applies only with the flag set, outside column 0, and to values 0 to 9.
            // With it, C row {5, 3, 12} gives "   5  ", "    3  ", "  12  ".
            const bool widen = labels.widenSmallCAfterFirstColumn && c > 0 && v >= 0 && v <= 9;
            line += (widen ? " " : "") + FourColumn(v) + "  ";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace statements
