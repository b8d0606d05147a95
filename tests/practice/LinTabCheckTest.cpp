#include "practice/Obuch_linal.h"
#include "practice/Test_linal.h"
#include "tests/practice/FieldNumbers.h"
#include "tests/practice/LinRightAnswers.h"
#include "ui/Convert.h"
#include "ui/Error.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace practice;
using lintexts::Texts;

namespace {

constexpr std::int32_t kVariant = -1454515973; // 2002, 3, 2, 5, 7

// The check of a tab as "Проверка" runs it, without the click, and the window's answers block.
template <class Window>
class Checked : public Window {
public:
    using Window::Answers;
    using Window::CheckTab;
};

// What the training window reads besides the texts: the direction of task 2's expansion
// and the rows of task 7's general solution that are shown.
struct TrainingInputs {
    bool byRow = false;
    bool byColumn = false;
    std::array<bool, 4> rowsShown{true, true, true, true};
};

std::vector<int> Wrong(const Marks& marks)
{
    std::vector<int> edits;
    for (const Mark& mark : marks)
        if (mark.wrong)
            edits.push_back(field_numbers::EditNumber(*mark.edit));
    return edits;
}

std::vector<int> Edits(const Marks& marks) { return field_numbers::Numbers(marks); }

// What a student who solves tab 7 right has ticked: one free variable, its row hidden.
TrainingInputs RightInputs(int tab, std::int32_t faculty)
{
    TrainingInputs inputs;
    if (tab == 7)
        inputs.rowsShown = lintexts::Task7RowsShown(kVariant, faculty);
    return inputs;
}

// Both windows of the test's own, each field holding the text given for its number and
// every other answer field empty.
class LinTabCheck : public ::testing::Test {
protected:
    void SetUp() override { ui::SetDecimalSeparator('.'); }

    template <class Window>
    static void Type(Window& w, std::int32_t faculty, const Texts& texts)
    {
        w.Request.variantNumber = kVariant;
        w.Request.student.faculty = faculty;
        for (ui::Edit* edit : w.AnswerEdits()) {
            const auto it = texts.find(field_numbers::EditNumber(*edit));
            edit->SetText(it == texts.end() ? std::string() : it->second);
        }
    }

    // A check on the answers block that the last check left.
    Marks TrainingAgain(int tab, std::int32_t faculty, const Texts& texts, const TrainingInputs& inputs)
    {
        Type(trainingWindow, faculty, texts);
        trainingWindow.RadioButton1.SetChecked(inputs.byRow);
        trainingWindow.RadioButton2.SetChecked(inputs.byColumn);
        ui::Panel* rows[] = {&trainingWindow.Panel41, &trainingWindow.Panel42, &trainingWindow.Panel43, &trainingWindow.Panel44};
        for (std::size_t i = 0; i < 4; ++i)
            rows[i]->SetVisible(inputs.rowsShown[i]);
        return trainingWindow.CheckTab(tab);
    }
    // A check on a fresh answers block.
    Marks Training(int tab, std::int32_t faculty, const Texts& texts, const TrainingInputs& inputs)
    {
        trainingWindow.Answers = {};
        return TrainingAgain(tab, faculty, texts, inputs);
    }
    Marks Training(int tab, std::int32_t faculty, const Texts& texts)
    {
        return Training(tab, faculty, texts, RightInputs(tab, faculty));
    }

    Marks TestWindow(int tab, std::int32_t faculty, const Texts& texts)
    {
        testWindow.Answers = {};
        Type(testWindow, faculty, texts);
        return testWindow.CheckTab(tab);
    }

    std::vector<int> GeneralSolution()
    {
        std::vector<int> edits;
        for (const ui::Edit* edit : trainingWindow.GeneralSolutionEdits())
            edits.push_back(field_numbers::EditNumber(*edit));
        return edits;
    }

    Checked<TForm_ob_la> trainingWindow;
    Checked<TForm_test_la> testWindow;
};

std::string Plus1(const std::string& text) { return std::to_string(std::stoi(text) + 1); }

} // namespace

