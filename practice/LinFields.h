#pragma once
#include "practice/AnswerFields.h"
#include "practice/LinAnswers.h"
#include "ui/Edit.h"
#include <array>

// The answer fields that both linear algebra windows have, under the same names, as the
// checks read them and the layouts place them. Templates over the window.
namespace practice {

template <class T>
using Grid3 = std::array<T, 9>; // row by row

// An eigenvector's components, any multiple of it, take two decimals and a sign: -10,33.
constexpr int kEigenvectorWidth = 56;
// Task 7's particular solution reaches four digits, two decimals and a sign: -1030,00.
constexpr int kParticularSolutionWidth = 78;

// Appends a 3x3 grid of fields, row by row, into the matrix.
inline void AddGrid(AnswerFields& fields, const Grid3<ui::Edit*>& rowByRow, Mat3& matrix)
{
    for (std::size_t r = 0; r < 3; ++r)
        AddFields(fields, {rowByRow[3 * r], rowByRow[3 * r + 1], rowByRow[3 * r + 2]}, matrix[r]);
}

// Task 3's X.
template <class Window>
Grid3<ui::Edit*> MatrixXEdits(Window& w)
{
    return {&w.Edit99, &w.Edit100, &w.Edit101, &w.Edit102, &w.Edit103, &w.Edit104, &w.Edit105, &w.Edit106, &w.Edit107};
}

// Task 9's f(A).
template <class Window>
Grid3<ui::Edit*> MatrixFAEdits(Window& w)
{
    return {&w.Edit148, &w.Edit149, &w.Edit150, &w.Edit151, &w.Edit152, &w.Edit153, &w.Edit154, &w.Edit155, &w.Edit156};
}

// Task 5's X, Y, Z.
template <class Window>
std::array<ui::Edit*, 3> SolutionEdits(Window& w)
{
    return {&w.Edit157, &w.Edit158, &w.Edit159};
}

// Task 6's solutions L1, L2, L3, each from X to V.
template <class Window>
std::array<std::array<ui::Edit*, 5>, 3> FundamentalSystemEdits(Window& w)
{
    return {{{&w.Edit187, &w.Edit188, &w.Edit189, &w.Edit190, &w.Edit191},
             {&w.Edit192, &w.Edit193, &w.Edit194, &w.Edit195, &w.Edit196},
             {&w.Edit197, &w.Edit198, &w.Edit199, &w.Edit200, &w.Edit201}}};
}

// Task 7's particular solution X, Y, Z, U.
template <class Window>
std::array<ui::Edit*, 4> ParticularSolutionEdits(Window& w)
{
    return {&w.Edit161, &w.Edit162, &w.Edit163, &w.Edit164};
}

// Task 8's eigenvalue k with its eigenvector: {λk, h1, h2, h3}.
template <class Window>
std::array<std::array<ui::Edit*, 4>, 3> EigenpairEdits(Window& w)
{
    return {{{&w.Edit109, &w.Edit110, &w.Edit111, &w.Edit112},
             {&w.Edit113, &w.Edit114, &w.Edit115, &w.Edit116},
             {&w.Edit117, &w.Edit118, &w.Edit119, &w.Edit120}}};
}

template <class Window>
void AddFundamentalSystem(AnswerFields& fields, Window& w, Mat5x3& system)
{
    const auto solutions = FundamentalSystemEdits(w);
    for (std::size_t c = 0; c < 3; ++c)
        for (std::size_t r = 0; r < 5; ++r)
            fields.push_back({solutions[c][r], EntryKind::Integer, &system[r][c]});
}

// The eigenvalues first, then the eigenvectors.
template <class Window>
void AddEigenpairs(AnswerFields& fields, Window& w, LinAnswers& a)
{
    const auto pairs = EigenpairEdits(w);
    for (std::size_t k = 0; k < 3; ++k)
        fields.push_back({pairs[k][0], EntryKind::Integer, &a.Eigenvalues[k]});
    for (std::size_t k = 0; k < 3; ++k)
        AddFields(fields, {pairs[k][1], pairs[k][2], pairs[k][3]}, a.Eigenvectors[k]);
}

} // namespace practice
