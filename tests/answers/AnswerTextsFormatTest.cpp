/*
 * Checks how answer lines are formatted. It covers the padding of matrix entries in each layout,
 * the lines each task of topics 0, 1 and 2 produces through AppendTaskLines, and quotients written
 * as raw fractions or as decimals with five places. The helpers collect only the text of each
 * line, and each line must also be left aligned. SeparatorGuard sets the process-wide decimal
 * separator for one scope, because decimal output depends on it, and puts the earlier value back
 * when the scope ends.
 */
#include "answers/AnswerTexts.h"
#include "ui/Convert.h"
#include "ui/Error.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace answers;

namespace {

// saved is read before the body installs the new separator. When guards are nested, as at the end
// of DecimalQuotientsHaveFiveDecimals, they are destroyed in reverse order: the comma guard first
// restores '.', and then the dot guard restores the separator that was in place before the test.
struct SeparatorGuard {
    explicit SeparatorGuard(char separator) : saved(ui::DecimalSeparator()) { ui::SetDecimalSeparator(separator); }
    ~SeparatorGuard() { ui::SetDecimalSeparator(saved); }
    char saved;
};

// Expected lines are built from blank runs like this one so that each column's padding is spelled
// out piece by piece.
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

std::vector<std::string> Texts(const ui::TextLines& lines)
{
    std::vector<std::string> texts;
    for (const ui::TextLine& line : lines) {
        // The check is non-fatal, so every text is still collected. Streaming the line text names
        // the line that failed.
        EXPECT_EQ(line.alignment, ui::Alignment::Left) << line.text;
        texts.push_back(line.text);
    }
    return texts;
}

// The default is Fraction because the matrix and one-line tasks do not depend on the quotient
// form.
std::vector<std::string> LinesOf(int topic, int task, const AnswerData& data, QuotientForm form = QuotientForm::Fraction)
{
    ui::TextLines lines;
    AppendTaskLines(topic, task, form, data, lines);
    return Texts(lines);
}

} // namespace

TEST(AnswerTextsFormat, MatrixEntriesTakeTheirLayoutsLeadingBlanks)
{
    const struct {
        MatrixLayout layout;
        std::int32_t entry;
        const char* text;
    } cases[] = {
        {MatrixLayout::Solution, 10, "  10  "},   {MatrixLayout::Solution, -10, " -10  "},
        {MatrixLayout::Solution, 9, "   9  "},    {MatrixLayout::Solution, 0, "   0  "},
        {MatrixLayout::Solution, -1, "  -1  "},   {MatrixLayout::Solution, -9, "  -9  "},
        {MatrixLayout::Fundamental, 10, "  10  "}, {MatrixLayout::Fundamental, -10, " -10  "},
        {MatrixLayout::Fundamental, 9, "    9  "}, {MatrixLayout::Fundamental, 0, "    0  "},
        {MatrixLayout::Fundamental, -1, "  -1  "}, {MatrixLayout::Fundamental, -9, "  -9  "},
        {MatrixLayout::Eigen, 10, " 10 "},        {MatrixLayout::Eigen, -10, "-10 "},
        {MatrixLayout::Eigen, 9, "  9 "},         {MatrixLayout::Eigen, 0, "  0 "},
        {MatrixLayout::Eigen, -1, " -1 "},        {MatrixLayout::Eigen, -9, " -9 "},
        {MatrixLayout::Solution, -2147483647 - 1, " -2147483648  "},
    };
    for (const auto& c : cases) {
        // A row of one entry, so the result is that entry's padded text alone.
        const std::int32_t row[] = {c.entry};
        EXPECT_EQ(MatrixRowEntries(row, c.layout), c.text) << c.entry;
    }
}