// Every field of every tab: right answers are all right, and one wrong entry is marked alone.
TEST_F(LinTabCheck, RightAnswersPassAndOneWrongEntryIsMarkedAlone)
{
    struct Case {
        int tab;
        int wrongEdit;
        std::vector<int> marked; // empty: the wrong field alone
    };
    // A wrong eigenvalue takes its eigenvector with it; the vector shares one verdict, and
    // so does a solution of the fundamental system (column L2: Edit192 to Edit196).
    const Case cases[] = {{1, 55, {}},  {2, 14, {}},  {3, 101, {}}, {4, 160, {}},
                          {5, 158, {}}, {6, 193, {192, 193, 194, 195, 196}}, {8, 113, {113, 114, 115, 116}},
                          {8, 119, {118, 119, 120}},  {9, 137, {}}};
    for (std::int32_t faculty : {3, 4, 10}) {
        for (int tab = 1; tab <= 9; ++tab) {
            const auto training = Training(tab, faculty, lintexts::RightTrainingTexts(tab, kVariant, faculty));
            EXPECT_FALSE(training.empty());
            EXPECT_TRUE(AllRight(training)) << "training tab " << tab << " faculty " << faculty;
            const auto test = TestWindow(tab, faculty, lintexts::RightTestTexts(tab, kVariant, faculty));
            EXPECT_TRUE(AllRight(test)) << "test tab " << tab << " faculty " << faculty;
        }
        for (const Case& c : cases) {
            Texts training = lintexts::RightTrainingTexts(c.tab, kVariant, faculty);
            const int edit = c.tab == 3 && faculty == 10 ? 91 : c.wrongEdit; // X stands in 89-97 there
            training[edit] = Plus1(training[edit]);
            const std::vector<int> marked = c.marked.empty() ? std::vector<int>{edit} : c.marked;
            EXPECT_EQ(Wrong(Training(c.tab, faculty, training)), marked)
                << "training tab " << c.tab << " faculty " << faculty;

            Texts test = lintexts::RightTestTexts(c.tab, kVariant, faculty);
            if (test.contains(c.wrongEdit)) {
                test[c.wrongEdit] = Plus1(test[c.wrongEdit]);
                const std::vector<int> testMarked = c.marked.empty() ? std::vector<int>{c.wrongEdit} : c.marked;
                EXPECT_EQ(Wrong(TestWindow(c.tab, faculty, test)), testMarked)
                    << "test tab " << c.tab << " faculty " << faculty;
            }
        }
    }
}

TEST_F(LinTabCheck, TestWindowFieldsInParseOrder)
{
    const std::vector<int> tab8{109, 113, 117, 110, 111, 112, 114, 115, 116, 118, 119, 120};
    EXPECT_EQ(Edits(TestWindow(8, 3, lintexts::RightTestTexts(8, kVariant, 3))), tab8);
    EXPECT_EQ(Edits(TestWindow(1, 3, lintexts::RightTestTexts(1, kVariant, 3))), (std::vector<int>{1, 2, 12, 55}));
    const auto tab6 = Edits(TestWindow(6, 3, lintexts::RightTestTexts(6, kVariant, 3)));
    ASSERT_EQ(tab6.size(), 15u);
    EXPECT_EQ(tab6.front(), 187);
    EXPECT_EQ(tab6.back(), 201);
}

TEST_F(LinTabCheck, TaskTwoDirectionOfTheExpansion)
{
    const Texts column3 = lintexts::Task2Expansion(kVariant, 3, true);
    const Texts row3 = lintexts::Task2Expansion(kVariant, 3, false);
    EXPECT_TRUE(AllRight(Training(2, 3, column3, {.byColumn = true})));
    EXPECT_FALSE(AllRight(Training(2, 3, column3, {.byRow = true})));
    EXPECT_TRUE(AllRight(Training(2, 3, row3, {.byRow = true})));
    // Neither button on at the first check: along a row.
    EXPECT_TRUE(AllRight(Training(2, 3, row3)));

    // Neither button on later: the direction of the last check stands.
    Training(2, 3, column3, {.byColumn = true});
    EXPECT_TRUE(AllRight(TrainingAgain(2, 3, column3, {})));
    EXPECT_EQ(trainingWindow.Answers.ExpansionNumber, 0);
}

TEST_F(LinTabCheck, TaskTwoExpansionNumberOutOfRange)
{
    for (const char* number : {"5", "0", "-1"}) {
        Texts texts = lintexts::Task2Expansion(kVariant, 1, false);
        texts[13] = number;
        const auto marks = Training(2, 3, texts, {.byRow = true});
        std::vector<int> expected{15, 25, 35, 45};
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 9; ++i)
                expected.push_back(16 + 10 * j + i);
        for (int e = 65; e <= 68; ++e)
            expected.push_back(e);
        std::vector<int> wrong = Wrong(marks);
        std::sort(wrong.begin(), wrong.end());
        std::sort(expected.begin(), expected.end());
        // The number field itself and the right determinant stay unmarked.
        EXPECT_EQ(wrong, expected) << number;
        EXPECT_FALSE(AllRight(marks));
    }
}

