/*
 * Checks the analytic geometry texts: the seven statements in Tab and List layouts, and the
 * formatters behind the data lines. PlaneEquation is checked under both zero-coefficient rules,
 * CanonicalEquation with signs and zeros, and ParametricEquation under three ParametricForm
 * settings. AnalitDataLines is checked for the labels and rules it picks per task. Expected texts
 * are literal; parametric ones go through Dots before comparison.
 */
#include "statements/AnalitStatements.h"
#include "tests/support/Dots.h"
#include <climits>
#include <gtest/gtest.h>

using namespace statements;

using Lines = std::vector<std::string>;

TEST(AnalitStatement, TextsInBothLayouts)
{
    const Lines tab[] = {
        {" Записать все виды уравнений плоскости P и найти расстояние", " от точки M до плоскости P"},
        {"Записать каноническое и параметрическое уравнения прямой:"},
        {"Найти точку пересечения прямой l и плоскости P:"},
        {"Написать уравнения плоскости P, проходящей через точку",
         "M и прямую l. Определить, принадлежит ли точка K плоскости P"},
        {"Найти проекцию точки M на плоскость P:"},
        {"Найти расстояние между прямыми l1 и l2:"},
        {"Найти расстояние от точки M до прямой l:"},
    };
    const Lines list[] = {
        {"№1. Записать все виды уравнений плоскости P и найти расстояние", " от точки M до плоскости P"},
        {"№2. Записать каноническое и параметрическое уравнения прямой:"},
        {"№3. Найти точку пересечения прямой l и плоскости P:"},
        {"№4. Написать уравнения плоскости P, проходящей через точку",
         "M и прямую l. Определить, принадлежит ли точка K плоскости P"},
        {"№5. Найти проекцию точки M на плоскость P:"},
        {"№6. Найти расстояние между прямыми l1 и l2:"},
        {"№7. Найти расстояние от точки M до прямой l:"},
    };
    // The List layout replaces the leading space of a statement's first line with "№n.";
    // continuation lines are identical in both layouts.
    for (int task = 1; task <= 7; ++task) {
        EXPECT_EQ(AnalitStatement(task, Layout::Tab), tab[task - 1]);
        EXPECT_EQ(AnalitStatement(task, Layout::List), list[task - 1]);
    }
}

