/*
 * Writes the linear algebra answer lines from the solvers' results. Scalar answers take one line
 * each. Matrix answers go through AppendMatrixRows, which puts a prefix before each row and then
 * the row's entries from MatrixRowEntries in the task's layout. The prefixes put the label on a
 * middle row and blank-pad the others.
 */
#include "answers/AnswerLines.h"
#include "answers/AnswerTexts.h"
#include "ui/Convert.h"
#include <array>
#include <string>
#include <utility>

namespace answers {
namespace {

using ui::IntToStr;

std::string Blanks(std::size_t count) { return std::string(count, ' '); }

// One line per row: the row's prefix, then its entries.
template <typename Matrix, std::size_t N>
void AppendMatrixRows(const Matrix& m, const std::array<std::string, N>& prefixes, MatrixLayout layout,
    ui::TextLines& lines)
{
    // There must be exactly one prefix per matrix row. A mismatch fails to compile instead of
    // indexing past the array.
    static_assert(std::tuple_size_v<Matrix> == N);
    for (std::size_t row = 0; row < N; ++row)
        lines.push_back({prefixes[row] + MatrixRowEntries(m[row], layout)});
}

} // namespace

std::string LinTask1Line(const LinTask1Answer& a, std::string_view productName)
{
    // The default product name is used on screen; the printed group text passes "det(A*B)".
    return "№1. detA=" + IntToStr(a.detA) + "  detB=" + IntToStr(a.detB) + "  " + std::string(productName) + "="
        + IntToStr(a.detAB);
}

void AppendLinTaskLines(int task, const AnswerData& answers, ui::TextLines& lines)
{
    switch (task) {
    case 1:
        lines.push_back({LinTask1Line(answers.lin1)});
        break;
    case 2:
        lines.push_back({"№2. detA=" + IntToStr(answers.lin2.det)});
        break;
    case 3:
        // Three rows, with the label "X=" in the second row's prefix.
        AppendMatrixRows(answers.lin3.X, std::array{"№3." + Blanks(6), Blanks(9) + "X=", Blanks(13)},
            MatrixLayout::Solution, lines);
        break;
    case 4:
        lines.push_back({"№4. rgA=" + IntToStr(answers.lin4.rank)});
        break;
    case 5: {
        const LinTask5Answer& a = answers.lin5;
        lines.push_back({"№5. x=" + IntToStr(a.x) + "  y=" + IntToStr(a.y) + "  z=" + IntToStr(a.z)});
        break;
    }
    case 6:
        // Five rows, one per unknown, so the label "A=" goes on the third.
        AppendMatrixRows(answers.lin6.F,
            std::array{"№6." + Blanks(6), Blanks(14), Blanks(9) + "A=", Blanks(14), Blanks(14)},
            MatrixLayout::Fundamental, lines);
        break;
    case 7: {
        const LinTask7Answer& a = answers.lin7;
        lines.push_back({"№7. x=" + IntToStr(a.x) + " y=" + IntToStr(a.y) + " z=" + IntToStr(a.z) + " u="
            + IntToStr(a.u)});
        break;
    }
    case 8: {
        // The columns of V are the eigenvectors as exact integer vectors (any multiple
        // of an eigenvector is one), so a last component other than 1 needs no fraction.
        const LinTask8Answer& a = answers.lin8;
        // "№8." stands on its own line above the three vector rows.
        lines.push_back({"№8."});
        // The middle row's prefix carries the eigenvalue lambda[1] before that row's entries.
        AppendMatrixRows(a.V,
            std::array{Blanks(28), Blanks(8) + "сз1=" + IntToStr(a.lambda[1]) + "  св1=", Blanks(28)},
            MatrixLayout::Eigen, lines);
        break;
    }
    case 9:
        AppendMatrixRows(answers.lin9.F, std::array{"№9." + Blanks(9), Blanks(10) + "f(A)=", Blanks(17)},
            MatrixLayout::Solution, lines);
        break;
    default:
        break;
    }
}

} // namespace answers
