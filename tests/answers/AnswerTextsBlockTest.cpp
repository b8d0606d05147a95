/*
 * Checks the answer blocks against known variants. It covers the expected lines of each Topic, and
 * that the faculty changes only linear algebra. It checks that the generator ends where a direct
 * run of the solvers ends, and that a task alone gets the same lines as within a longer block. It
 * also checks that WriteAnswerBlock appends to lines and fills data for unselected tasks. Block
 * wraps WriteAnswerBlock and keeps only the line texts.
 */
#include "answers/AnswerTexts.h"
#include "ui/Convert.h"
#include "engine/Lin_al_otv.h"
#include "engine/Rng.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace answers;

namespace {

constexpr std::int32_t kVariant = -1454515973; // 2002, faculty 3, course 2, group 5, list number 7

// Sets the decimal separator for the scope of a test and restores the previous one on destruction,
// so decimal text compares the same whatever separator was set before.
struct SeparatorGuard {
    explicit SeparatorGuard(char separator) : saved(ui::DecimalSeparator()) { ui::SetDecimalSeparator(separator); }
    ~SeparatorGuard() { ui::SetDecimalSeparator(saved); }
    char saved;
};

// All nine ticks set; this is Block's default selection.
TaskSelection AllTasks()
{
    TaskSelection all;
    all.fill(true);
    return all;
}

// Ticks tasks from to to inclusive. When from is greater than to, as in Tasks(1, 0), the selection
// is empty.
TaskSelection Tasks(int from, int to)
{
    TaskSelection some{};
    for (int k = from; k <= to; ++k)
        some[static_cast<std::size_t>(k - 1)] = true;
    return some;
}

// Uses a fresh AnswerData and empty lines on each call, so results never depend on earlier calls;
// each line's alignment is dropped.
std::vector<std::string> Block(int topic, std::int32_t seed, std::int32_t faculty, QuotientForm form,
    const TaskSelection& selection = AllTasks())
{
    AnswerData data;
    ui::TextLines lines;
    WriteAnswerBlock(topic, seed, faculty, selection, form, data, lines);
    std::vector<std::string> texts;
    for (const ui::TextLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

} // namespace

// Each case pins the full text of one Topic for one seed, faculty and quotient form. Seed 27
// reaches the answer with B, C and D on one line, and seed 305 reaches the parallel planes.
TEST(AnswerTextsBlock, StudentsOfTheKnownVariants)
{
    // The decimal cases expect '.', so the separator is fixed before any block is built.
    const SeparatorGuard dot('.');
    const struct {
        const char* name;
        int topic;
        std::int32_t seed, faculty;
        QuotientForm form;
        std::vector<std::string> lines;
    } cases[] = {
        {"linear algebra", 0, kVariant, 3, QuotientForm::Fraction,
            {"№1. detA=6  detB=5  det(AB)=30",
             "№2. detA=-663",
             "№3.        -2    -3     1  ",
             "         X=  -2    -3     3  ",
             "               -4    -2     0  ",
             "№4. rgA=3",
             "№5. x=2  y=5  z=5",
             "№6.        41    17    12  ",
             "               -32   -13   -10  ",
             "         A=    1      0      0  ",
             "                  0      1      0  ",
             "                  0      0      1  ",
             "№7. x=2 y=1 z=-2 u=3",
             "№8.",
             // Columns (1, 1, 3), (2, 1, 7), (2, 11, 12): the exact eigenvectors of 1, 3, -2.
             "                              1   2   2 ",
             "        сз1=3  св1=  1   1  11 ",
             "                              3   7  12 ",
             "№9.           11     8    -2  ",
             "          f(A)=  -8   -15     4  ",
             "                    5    14     6  "}},
        {"vector algebra, decimal", 1, kVariant, 3, QuotientForm::Decimal,
            {"№1. cosy=-0.87179", "№2. Проекция a на b=7.07692", "№3. орт=0.80000 ; 0.00000 ; 0.60000 . ",
             "№4. h=1.00000", "№5. h=0.33333"}},
        {"vector algebra, fractions", 1, kVariant, 3, QuotientForm::Fraction,
            {"№1. cosy=-34/39", "№2. Проекция a на b=92/13", "№3. орт=2792/3490;0/3490;2094/3490",
             "№4. h=11/11", "№5. h=8000/24000"}},
        {"vector algebra of seed 0, decimal", 1, 0, 3, QuotientForm::Decimal,
            {"№1. cosy=-0.29371", "№2. Проекция a на b=1.95455", "№3. орт=0.28571 ; 0.85714 ; -0.42857 . ",
             "№4. h=2.00000", "№5. h=1.33333"}},
        {"vector algebra of seed 0, fractions", 1, 0, 3, QuotientForm::Fraction,
            {"№1. cosy=-42/143", "№2. Проекция a на b=43/22", "№3. орт=314/1099;942/1099;-471/1099",
             "№4. h=22/11", "№5. h=24/18"}},
        {"flat pyramid, decimal", 1, 27, 3, QuotientForm::Decimal,
            {"№1. cosy=0.21481", "№2. Проекция a на b=-3.59091", "№3. орт=0.13333 ; -0.93333 ; 0.33333 . ",
             "№4. h=2.00000", "№5. точки B, C, D лежат на одной прямой, высоты нет"}},
        {"flat pyramid, fractions", 1, 27, 3, QuotientForm::Fraction,
            {"№1. cosy=29/135", "№2. Проекция a на b=-79/22", "№3. орт=1098/8235;-7686/8235;2745/8235",
             "№4. h=30/15", "№5. точки B, C, D лежат на одной прямой, высоты нет"}},
        {"analytic geometry", 2, kVariant, 3, QuotientForm::Fraction,
            {"№1. d=4", "№2. x=-11+24t", "         y=3-7t", "         z=+t", "№3. M(39,4,22)",
             "№4. 30x+42y-34z+64=0", "         точка не принадлежит", "№5. Mпр(34,-37,56)",
             "№6. d=2.47037243843079", "№7. d=4"}},
        {"parallel planes", 2, 305, 3, QuotientForm::Fraction,
            {"№1. d=63", "№2. плоскости параллельны, прямой пересечения нет", "№3. M(9,11,14)",
             "№4. -20x-6y-48z+82=0", "         точка не принадлежит", "№5. Mпр(-19,-31,-3)",
             "№6. d=0.850349545478821", "№7. d=1"}},
    };
    // SCOPED_TRACE names the failing case, since all cases share one EXPECT_EQ.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Block(c.topic, c.seed, c.faculty, c.form), c.lines);
    }
}

TEST(AnswerTextsBlock, LineOfPlanesThroughAFractionalPoint)
{
    // The line of seed 6 has no whole point on the coordinate planes; (2/3, 0, -1) lies on both planes.
    const std::vector<std::string> lines = Block(2, 6, 3, QuotientForm::Fraction, Tasks(2, 2));
    EXPECT_EQ(lines, (std::vector<std::string>{"№2. x=2/3+13t", "         y=+6t", "         z=-1-21t"}));
}

// For faculties 3, 4 and 10, an empty selection must still run every linear algebra solver in
// order. It must leave data and the generator state as a direct chain of the same solver calls
// leaves them.
TEST(AnswerTextsBlock, FacultyChoosesTheLinearAlgebraVariants)
{
    for (std::int32_t faculty : {3, 4, 10}) {
        SCOPED_TRACE(faculty);
        AnswerData data;
        ui::TextLines lines;
        // TaskSelection{} ticks nothing, so no lines are written, but data is still filled.
        WriteAnswerBlock(0, kVariant, faculty, TaskSelection{}, QuotientForm::Fraction, data, lines);
        EXPECT_TRUE(lines.empty()) << "nothing selected, nothing written";
        // Read before the reseed below, which replaces the state.
        const std::uint32_t stateAfterBlock = rnd::state();

        // The same chain through the engine directly.
        const LinSolver solver;
        // Reseeding with the same variant starts the direct chain from the block's starting point.
        rnd::srand(static_cast<std::uint32_t>(kVariant));
        std::int32_t d1 = 0, d2 = 0, d3 = 0;
        solver.SolveLinTask1(&d1, &d2, &d3);
        // d1 to d4 are scratch outputs reused across calls; only X, F, V and F9 are compared.
        solver.SolveLinTask2(&d1);
        Mat3 X{};
        if (faculty == 4)
            solver.SolveLinTask3DetB1(&X);
        else if (faculty == 10)
            solver.SolveLinTask3AX(&X);
        else
            solver.SolveLinTask3(&X);
        solver.SolveLinTask4(&d1);
        solver.SolveLinTask5(&d1, &d2, &d3);
        Mat5x3 F{};
        if (faculty == 10)
            solver.SolveLinTask6TwoRows(&F);
        else
            solver.SolveLinTask6(&F);
        std::int32_t d4 = 0;
        solver.SolveLinTask7(&d1, &d2, &d3, &d4);
        Vec3 lambda{};
        Mat3 V{}, F9{};
        solver.SolveLinTask8(&lambda, &V);
        solver.SolveLinTask9(&F9);

        EXPECT_EQ(data.lin3.X, X);
        EXPECT_EQ(data.lin6.F, F);
        EXPECT_EQ(data.lin8.V, V);
        EXPECT_EQ(data.lin9.F, F9);
        // Equal states show that the block leaves the generator exactly where this chain leaves
        // it.
        EXPECT_EQ(stateAfterBlock, rnd::state()) << "the block leaves the generator where the last solver does";
    }
    // Faculty 4 changes the linear algebra answers, while faculty 10 leaves vector algebra and
    // analytic geometry as faculty 3 has them.
    EXPECT_NE(Block(0, kVariant, 4, QuotientForm::Fraction), Block(0, kVariant, 3, QuotientForm::Fraction));
    EXPECT_EQ(Block(1, kVariant, 10, QuotientForm::Fraction), Block(1, kVariant, 3, QuotientForm::Fraction));
    EXPECT_EQ(Block(2, kVariant, 10, QuotientForm::Fraction), Block(2, kVariant, 3, QuotientForm::Fraction));
}

// Every solver runs whether or not its task is selected, so a task alone gets the
// numbers it gets among all the others.
TEST(AnswerTextsBlock, ASingleTaskGetsTheNumbersOfTheWholeBlock)
{
    for (int topic : {0, 1, 2}) {
        for (int task = 1; task <= TaskCount(topic); ++task) {
            SCOPED_TRACE(testing::Message() << "topic " << topic << " task " << task);
            // before holds the lines of tasks 1 to task - 1, none when task is 1. Erasing that
            // many lines from upTo leaves just this task's lines as they appear inside a longer
            // block.
            const auto before = Block(topic, kVariant, 10, QuotientForm::Decimal, Tasks(1, task - 1));
            auto upTo = Block(topic, kVariant, 10, QuotientForm::Decimal, Tasks(1, task));
            upTo.erase(upTo.begin(), upTo.begin() + static_cast<std::ptrdiff_t>(before.size()));
            // alone must match that slice and must not be empty, so an empty output cannot pass by
            // matching an empty slice.
            const auto alone = Block(topic, kVariant, 10, QuotientForm::Decimal, Tasks(task, task));
            EXPECT_FALSE(alone.empty());
            EXPECT_EQ(alone, upTo);
        }
    }
}

// WriteAnswerBlock appends to lines without clearing them, and a block writes only its own Topic's
// fields of data.
TEST(AnswerTextsBlock, AppendsWithoutClearingAndKeepsOtherTopicsFields)
{
    AnswerData data;
    ui::TextLines lines{{"Вариант  03-205 №7  2002г."}};
    WriteAnswerBlock(1, kVariant, 3, Tasks(4, 4), QuotientForm::Fraction, data, lines);
    // Analytic geometry with nothing ticked adds no lines but still solves into data.analit7.
    WriteAnswerBlock(2, kVariant, 3, TaskSelection{}, QuotientForm::Fraction, data, lines);
    WriteAnswerBlock(1, kVariant, 3, Tasks(4, 4), QuotientForm::Fraction, data, lines);
    EXPECT_EQ(lines, (ui::TextLines{{"Вариант  03-205 №7  2002г."}, {"№4. h=11/11"}, {"№4. h=11/11"}}));
    // Vector task 3 was not selected, yet its solver ran on the way to task 4.
    EXPECT_EQ(data.vekt3.c, (Vec3{2792, 0, 2094})) << "unselected tasks are still solved";
    EXPECT_EQ(data.analit7.d, 4);
    // No linear algebra block was written, so lin1.detA keeps the 0 that AnswerData started with.
    EXPECT_EQ(data.lin1.detA, 0) << "linear algebra never ran";
}