TEST_F(LinTabCheck, TaskThreeFacultyTenReadsOnlyTheShownFields)
{
    Texts texts = lintexts::RightTrainingTexts(3, kVariant, 10);
    for (int hidden : {79, 88, 99, 107})
        EXPECT_FALSE(texts.contains(hidden));
    const auto marks = Training(3, 10, texts);
    EXPECT_TRUE(AllRight(marks));
    EXPECT_EQ(marks.size(), 19u);
    // The test window reads X from its own grid for every faculty.
    EXPECT_EQ(Edits(TestWindow(3, 10, lintexts::RightTestTexts(3, kVariant, 10))).front(), 99);
}

TEST_F(LinTabCheck, TaskSixJudgesNAndNMinusR)
{
    Texts texts = lintexts::RightTrainingTexts(6, kVariant, 3);
    texts[202] = "3";
    texts[203] = "2";
    EXPECT_EQ(Wrong(Training(6, 3, texts)), (std::vector<int>{202, 203}));
}

TEST_F(LinTabCheck, TaskSevenGeneralSolution)
{
    // The variant's solutions: (2, 1, -2, 3) + s (24, -83, -39, 187). With U free:
    // X = 0.128 U + 1.615, Y = -0.444 U + 2.332, Z = -0.209 U - 1.374.
    ASSERT_EQ(lintexts::Task7FreeVariable(kVariant, 3), 3);
    const Texts right = lintexts::RightTrainingTexts(7, kVariant, 3);
    EXPECT_EQ(right.at(168), "0.13");
    EXPECT_EQ(right.at(108), "1.61");
    const auto marks = Training(7, 3, right);
    EXPECT_TRUE(AllRight(marks));
    std::vector<int> order = GeneralSolution();
    for (int e : {165, 169, 161, 162, 163, 164})
        order.push_back(e);
    EXPECT_EQ(Edits(marks), order);
    const std::vector<int> general = GeneralSolution();

    // X free instead: Y = -3.458 X + 7.917, Z = -1.625 X + 1.25, U = 7.792 X - 12.583.
    const Texts xFree{{165, "3"}, {169, "3"}, {161, "2"}, {162, "1"}, {163, "-2"}, {164, "3"},
                      {170, "-3.46"}, {171, "0"}, {172, "0"}, {181, "7.92"},
                      {174, "-1.63"}, {175, "0"}, {176, "0"}, {182, "1.25"},
                      {178, "7.79"}, {179, "0"}, {180, "0"}, {183, "-12.58"}};
    EXPECT_TRUE(AllRight(Training(7, 3, xFree, {.rowsShown = {false, true, true, true}})));
    // The same rows with U ticked instead: the hidden U row is not read, the X row is.
    EXPECT_THROW(Training(7, 3, xFree, {.rowsShown = {true, true, true, false}}), ui::Error);

    // A wrong coefficient, a non-zero coefficient of a variable that is not free, a wrong
    // constant: the whole general solution is marked, hidden rows included.
    for (const auto& [edit, text] : {std::pair{172, "-0.47"}, {167, "0.5"}, {181, "2.35"}}) {
        Texts wrong = right;
        wrong[edit] = text;
        EXPECT_EQ(Wrong(Training(7, 3, wrong)), general) << "Edit" << edit;
    }
    // No variable ticked, or two: as many free variables as 4 - rank A or it is wrong.
    Texts noneFree = right;
    for (int edit : {178, 179, 180, 183})
        noneFree[edit] = "0";
    EXPECT_EQ(Wrong(Training(7, 3, noneFree, {.rowsShown = {true, true, true, true}})), general);
    EXPECT_EQ(Wrong(Training(7, 3, right, {.rowsShown = {true, true, false, false}})), general);
    // A hidden row is not read: anything may stand there.
    Texts hiddenGarbage = right;
    hiddenGarbage[178] = "abc";
    hiddenGarbage[183] = "abc";
    EXPECT_TRUE(AllRight(Training(7, 3, hiddenGarbage)));

    // One verdict for the whole particular solution; two decimals of an exact solution are right.
    Texts particular = lintexts::RightTestTexts(7, kVariant, 3);
    particular[162] = Plus1(particular.at(162));
    EXPECT_EQ(Wrong(TestWindow(7, 3, particular)), (std::vector<int>{161, 162, 163, 164}));
    const Texts twoDecimals{{161, "1.61"}, {162, "2.33"}, {163, "-1.37"}, {164, "0"}};
    EXPECT_TRUE(AllRight(TestWindow(7, 3, twoDecimals)));
}

