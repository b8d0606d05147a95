/*
 * Drives the linear algebra test window through a scripted user. Each test first sets up the
 * request as the settings window does: variant, faculty, ticked tasks and visible tabs. It then
 * queues actions with AnswerModal, and ShowModal runs them. Answers are typed by field number, and
 * Button2 judges the current tab: the verdict goes into Label86, and fields are painted maroon
 * when wrong. The tests cover which tab opens, what a tab change or a second showing keeps or
 * clears, input that cannot be converted, layout, and checkers that accept another basis,
 * two-decimal values and long decimals.
 */
#include "tests/practice/LinLayoutProbe.h"
#include "tests/practice/FieldNumbers.h"
#include "tests/practice/LinRightAnswers.h"
#include "tests/support/MainFormStandIn.h"
#include "practice/Test_linal.h"
#include "ui/Script.h"
#include "ui/UserInput.h"
#include <gtest/gtest.h>

namespace {

// A fixed variant number, so the window and RightTestTexts replay the same tasks.
constexpr std::int32_t kVariant = -1454515973; // 2002, 3, 2, 5, 7

struct TestWindow : ::testing::Test {
    ui::Application app{"Курс"};
    MainFormStandIn* main = nullptr;
    TForm_test_la* form = nullptr;
    ui::Script script;

    TestWindow()
    {
        app.CreateForm(main);
        app.CreateForm(form);
        // A dot separator, so typed decimals such as "1.61" convert.
        ui::SetDecimalSeparator('.');
    }

    // What the settings window does before it shows the window.
    void Issue(std::int32_t faculty, std::initializer_list<int> ticked)
    {
        form->Edit177.SetText("03-205 №7  2002г.");
        form->Request.variantNumber = kVariant;
        form->Request.student.faculty = faculty;
        ui::TabSheet* tabs[] = {&form->TabSheet1, &form->TabSheet2, &form->TabSheet3, &form->TabSheet4, &form->TabSheet5,
                                &form->TabSheet6, &form->TabSheet7, &form->TabSheet8, &form->TabSheet9};
        for (int k = 1; k <= 9; ++k) {
            const bool isTicked = std::find(ticked.begin(), ticked.end(), k) != ticked.end();
            form->Request.tasks[static_cast<std::size_t>(k - 1)] = isTicked;
            tabs[k - 1]->SetTabVisible(isTicked);
        }
    }

    // Sets texts directly, without keystrokes, for the field that each number names.
    void Type(const lintexts::Texts& texts)
    {
        for (const auto& [edit, text] : texts)
            field_numbers::FieldNumbered(*form, edit).SetText(text);
    }
};

} // namespace

TEST_F(TestWindow, ShowsTheLowestTickedTaskAndJudgesIt)
{
    // Tasks 3, 5 and 9 are ticked, so the window must open on tab 3.
    Issue(3, {3, 5, 9});
    script.AnswerModal(*form, [&] {
        EXPECT_EQ(form->PageControl1.ActivePage(), &form->TabSheet3);
        EXPECT_EQ(form->RichEdit3.Lines[0], "Задание 3");
        // Statements are written only when their tab is shown: tab 5 is ticked but still empty
        // here, while tab 9 has text after the click below.
        EXPECT_EQ(form->RichEdit5.Lines.Count(), 0);

        Type(lintexts::RightTestTexts(3, kVariant, 3));
        ui::UserClick(form->Button2);
        EXPECT_EQ(form->Label86.Caption(), "Правильно");
        EXPECT_EQ(form->Label86.Font().color, ui::clGreen);

        // A wrong value in one cell of X paints only that cell maroon; its neighbour Edit100 keeps
        // the window colour.
        form->Edit101.SetText("12345");
        ui::UserClick(form->Button2);
        EXPECT_EQ(form->Label86.Caption(), "Неправильно");
        EXPECT_EQ(form->Label86.Font().color, ui::clMaroon);
        EXPECT_EQ(form->Edit101.BackgroundColor(), ui::clMaroon);
        EXPECT_EQ(form->Edit100.BackgroundColor(), ui::clWindow);

        // A tab change keeps entries and colours and empties the verdict.
        ui::UserClickTab(form->PageControl1, form->TabSheet9);
        EXPECT_EQ(form->Label86.Caption(), "");
        EXPECT_EQ(form->RichEdit9.Lines[3], "Найти f(A), если ");
        EXPECT_EQ(form->Edit101.Text(), "12345");
        EXPECT_EQ(form->Edit101.BackgroundColor(), ui::clMaroon);
        form->Button1.Click();
    });
    form->ShowModal();

    // The next showing starts clean on the lowest ticked tab.
    Issue(10, {2, 9});
    script.AnswerModal(*form, [&] {
        EXPECT_EQ(form->PageControl1.ActivePage(), &form->TabSheet2);
        EXPECT_EQ(form->Edit101.Text(), "");
        EXPECT_EQ(form->Edit101.BackgroundColor(), ui::clWindow);
        EXPECT_EQ(form->RichEdit9.Lines.Count(), 0);
        EXPECT_EQ(form->Edit177.Text(), "03-205 №7  2002г.");
    });
    form->ShowModal();
}