TEST(AnswerTextsFormat, LinearAlgebraMatrixRowsCarryTheirPrefixes)
{
    AnswerData data;
    data.lin3.X = {{{1, -2, 10}, {0, 0, 0}, {0, 0, 0}}};
    data.lin6.F = {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
    data.lin8.lambda = {7, 3, -5};
    data.lin8.V = {{{0, 0, 0}, {2, -1, 1}, {1, 1, 1}}};
    data.lin9.F = {{{5, 5, 5}, {5, 5, 5}, {5, 5, 5}}};

    // These are three Solution-layout zeros and three Fundamental-layout zeros, matching the rows
    // of tasks 3 and 6 above.
    const std::string zeros3 = "   0     0     0  ";
    const std::string zeros6 = "    0      0      0  ";
    const std::string fives = "   5     5     5  ";
    // Task 3 puts "X=" on the second of its three rows. The first row starts with the task label,
    // and its entries are 1, -2 and 10 padded as Solution entries.
    EXPECT_EQ(LinesOf(0, 3, data), (std::vector<std::string>{
        "№3." + Blanks(6) + Blanks(3) + "1" + Blanks(2) + Blanks(2) + "-2" + Blanks(2) + Blanks(2) + "10" + Blanks(2),
        Blanks(9) + "X=" + zeros3, Blanks(13) + zeros3}));
    // Task 6 prints five rows, and "A=" sits on the middle one.
    EXPECT_EQ(LinesOf(0, 6, data), (std::vector<std::string>{"№6." + Blanks(6) + zeros6, Blanks(14) + zeros6,
        Blanks(9) + "A=" + zeros6, Blanks(14) + zeros6, Blanks(14) + zeros6}));
    // Only the middle eigenvalue is labelled.
    EXPECT_EQ(LinesOf(0, 8, data), (std::vector<std::string>{"№8.", Blanks(28) + "  0   0   0 ",
        Blanks(8) + "сз1=3" + Blanks(2) + "св1=" + Blanks(2) + "2" + Blanks(1) + Blanks(1) + "-1" + Blanks(1)
            + Blanks(2) + "1" + Blanks(1),
        Blanks(28) + "  1   1   1 "}));
    // "f(A)=" labels the middle of task 9's three rows.
    EXPECT_EQ(LinesOf(0, 9, data), (std::vector<std::string>{
        "№9." + Blanks(9) + fives, Blanks(10) + "f(A)=" + fives, Blanks(17) + fives}));
}

TEST(AnswerTextsFormat, LinearAlgebraOneLineTasks)
{
    AnswerData data;
    data.lin1 = {-6, 5, -30};
    data.lin2.det = -663;
    data.lin4.rank = 2;
    data.lin5 = {2, -5, 0};
    data.lin7 = {2, 1, -2, 3};
    EXPECT_EQ(LinesOf(0, 1, data), (std::vector<std::string>{"№1. detA=-6  detB=5  det(AB)=-30"}));
    // The name of task 1's product is an argument here, while AppendTaskLines writes "det(AB)".
    EXPECT_EQ(LinTask1Line(data.lin1, "det(A*B)"), "№1. detA=-6  detB=5  det(A*B)=-30");
    EXPECT_EQ(LinesOf(0, 2, data), (std::vector<std::string>{"№2. detA=-663"}));
    EXPECT_EQ(LinesOf(0, 4, data), (std::vector<std::string>{"№4. rgA=2"}));
    EXPECT_EQ(LinesOf(0, 5, data), (std::vector<std::string>{"№5. x=2  y=-5  z=0"}));
    // Task 7 separates its unknowns with one blank, whereas task 5 uses two.
    EXPECT_EQ(LinesOf(0, 7, data), (std::vector<std::string>{"№7. x=2 y=1 z=-2 u=3"}));
}

TEST(AnswerTextsFormat, DecimalQuotientsHaveFiveDecimals)
{
    const SeparatorGuard dot('.');
    // The cases trace the rounding. For 1/64 = 0.015625 the exact tie becomes 0.01563. For
    // 1234567891/10000000 = 123.4567891, seven significant digits give 123.4568, which is then
    // padded to five decimals as 123.45680. For -12345678/10000 = -1234.5678, the same rule gives
    // -1234.56800.
    const struct {
        std::int32_t num, den;
        const char* text;
    } cases[] = {
        {11, 13, "0.84615"}, {-3, 7, "-0.42857"}, {40, 3, "13.33333"}, {11, 11, "1.00000"}, {0, 5, "0.00000"},
        {-42, 143, "-0.29371"}, {1, 64, "0.01563"},    // an exact tie rounds away from zero
        {1234567891, 10000000, "123.45680"},             // seven significant digits at most
        {-12345678, 10000, "-1234.56800"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuotientText(c.num, c.den, QuotientForm::Decimal), c.text) << c.num << "/" << c.den;
        // The fraction form is the numerator and denominator written as they are, with no
        // reduction (11/11 stays 11/11), and it is the same under any separator.
        EXPECT_EQ(QuotientText(c.num, c.den, QuotientForm::Fraction), std::to_string(c.num) + "/" + std::to_string(c.den));
    }
    // This guard is created while the dot guard is still alive, so only the last check runs with a
    // comma.
    const SeparatorGuard comma(',');
    EXPECT_EQ(QuotientText(-3, 7, QuotientForm::Decimal), "-0,42857");
}

TEST(AnswerTextsFormat, DecimalQuotientOverZeroRaisesThePlatformFault)
{
    // The lambda returns the message of the ui::Error thrown by the decimal form, or "no error" if
    // nothing was thrown.
    const auto messageOf = [](std::int32_t num) {
        try {
            QuotientText(num, 0, QuotientForm::Decimal);
        } catch (const ui::Error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // A nonzero numerator over zero and 0/0 raise different messages.
    EXPECT_EQ(messageOf(5), "Floating point division by zero");
    EXPECT_EQ(messageOf(0), "Invalid floating point operation");
    // The fraction form never divides, so a zero denominator just prints as "5/0".
    EXPECT_EQ(QuotientText(5, 0, QuotientForm::Fraction), "5/0");
}

TEST(AnswerTextsFormat, VectorAlgebraLinesInBothForms)
{
    const SeparatorGuard dot('.');
    AnswerData data;
    data.vekt1 = {11, 13};
    data.vekt2 = {-3, 7};
    data.vekt3 = {{4, 0, -3}, 5};
    // The false flag means the pyramid has a height, so 8000/24000 is printed. The fraction form
    // leaves it unreduced, and the decimal form gives 0.33333.
    data.vekt4 = {40, 3};
    data.vekt5 = {8000, 24000, false};
    const struct {
        int task;
        const char* fraction;
        const char* decimal;
    } cases[] = {
        {1, "№1. cosy=11/13", "№1. cosy=0.84615"},
        {2, "№2. Проекция a на b=-3/7", "№2. Проекция a на b=-0.42857"},
        {3, "№3. орт=4/5;0/5;-3/5", "№3. орт=0.80000 ; 0.00000 ; -0.60000 . "},
        {4, "№4. h=40/3", "№4. h=13.33333"},
        {5, "№5. h=8000/24000", "№5. h=0.33333"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinesOf(1, c.task, data, QuotientForm::Fraction), (std::vector<std::string>{c.fraction}));
        EXPECT_EQ(LinesOf(1, c.task, data, QuotientForm::Decimal), (std::vector<std::string>{c.decimal}));
    }
}

TEST(AnswerTextsFormat, FlatPyramidSaysWhyThereIsNoHeight)
{
    AnswerData data;
    // With the flag set, the same explanatory line replaces the height in both forms.
    data.vekt5 = {0, 0, true};
    for (QuotientForm form : {QuotientForm::Fraction, QuotientForm::Decimal})
        EXPECT_EQ(LinesOf(1, 5, data, form),
            (std::vector<std::string>{"№5. точки B, C, D лежат на одной прямой, высоты нет"}));
}

TEST(AnswerTextsFormat, AnalyticLineOfTwoPlanes)
{
    const struct {
        Vec3 point, dir;
        std::int32_t den;
        std::vector<std::string> lines;
    } cases[] = {
        {{3, -2, 0}, {2, -1, 1}, 1, {"№2. x=3+2t", "         y=-2-t", "         z=+t"}},
        {{3, 0, 0}, {0, 2, -7}, 1, {"№2. x=3+0t", "         y=+2t", "         z=-7t"}},
        {{-1, 2, 0}, {-4, 1, -1}, 4, {"№2. x=-1/4-4t", "         y=1/2+t", "         z=-t"}},
        {{6, -9, 3}, {13, 6, -21}, 3, {"№2. x=2+13t", "         y=-3+6t", "         z=1-21t"}},
        {{0, 0, 0}, {0, 0, 0}, 0, {"№2. плоскости параллельны, прямой пересечения нет"}},
    };
    for (const auto& c : cases) {
        AnswerData data;
        data.analit2 = {c.point, c.dir, c.den};
        EXPECT_EQ(LinesOf(2, 2, data), c.lines);
    }
    // The int32 minimum divides exactly by 2 and is printed as an integer. By 3 it does not, so it
    // stays a fraction and is not negated.
    EXPECT_EQ(CoordinateText(-2147483647 - 1, 2), "-1073741824");
    EXPECT_EQ(CoordinateText(-2147483647 - 1, 3), "-2147483648/3");
}

TEST(AnswerTextsFormat, AnalyticPlaneTermsAndPointLines)
{
    const struct {
        PlaneCoeffs plane;
        const char* text;
    } planes[] = {
        {{2, 1, -3, 0}, "2x+y-3z+0=0"},  {{1, -1, 1, -5}, "x-y+z-5=0"}, {{-1, 0, 0, 7}, "-x+0y+0z+7=0"},
        {{0, -2, 3, 0}, "0x-2y+3z+0=0"}, {{30, 42, -34, 64}, "30x+42y-34z+64=0"},
    };
    for (const auto& c : planes)
        EXPECT_EQ(PlaneEquation(c.plane), c.text);

    AnswerData data;
    data.analit1.d = 4;
    data.analit3.M = {39, -4, 0};
    data.analit4 = {{2, 1, -3, 0}, 0};
    data.analit5.Mpr = {34, -37, 56};
    // The stored float 0.1f is printed through its double value with fifteen significant digits,
    // which gives 0.100000001490116.
    data.analit6.d = 0.1f;
    data.analit7.d = 0;
    EXPECT_EQ(LinesOf(2, 1, data), (std::vector<std::string>{"№1. d=4"}));
    EXPECT_EQ(LinesOf(2, 3, data), (std::vector<std::string>{"№3. M(39,-4,0)"}));
    EXPECT_EQ(LinesOf(2, 4, data), (std::vector<std::string>{"№4. 2x+y-3z+0=0", "         точка не принадлежит"}));
    // Any nonzero KinP turns the second line into "точка принадлежит".
    data.analit4.KinP = 1;
    EXPECT_EQ(LinesOf(2, 4, data), (std::vector<std::string>{"№4. 2x+y-3z+0=0", "         точка принадлежит"}));
    EXPECT_EQ(LinesOf(2, 5, data), (std::vector<std::string>{"№5. Mпр(34,-37,56)"}));
    {
        const SeparatorGuard dot('.');
        EXPECT_EQ(LinesOf(2, 6, data), (std::vector<std::string>{"№6. d=0.100000001490116"}));
    }
    const SeparatorGuard comma(',');
    EXPECT_EQ(LinesOf(2, 6, data), (std::vector<std::string>{"№6. d=0,100000001490116"}));
    // A distance of 0 prints with no decimal part.
    EXPECT_EQ(LinesOf(2, 7, data), (std::vector<std::string>{"№7. d=0"}));
}
