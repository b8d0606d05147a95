/*
 * Tests the wording of the linear-algebra task statements and the data rows printed under them.
 * LinStatement gives each task's text for the tab and the numbered list layouts. LinDataLines
 * turns a LinTaskData into matrix rows, equations or a polynomial line, and task 3's labels move
 * with layout and faculty. EquationTerms, PolynomialLine and LinTask3Rows are also called directly
 * with their own inputs. Expected padding is written with · through Dots.
 */
#include "tests/support/Dots.h"
#include "statements/LinStatements.h"
#include <gtest/gtest.h>

using namespace statements;

namespace {

// k35 is the indent in front of the middle row of task 3 in the tab layout, and k40 the indent in
// front of its top and bottom rows.
const std::string k35 = std::string(35, ' ');
const std::string k40 = std::string(40, ' ');

} // namespace

TEST(LinStatement, TextsInBothLayouts)
{
    // Each case pairs a task and faculty with the expected tab text and list text.
    struct Case {
        int task;
        std::int32_t faculty;
        const char* tab;
        const char* list;
    };
    // Only task 3's wording depends on the faculty: 10 gives AX=C, while 3 and 4 give AXB=C. Only
    // task 1's tab text starts with a blank, and the list form drops it after "№1. ". Task 9 ends
    // in "если " because the polynomial line follows it.
    const Case cases[] = {
        {1, 3, " Доказать det(AB)=det(BA)=detA*detB", "№1. Доказать det(AB)=det(BA)=detA*detB"},
        {2, 3, "Вычислить  определитель.", "№2. Вычислить  определитель."},
        {3, 10, "Решить матричное уравнение AX=C", "№3. Решить матричное уравнение AX=C"},
        {3, 4, "Решить матричное уравнение AXB=C", "№3. Решить матричное уравнение AXB=C"},
        {3, 3, "Решить матричное уравнение AXB=C", "№3. Решить матричное уравнение AXB=C"},
        {4, 10, "Вычислить ранг матрицы A", "№4. Вычислить ранг матрицы A"},
        {5, 3, "Решить систему уравнений", "№5. Решить систему уравнений"},
        {6, 10, "Записать фундаментальную систему решений", "№6. Записать фундаментальную систему решений"},
        {7, 3, "Решить систему уравнений", "№7. Решить систему уравнений"},
        {8, 3, "Найти собственные вектора и собственные значения матрицы",
         "№8. Найти собственные вектора и собственные значения матрицы"},
        {9, 3, "Найти f(A), если ", "№9. Найти f(A), если "},
    };
    // Both layouts use TabChange here, and the task number is streamed so that a failing case
    // names itself.
    for (const Case& c : cases) {
        EXPECT_EQ(LinStatement(c.task, c.faculty, Layout::Tab, Occasion::TabChange), c.tab) << c.task;
        EXPECT_EQ(LinStatement(c.task, c.faculty, Layout::List, Occasion::TabChange), c.list) << c.task;
    }
}

TEST(LinStatement, TaskNineInItsTabDependsOnTheOccasion)
{
    // Only the tab text of task 9 on Activation loses ", если ". The list text keeps it.
    EXPECT_EQ(LinStatement(9, 3, Layout::Tab, Occasion::Activation), "Найти f(A)");
    EXPECT_EQ(LinStatement(9, 3, Layout::Tab, Occasion::TabChange), "Найти f(A), если ");
    EXPECT_EQ(LinStatement(9, 3, Layout::List, Occasion::Activation), "№9. Найти f(A), если ");
    // Tasks 1 to 8 give the same tab text on either occasion.
    for (int task = 1; task <= 8; ++task)
        EXPECT_EQ(LinStatement(task, 3, Layout::Tab, Occasion::Activation),
                  LinStatement(task, 3, Layout::Tab, Occasion::TabChange));
}