TEST_F(TestWindow, AConversionErrorLeavesEntriesColoursAndVerdict)
{
    Issue(3, {5});
    script.AnswerModal(*form, [&] {
        lintexts::Texts texts = lintexts::RightTestTexts(5, kVariant, 3);
        Type(texts);
        ui::UserClick(form->Button2);
        EXPECT_EQ(form->Label86.Caption(), "Правильно");
        // Emptying one of task 5's fields makes the next judgement fail to convert: the verdict
        // and the other entries stay as they were, and the error surfaces as a message box after
        // ShowModal.
        form->Edit158.SetText("");
        ui::UserClick(form->Button2);
        EXPECT_EQ(form->Label86.Caption(), "Правильно");
        EXPECT_EQ(form->Edit157.Text(), texts[157]);
    });
    form->ShowModal();
    ASSERT_FALSE(script.MessageBoxes().empty());
    EXPECT_EQ(script.MessageBoxes().back().text, "'' is not a valid integer value");
}

TEST_F(TestWindow, NoTaskTickedShowsNoPage)
{
    // With nothing ticked there is no active page, and Button2 writes no verdict.
    Issue(3, {});
    script.AnswerModal(*form, [&] {
        EXPECT_EQ(form->PageControl1.ActivePage(), nullptr);
        ui::UserClick(form->Button2);
        EXPECT_EQ(form->Label86.Caption(), "");
    });
    form->ShowModal();
}

TEST_F(TestWindow, CaptionsCarryTheirIndicesAndNoFieldIsCovered)
{
    // Each index 1 to 3 must sit over its caption in panels 6 and 8, and no field may be hidden
    // under another control.
    for (const char* index : {"1", "2", "3"}) {
        EXPECT_TRUE(linprobe::IndexOverCaption(form->AnswerPanel6, "L   :", index)) << index;
        EXPECT_TRUE(linprobe::IndexOverCaption(form->AnswerPanel8, "λ =", index)) << index;
        EXPECT_TRUE(linprobe::IndexOverCaption(form->AnswerPanel8, "h =", index)) << index;
    }
    EXPECT_EQ(linprobe::HiddenFields(*form->Window()), std::vector<std::string>{});
}

// Another basis of tab 6's solutions (L1 + L2, -2 L2, L3 of the variant's system) and
// tab 7's solution with u = 0, (302, 436, -257) / 187, typed to two decimals.
TEST_F(TestWindow, AnotherBasisAndASolutionTypedToTwoDecimalsAreRight)
{
    Issue(3, {6, 7});
    script.AnswerModal(*form, [&] {
        ui::UserClickTab(form->PageControl1, form->TabSheet6);
        // Each row is one column of the basis, typed into fields 187 + 5c + r.
        const int columns[3][5] = {{58, -45, 1, 1, 0}, {-34, 26, 0, -2, 0}, {12, -10, 0, 0, 1}};
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 5; ++r)
                field_numbers::FieldNumbered(*form, 187 + 5 * c + r).SetText(std::to_string(columns[c][r]));
        ui::UserClick(form->Button2);
        EXPECT_EQ(form->Label86.Caption(), "Правильно");
        // The columns L1, L2 and L1 + L2 solve the system but are no basis.
        for (int r = 0; r < 5; ++r)
            field_numbers::FieldNumbered(*form, 197 + r).SetText(std::to_string(columns[0][r] + columns[1][r]));
        ui::UserClick(form->Button2);
        EXPECT_EQ(form->Label86.Caption(), "Неправильно");
        EXPECT_EQ(form->Edit187.BackgroundColor(), ui::clMaroon);

        ui::UserClickTab(form->PageControl1, form->TabSheet7);
        // The tab 7 solution with u = 0, each value typed to two decimals.
        Type({{161, "1.61"}, {162, "2.33"}, {163, "-1.37"}, {164, "0"}});
        ui::UserClick(form->Button2);
        EXPECT_EQ(form->Label86.Caption(), "Правильно");
        form->Button1.Click();
    });
    form->ShowModal();
}

// Faculty 10, VariantNumber 27430: two free variables, x = 2 with 5y - 3z + u = -20. The
// exact solution (2, -42, -44, 58) is right, and so is a longer decimal than a float
// holds, judged as typed.
TEST_F(TestWindow, TwoFreeVariablesTakeTheExactSolutionAndLongDecimals)
{
    Issue(10, {7});
    // Overrides the variant that Issue set, so that this system has two free variables.
    form->Request.variantNumber = 27430;
    script.AnswerModal(*form, [&] {
        const struct {
            std::string u;
            bool right;
        } cases[] = {{"58", true}, {"58.0899999999999", true}, {"58.09", false}, {"57.91", false}};
        for (const auto& c : cases) {
            // All four fields are reset before each case, and Edit164 is emptied so that the
            // keystrokes below are its whole text.
            Type({{161, "2"}, {162, "-42"}, {163, "-44"}, {164, ""}});
            EXPECT_TRUE(ui::UserType(form->Edit164, c.u));
            // Confirms that the text was kept exactly as typed, so the verdict rests on that
            // string.
            ASSERT_EQ(form->Edit164.Text(), c.u);
            ui::UserClick(form->Button2);
            EXPECT_EQ(form->Label86.Caption(), c.right ? "Правильно" : "Неправильно") << c.u;
            // Edit161 holds a right x yet turns maroon when u is wrong, so a wrong solution paints
            // its fields together.
            EXPECT_EQ(form->Edit161.BackgroundColor(), c.right ? ui::clWindow : ui::clMaroon) << c.u;
        }
        form->Button1.Click();
    });
    form->ShowModal();
}
