/*
 * Judges a linear algebra answer block by running the checker of every task from 1 up to the
 * chosen one, in ascending order. Each check overwrites the entered values with verdicts. Task 3
 * branches on faculty and window, task 6 on faculty, and task 7 on window. The typed decimals from
 * reading the entries go to the float checks of tasks 7 and 8.
 */
#include "practice/LinCheckChain.h"
#include "statements/StatementKinds.h"

namespace practice {

namespace {

using statements::kFacultyAX;
using statements::kFacultyDetB1;

// The same convention as the checkers: 0 for right, 1 for wrong.
std::int32_t Verdict(bool right) { return right ? 0 : 1; }

void CheckTask3(const LinChecker& checker, LinAnswers& a, std::int32_t faculty, bool ownTab, WindowKind window)
{
    if (faculty == kFacultyAX) {
        // On tab 3 the test window reads X into MatrixX. Elsewhere X comes from AdjAC, which the
        // training window fills from edit 89 for this faculty.
        Mat3* X = ownTab && window == WindowKind::Test ? &a.MatrixX : &a.AdjAC;
        checker.CheckLinTask3AX(&a.AdjA, X, &a.Dets[0]);
    } else if (faculty == kFacultyDetB1) {
        checker.CheckLinTask3DetB1(&a.AdjA, &a.AdjB, &a.AdjAC, &a.MatrixX, &a.Dets);
    } else {
        checker.CheckLinTask3(&a.AdjA, &a.AdjB, &a.AdjAC, &a.MatrixX, &a.Dets);
    }
}

void CheckTask6(const LinChecker& checker, LinAnswers& a, std::int32_t faculty)
{
    if (faculty == kFacultyAX)
        checker.CheckLinTask6TwoRows(&a.RankR, &a.FundamentalSystem);
    else
        checker.CheckLinTask6(&a.RankR, &a.FundamentalSystem);
    // No checker judges n and n - r; both are fixed by the task's shape.
    a.UnknownsN = Verdict(a.UnknownsN == kTask6Unknowns);
    // For example, an entered n equal to kTask6Unknowns becomes 0, and any other value becomes 1.
    a.FundamentalCount = Verdict(a.FundamentalCount == kTask6FundamentalCount);
}

} // namespace

void RunLinCheckChain(const LinChecker& checker, LinAnswers& a, std::int32_t faculty, int task, WindowKind window,
                      const verdict::TypedFloats& typed)
{
    if (task >= 1)
        checker.CheckLinTask1(&a.DetA, &a.DetB, &a.DetAB, &a.DetBA, &a.ProductAB, &a.ProductBA);
    if (task >= 2) {
        // Out of range the checker still judges the determinant and marks the expansion wrong.
        checker.CheckLinTask2(&a.ExpansionNumber, &a.Multipliers, &a.Minor1, &a.Minor2, &a.Minor3, &a.Minor4,
                              &a.Determinant, &a.ExpandByColumn, &a.MinorDets);
        // On tab 2 itself the expansion number's verdict is reset to 0, which counts as right.
        if (task == 2)
            a.ExpansionNumber = 0;
    }
    if (task >= 3)
        CheckTask3(checker, a, faculty, task == 3, window);
    if (task >= 4)
        checker.CheckLinTask4(&a.MatrixRank);
    if (task >= 5)
        checker.CheckLinTask5(&a.SolutionXYZ);
    if (task >= 6)
        CheckTask6(checker, a, faculty);
    if (task >= 7) {
        // The four constants are passed one by one, in row order X, Y, Z, U.
        auto& c = a.GeneralConstants;
        // Only the training window shows the general solution with its free variables.
        if (window == WindowKind::Training)
            checker.CheckLinTask7(&a.RankA, &a.RankAb, &a.ParticularSolution, &c[0], &c[1], &c[2], &c[3],
                                  a.GeneralFree, &a.GeneralCoefficients, typed);
        else
            checker.CheckLinTask7(&a.RankA, &a.RankAb, &a.ParticularSolution, &c[0], &c[1], &c[2], &c[3], typed);
    }
    if (task >= 8)
        checker.CheckLinTask8(&a.Eigenvalues, &a.Eigenvectors, &a.CharCoefs, typed);
    if (task >= 9)
        checker.CheckLinTask9(&a.MatrixA2, &a.MatrixAA2, &a.MatrixBA, &a.MatrixFA);
}

} // namespace practice