TEST(LinDataLines, MatrixRowsOfTasksOneTwoFourAndEight)
{
    LinTaskData d;
    // Rows left at zero check that zeros are printed as entries.
    d.task1.A = {{{7, 7, 7}, {3, 4, -5}, {0, 0, 0}}};
    d.task1.B = {{{-1, 10, 0}, {4, 0, -2}, {0, 0, 0}}};
    d.task2.M = {{{1, -2, 0, 5}, {10, -10, 9, -9}, {100, -100, 0, 0}, {0, 0, 0, 0}}};
    // Task 4 rows are filled out of order, and the rows that are not set keep their default
    // values.
    d.task4.M[2] = {0, 1, 2, -1, 7};
    d.task4.M[0] = {10, -10, 9, -9, 99};
    d.task8.A = {{{-3, -2, 2}, {-10, 7, 2}, {0, 0, 0}}};

    const auto task1 = LinDataLines(1, 3, Layout::Tab, d);
    // The size is asserted before indexing, so a short result fails here instead of reading past
    // the end.
    ASSERT_EQ(task1.size(), 3u);
    EXPECT_EQ(task1[0], Dots("·······7··7··7···········-1··10··0·"));
    EXPECT_EQ(task1[1], Dots("·A=·3··4·-5······B=·4··0·-2·"));
    EXPECT_EQ(task1[2], Dots("·······0··0··0············0··0··0·"));

    const auto task2 = LinDataLines(2, 3, Layout::Tab, d);
    // Task 2 returns four rows and only three are compared. Each entry is padded like FourColumn
    // after one leading blank, so 100 and -100 in the third row take five characters and push that
    // row past the others.
    ASSERT_EQ(task2.size(), 4u);
    EXPECT_EQ(task2[0], Dots("····1··-2···0···5"));
    EXPECT_EQ(task2[1], Dots("···10·-10···9··-9"));
    EXPECT_EQ(task2[2], Dots("···100·-100···0···0"));

    const auto task4 = LinDataLines(4, 3, Layout::Tab, d);
    ASSERT_EQ(task4.size(), 5u);
    EXPECT_EQ(task4[0], Dots("·········10··-10·····9····-9···99"));
    // The A= label is carried on the middle of the five rows, in place of the blanks that start
    // the other rows.
    EXPECT_EQ(task4[2], Dots("·A=·····0·····1·····2····-1·····7"));

    // Task 8 in the list layout keeps two trailing blanks after the last column.
    const auto task8 = LinDataLines(8, 3, Layout::List, d);
    ASSERT_EQ(task8.size(), 3u);
    EXPECT_EQ(task8[0], Dots("········-3····-2·····2··"));
    EXPECT_EQ(task8[1], Dots("·A=·-10·····7·····2··"));
}

TEST(LinDataLines, TaskThreeRowLabelsByLayoutAndFaculty)
{
    LinTaskData d;
    d.task3.A = {{{1, 1, 1}, {3, 4, -5}, {-2, 1, 2}}};
    d.task3.B = {{{0, 0, 0}, {1, -2, 0}, {3, -2, 2}}};
    d.task3.C = {{{5, 0, -3}, {-15, 7, 20}, {11, -6, 4}}};

    // In the tab layout with faculty 3, the middle row starts at k35 and the outer rows start at
    // k40.
    const auto tab = LinDataLines(3, 3, Layout::Tab, d);
    ASSERT_EQ(tab.size(), 3u);
    EXPECT_EQ(tab[1], k35 + Dots("A=··3··4·-5···B=··1·-2··0···C=·-15·····7····20··"));
    EXPECT_EQ(tab[0], k40 + Dots("··1··1··1··········0··0··0···········5·····0····-3··"));
    EXPECT_EQ(tab[2], k40 + Dots("·-2··1··2··········3·-2··2··········11····-6·····4··"));

    // In the list layout there is no indent, and the middle row starts with a blank before A=.
    const auto list = LinDataLines(3, 4, Layout::List, d);
    EXPECT_EQ(list[1], Dots("·A=··3··4·-5···B=··1·-2··0···C=·-15·····7····20··"));
    EXPECT_EQ(list[0], Dots("········1··1··1··········0··0··0···········5·····0····-3··"));

    // Faculty 10 has no B: the label of C follows A's last entry directly.
    const auto ax = LinDataLines(3, kFacultyAX, Layout::List, d);
    EXPECT_EQ(ax[1], Dots("·A=··3··4·-5···C=·-15·····7····20··"));
    EXPECT_EQ(ax[2], Dots("·······-2··1··2··········11····-6·····4··"));
    // Every row ends with two blanks after C's last column, even without B.
    for (const std::string& line : ax)
        EXPECT_TRUE(line.ends_with("  ")) << line;
}

TEST(LinDataLines, TaskThreeRowsWithTheSettingsWindowsExampleWidths)
{
    // The rows are built directly with hand-set labels that replace the 35 and 40 blank indents
    // with 52 and 57.
    const Mat3 A = {{{1, 1, 1}, {3, 4, -5}, {1, 1, 1}}};
    const Mat3 B = {{{1, 1, 1}, {1, -2, 0}, {1, 1, 1}}};
    const Mat3 C = {{{5, 0, -3}, {-15, 7, 20}, {10, 9, -1}}};
    LinTask3Labels labels;
    labels.aMiddle = std::string(52, ' ') + "A=";
    labels.aOther = std::string(57, ' ');
    labels.cMiddle = "    C=";
    labels.widenSmallCAfterFirstColumn = true;
    // Compared with LinDataLines' layout, cMiddle adds one blank before C=. With
    // widenSmallCAfterFirstColumn, C's second-column entries 7, 0 and 9 each gain one blank, while
    // -3, 20 and -1 keep their width.
    const auto rows = LinTask3Rows(A, B, C, true, labels);
    EXPECT_EQ(rows[1], std::string(52, ' ') + Dots("A=··3··4·-5···B=··1·-2··0····C=·-15······7····20··"));
    EXPECT_EQ(rows[0], std::string(57, ' ') + Dots("··1··1··1··········1··1··1········") + Dots("···5······0····-3··"));
    EXPECT_EQ(rows[2], std::string(57, ' ') + Dots("··1··1··1··········1··1··1········") + Dots("··10······9····-1··"));
}