TEST(AnalitLines, PlaneEquations)
{
    struct Case {
        PlaneCoeffs plane;
        ZeroCoefficients zeros;
        const char* text;
    };
    // Omit drops a zero term together with its letter, so {0, 12, -5, 26} gives "+12y-5z+26=0",
    // with no term left to absorb the sign. Write prints the zero with no sign right after the
    // previous term, as in "4x0y". Under either rule a zero constant is written as "0" glued to
    // the last term, "3z0=0", and a coefficient of ±1 loses its digit, so -1 becomes "-x".
    const Case cases[] = {
        {{-1, 2, -2, 3}, ZeroCoefficients::Omit, "-x+2y-2z+3=0"},
        {{1, 3, -3, 2}, ZeroCoefficients::Write, "x+3y-3z+2=0"},
        {{2, 7, 1, 1}, ZeroCoefficients::Write, "2x+7y+z+1=0"},
        {{1, -8, 4, -9}, ZeroCoefficients::Omit, "x-8y+4z-9=0"},
        {{2, -3, 1, 5}, ZeroCoefficients::Write, "2x-3y+z+5=0"},
        {{-1, 4, -7, -20}, ZeroCoefficients::Write, "-x+4y-7z-20=0"},
        {{3, -1, 1, -1}, ZeroCoefficients::Write, "3x-y+z-1=0"},
        // Task 1 leaves zero coefficients out, so the line may start with "+".
        {{4, 0, -3, 10}, ZeroCoefficients::Omit, "4x-3z+10=0"},
        {{0, 12, -5, 26}, ZeroCoefficients::Omit, "+12y-5z+26=0"},
        {{0, 3, -4, 5}, ZeroCoefficients::Omit, "+3y-4z+5=0"},
        {{0, 0, -1, 5}, ZeroCoefficients::Omit, "-z+5=0"},
        // Every other plane writes a zero coefficient without a sign; a zero constant reads 0=0.
        {{4, 0, 6, -3}, ZeroCoefficients::Write, "4x0y+6z-3=0"},
        {{0, 0, 3, 6}, ZeroCoefficients::Write, "0x0y+3z+6=0"},
        {{2, -5, 0, 1}, ZeroCoefficients::Write, "2x-5y0z+1=0"},
        {{2, -1, 3, 0}, ZeroCoefficients::Omit, "2x-y+3z0=0"},
        {{1, 2, 3, 0}, ZeroCoefficients::Write, "x+2y+3z0=0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaneEquation(c.plane, c.zeros), c.text);
}

TEST(AnalitLines, CanonicalEquations)
{
    struct Case {
        Vec3 point, direction;
        const char* text;
    };
    const Case cases[] = {
        {{7, 8, 2}, {8, -1, 5}, "(x-7)/8=(y-8)/-1=(z-2)/5"},
        {{-5, 10, -2}, {-10, -7, 3}, "(x+5)/-10=(y-10)/-7=(z+2)/3"},
        {{-4, 3, -7}, {8, -1, 5}, "(x+4)/8=(y-3)/-1=(z+7)/5"},
        {{0, -3, 10}, {1, 2, -4}, "(x+0)/1=(y+3)/2=(z-10)/-4"},
        {{INT_MIN, 0, 0}, {0, 0, 0}, "(x+2147483648)/0=(y+0)/0=(z+0)/0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanonicalEquation(c.point, c.direction), c.text);
}

TEST(AnalitLines, ParametricEquations)
{
    struct Case {
        const char* prefix;
        Vec3 point, direction;
        ParametricForm form;
        const char* text;
    };
    // The first ParametricForm flag writes a zero point coordinate ("x=0+t" under all, "x=+t"
    // under nonZero). The second joins the coefficient to t with "*".
    const ParametricForm all{true, false}, nonZero{false, false}, practice{true, true};
    const Case cases[] = {
        {"l: x=", {4, -6, -2}, {-3, 7, 6}, all, "l:·x=4-3t,··y=-6+7t,·z=-2+6t."},
        {"l: x=", {5, 6, 7}, {-1, 1, -2}, all, "l:·x=5-t,··y=6+t,·z=7-2t."},
        {"l: x=", {0, 1, 3}, {1, 4, 3}, all, "l:·x=0+t,··y=1+4t,·z=3+3t."},
        {"l: x=", {2, -3, 4}, {2, -1, 5}, nonZero, "l:·x=2+2t,··y=-3-t,·z=4+5t."},
        {"l: x=", {0, 1, 3}, {1, 4, 3}, nonZero, "l:·x=+t,··y=1+4t,·z=3+3t."},
        {"l: x=", {0, 0, 0}, {1, -1, -1}, nonZero, "l:·x=+t,··y=-t,·z=-t."},
        {"l1: x=", {1, 0, 2}, {1, -2, -1}, nonZero, "l1:·x=1+t,··y=-2t,·z=2-t."},
        {"l2: x=", {3, 1, 0}, {-2, 1, 4}, nonZero, "l2:·x=3-2t,··y=1+t,·z=+4t."},
        // A zero direction component is written as 0 right after the coordinate before it.
        {"l: x=", {6, 0, 2}, {0, 2, 1}, all, "l:·x=60t,··y=0+2t,·z=2+t."},
        {"l: x=", {2, 5, 0}, {3, 0, -2}, nonZero, "l:·x=2+3t,··y=50t,·z=-2t."},
        {"l: x=", {0, 0, 0}, {0, 0, 0}, nonZero, "l:·x=0t,··y=0t,·z=0t."},
        // The practice windows join a coefficient to t with "*".
        {"x=", {6, -3, 3}, {-5, -1, -6}, practice, "x=6-5*t,··y=-3-t,·z=3-6*t."},
        {"x=", {6, 0, 2}, {0, 2, 1}, practice, "x=60*t,··y=0+2*t,·z=2+t."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParametricEquation(c.prefix, c.point, c.direction, c.form), Dots(c.text));
}

TEST(AnalitDataLines, LabelsAndZeroRulesPerTask)
{
    AnalitTaskData d;
    d.task1 = {{0, 12, -5, 26}, {9, 0, 3}};
    d.task2 = {{4, 0, 6, -3}, {0, 0, 3, 6}};
    d.task3 = {{0, -3, 10}, {1, 2, 3, 0}, {1, 2, -4}};
    d.task4 = {{-3, -1, -2}, {0, 1, 3}, {1, 0, 3}, {2, -3, 5}};
    d.task5 = {{0, 4, -9}, {2, -5, 0, 1}};
    d.task6 = {{1, 0, 2}, {1, -2, -1}, {3, 1, 0}, {-2, 1, 4}};
    d.task7 = {{1, -2, 3}, {2, 5, 0}, {3, 0, -2}};

    // Tasks 1, 3 and 5 label planes "P: ", and task 1 omits zero coefficients while the others
    // write them; task 2's two planes carry no label. Task 4 writes zero point coordinates
    // ("x=0+t", then "y=10t" from point 1 and direction 0). Tasks 6 and 7 drop them ("y=-2t").
    EXPECT_EQ(AnalitDataLines(1, d), (Lines{"P: +12y-5z+26=0", "M(9,0,3)"}));
    EXPECT_EQ(AnalitDataLines(2, d), (Lines{"4x0y+6z-3=0", "0x0y+3z+6=0"}));
    EXPECT_EQ(AnalitDataLines(3, d), (Lines{"l: (x+0)/1=(y+3)/2=(z-10)/-4", "P: x+2y+3z0=0"}));
    EXPECT_EQ(AnalitDataLines(4, d), (Lines{Dots("l:·x=0+t,··y=10t,·z=3+3t."), "M(-3,-1,-2)", "K(2,-3,5)"}));
    EXPECT_EQ(AnalitDataLines(5, d), (Lines{"M(0,4,-9)", "P: 2x-5y0z+1=0"}));
    EXPECT_EQ(AnalitDataLines(6, d),
              (Lines{Dots("l1:·x=1+t,··y=-2t,·z=2-t."), Dots("l2:·x=3-2t,··y=1+t,·z=+4t.")}));
    EXPECT_EQ(AnalitDataLines(7, d), (Lines{"M(1,-2,3)", Dots("l:·x=2+3t,··y=50t,·z=-2t.")}));
}