TEST_F(LinTabCheck, TaskEightEigenvaluesInAnyOrderAndTruncatedCoefficients)
{
    Texts texts = lintexts::RightTestTexts(8, kVariant, 3);
    // Swap the first and third pairs.
    for (int i = 0; i < 4; ++i)
        std::swap(texts[109 + i], texts[117 + i]);
    EXPECT_TRUE(AllRight(TestWindow(8, 3, texts)));

    Texts training = lintexts::RightTrainingTexts(8, kVariant, 3);
    const std::int32_t c2 = std::stoi(training.at(184));
    // The integer part of the decimal typed, toward zero: a fraction further from zero, even
    // one a double rounds up to the next unit, keeps the coefficient; a unit toward zero
    // with such a fraction is the next integer, though its double is the coefficient.
    const std::string sign = c2 < 0 ? "-" : "";
    const std::int32_t size = std::abs(c2);
    const std::string digits = std::to_string(size);
    std::vector<std::pair<std::string, bool>> cases{
        {sign + digits + ".7", true},
        {sign + digits + ".9999999999999999", true},
        {sign + "0." + digits + "9999999999999999999e" + std::to_string(digits.size()), true},
    };
    if (size > 0)
        cases.emplace_back(sign + std::to_string(size - 1) + ".99999999999999999", false);
    for (const auto& [text, right] : cases) {
        training[184] = text;
        EXPECT_EQ(AllRight(Training(8, 3, training)), right) << text;
    }
}

TEST_F(LinTabCheck, ConversionFailuresStopBeforeAnyChecker)
{
    ui::SetDecimalSeparator('.');
    struct Case {
        int tab;
        int edit;
        std::string text;
        std::string message;
        bool test;
    };
    const Case cases[] = {
        {5, 158, "", "'' is not a valid integer value", true},
        {7, 161, "0,5", "'0,5' is not a valid floating point value", true},
        {7, 161, "1e39", "Floating point overflow", false},
        {8, 120, "x", "'x' is not a valid floating point value", false},
        {8, 184, "1e12", "'1e12' is not a valid integer value", false},
        {2, 15, "x", "'x' is not a valid integer value", false},
    };
    for (const Case& c : cases) {
        Texts texts = c.test ? lintexts::RightTestTexts(c.tab, kVariant, 3)
                             : lintexts::RightTrainingTexts(c.tab, kVariant, 3);
        texts[c.edit] = c.text;
        LinAnswers& answers = c.test ? testWindow.Answers : trainingWindow.Answers;
        answers = {};
        answers.MatrixRank = 42; // a member of an earlier task: no checker may touch it
        try {
            if (c.test) {
                Type(testWindow, 3, texts);
                testWindow.CheckTab(c.tab);
            } else {
                TrainingAgain(c.tab, 3, texts, {});
            }
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const ui::Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(answers.MatrixRank, 42);
    }
    // The fields before the failing one keep their converted values.
    Texts texts = lintexts::RightTestTexts(5, kVariant, 3);
    texts[158] = "";
    EXPECT_THROW(TestWindow(5, 3, texts), ui::Error);
    EXPECT_EQ(testWindow.Answers.SolutionXYZ[0], std::stoi(texts[157]));
}

TEST_F(LinTabCheck, VerdictsDependOnlyOnTheEntries)
{
    // Garbage left in every member by earlier checks changes nothing.
    for (int tab = 1; tab <= 9; ++tab) {
        Texts wrong = lintexts::RightTrainingTexts(tab, kVariant, 3);
        for (auto& [edit, text] : wrong)
            text = edit % 2 ? "7" : "-3";
        TrainingAgain(tab, 3, wrong, RightInputs(tab, 3));
    }
    for (int tab = 1; tab <= 9; ++tab) {
        const Texts right = lintexts::RightTrainingTexts(tab, kVariant, 3);
        const TrainingInputs inputs = RightInputs(tab, 3);
        EXPECT_TRUE(AllRight(TrainingAgain(tab, 3, right, inputs))) << tab;
        EXPECT_TRUE(AllRight(TrainingAgain(tab, 3, right, inputs))) << tab;
    }
    EXPECT_TRUE(Training(0, 3, {}).empty());
}