TEST(LinDataLines, EquationTermsIncludingZeroAndUnitCoefficients)
{
    struct Case {
        std::vector<std::int32_t> coefficients;
        const char* terms;
    };
    // Zero coefficients are skipped, and 1 or -1 prints as the bare sign and variable. Only a term
    // for the first variable drops its plus sign: {0,3,-1} gives "+3y-z". An all-zero row gives an
    // empty string.
    const Case cases[] = {
        {{2, -1, 0}, "2x-y"},          {{0, 3, -1}, "+3y-z"},           {{0, 0, 0}, ""},
        {{1, 1, 1}, "x+y+z"},          {{-1, -2, 1}, "-x-2y+z"},        {{1, -2, 3, 0, -1}, "x-2y+3z-v"},
        {{0, 0, 0, 0, 5}, "+5v"},      {{2, -1, 0, 3}, "2x-y+3u"},      {{-12, 0, 15}, "-12x+15z"},
    };
    // Coefficients map to variables by position, up to five unknowns.
    const std::string variables = "xyzuv";
    for (const Case& c : cases)
        EXPECT_EQ(EquationTerms(c.coefficients, variables), c.terms);

    LinTaskData d;
    d.task5.A = {{{2, -1, 0}, {0, 3, -1}, {0, 0, 0}}};
    d.task5.b = {7, 4, -4};
    // Task 5 appends "=" and the right-hand side to each row, so the all-zero third row becomes
    // "=-4".
    EXPECT_EQ(LinDataLines(5, 3, Layout::Tab, d), (std::vector<std::string>{"2x-y=7", "+3y-z=4", "=-4"}));

    d.task6.M = {{{1, -2, 3, 0, -1}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}}};
    // Task 6 equations all equal zero. Faculty kFacultyAX keeps only two of the three equations.
    EXPECT_EQ(LinDataLines(6, 3, Layout::List, d), (std::vector<std::string>{"x-2y+3z-v=0", "+y=0", "=0"}));
    EXPECT_EQ(LinDataLines(6, kFacultyAX, Layout::List, d), (std::vector<std::string>{"x-2y+3z-v=0", "+y=0"}));

    d.task7.A = {{{2, -1, 0, 3}, {1, 1, 1, 1}, {0, -1, 0, 0}, {0, 2, 0, -1}}};
    d.task7.b = {3, 0, -2, 10};
    // Task 7 uses four unknowns x, y, z and u.
    EXPECT_EQ(LinDataLines(7, 3, Layout::Tab, d),
              (std::vector<std::string>{"2x-y+3u=3", "x+y+z+u=0", "-y=-2", "+2y-u=10"}));
}

TEST(LinDataLines, PolynomialTerms)
{
    struct Case {
        Vec3 coef;
        const char* line;
    };
    // The line is f(x)= followed by the x², x and constant terms. A coefficient of 1 or -1 on x²
    // or x prints as its sign alone, while the constant is always printed.
    const Case cases[] = {
        {{2, 1, -3}, "·f(x)=2x^2+x-3"},  {{-1, -3, 5}, "·f(x)=-x^2-3x+5"}, {{1, -1, 4}, "·f(x)=x^2-x+4"},
        {{3, 2, -4}, "·f(x)=3x^2+2x-4"}, {{-2, -1, 1}, "·f(x)=-2x^2-x+1"},
        // The generator never draws a zero; the rules then give the bare digit.
        {{0, 0, 0}, "·f(x)=0x^20x0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PolynomialLine(c.coef), Dots(c.line));

    LinTaskData d;
    d.task9.coef = {-1, -1, 4};
    d.task9.A = {{{-1, -1, -4}, {-1, -4, 2}, {2, 3, -1}}};
    // Task 9 prints the polynomial line and then A's three rows, with A= on the middle row.
    EXPECT_EQ(LinDataLines(9, 3, Layout::Tab, d),
              (std::vector<std::string>{Dots("·f(x)=-x^2-x+4"), Dots("········-1····-1····-4··"),
                                        Dots("·A=··-1····-4·····2··"), Dots("·········2·····3····-1··")}));
}
