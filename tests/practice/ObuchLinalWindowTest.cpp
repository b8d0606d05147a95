#include "tests/practice/LinLayoutProbe.h"
#include "tests/practice/FieldNumbers.h"
#include "tests/practice/LinRightAnswers.h"
#include "practice/Obuch_linal.h"
#include "ui/Script.h"
#include "ui/UserInput.h"
#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kVariant = -1454515973; // 2002, 3, 2, 5, 7

struct TrainingWindow : ::testing::Test {
    ui::Application app{"Курс"};
    TForm_ob_la* form = nullptr;
    ui::Script script;

    TrainingWindow()
    {
        app.CreateForm(form);
        ui::SetDecimalSeparator('.');
    }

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

    void Type(const lintexts::Texts& texts)
    {
        for (const auto& [edit, text] : texts)
            field_numbers::FieldNumbered(*form, edit).SetText(text);
    }
};

} // namespace

TEST_F(TrainingWindow, ChecksEveryTabRightAndMarksAWrongEntry)
{
    Issue(3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    script.AnswerModal(*form, [&] {
        EXPECT_EQ(form->RichEdit1.Lines[1], " Задание 1");
        ui::TabSheet* tabs[] = {&form->TabSheet1, &form->TabSheet2, &form->TabSheet3, &form->TabSheet4, &form->TabSheet5,
                                &form->TabSheet6, &form->TabSheet7, &form->TabSheet8, &form->TabSheet9};
        for (int tab = 1; tab <= 9; ++tab) {
            ui::UserClickTab(form->PageControl1, *tabs[tab - 1]);
            if (tab == 7) // the last variable is free in this variant's general solution
                ui::UserClick(form->CheckBox4);
            Type(lintexts::RightTrainingTexts(tab, kVariant, 3));
            if (tab == 2)
                form->RadioButton1.SetChecked(true);
            ui::UserClick(form->Button2);
            EXPECT_EQ(form->Label86.Caption(), "Правильно") << "tab " << tab;
        }
        // Task 3's statement on a tab change uses its own indent.
        ui::UserClickTab(form->PageControl1, form->TabSheet3);
        EXPECT_EQ(form->RichEdit3.Lines[5], std::string(11, ' ') + "A= -2  1  2");
        form->Edit55.SetText("0");
        ui::UserClickTab(form->PageControl1, form->TabSheet1);
        ui::UserClick(form->Button2);
        EXPECT_EQ(form->Label86.Caption(), "Неправильно");
        EXPECT_EQ(form->Edit55.BackgroundColor(), ui::clMaroon);
        EXPECT_EQ(form->Edit12.BackgroundColor(), ui::clWindow);
    });
    form->ShowModal();

    // The next showing empties every field, writes 0 into the coefficients and uses the
    // activation's indent for task 3.
    Issue(3, {3, 7});
    script.AnswerModal(*form, [&] {
        EXPECT_EQ(form->Edit55.Text(), "");
        EXPECT_EQ(form->Edit55.BackgroundColor(), ui::clWindow);
        EXPECT_EQ(form->Edit166.Text(), "0");
        EXPECT_EQ(form->Label16.Caption(), "");
        EXPECT_EQ(form->RichEdit3.Lines[5], std::string(12, ' ') + "A= -2  1  2");
    });
    form->ShowModal();
}

TEST_F(TrainingWindow, FacultyTenLayoutOfTaskThree)
{
    Issue(10, {3});
    script.AnswerModal(*form, [&] {
        EXPECT_FALSE(form->Panel25.Visible());
        EXPECT_FALSE(form->Panel27.Visible());
        EXPECT_FALSE(form->Edit98.Visible());
        EXPECT_EQ(form->Label26.Caption(), "X=A  C=");
        form->Edit78.SetText("5");
        EXPECT_EQ(form->Edit98.Text(), "");
        Type(lintexts::RightTrainingTexts(3, kVariant, 10));
        ui::UserClick(form->Button2);
        EXPECT_EQ(form->Label86.Caption(), "Правильно");
    });
    form->ShowModal();
    Issue(4, {3});
    script.AnswerModal(*form, [&] {
        EXPECT_TRUE(form->Panel25.Visible());
        EXPECT_EQ(form->Label26.Caption(), "D=A  C=");
        form->Edit78.SetText("-7");
        EXPECT_EQ(form->Edit98.Text(), "-7");
    });
    form->ShowModal();
}

// Tab 7 of the variant: the solutions (2, 1, -2, 3) + s (24, -83, -39, 187). With X ticked
// free the rows read Y = -3.46 X + 7.92, Z = -1.63 X + 1.25, U = 7.79 X - 12.58; the
// coefficients are read and judged with the constants, the sixteen fields in one colour.
TEST_F(TrainingWindow, GeneralSolutionCoefficientsAreJudgedWithTheTickedFreeVariable)
{
    Issue(3, {7});
    script.AnswerModal(*form, [&] {
        ui::UserClickTab(form->PageControl1, form->TabSheet7);
        ui::UserClick(form->CheckBox1);
        Type({{165, "3"}, {169, "3"}, {161, "2"}, {162, "1"}, {163, "-2"}, {164, "3"}});
        Type({{170, "-3.46"}, {181, "7.92"}, {174, "-1.63"}, {182, "1.25"}, {178, "7.79"}, {183, "-12.58"}});
        EXPECT_EQ(form->Edit171.Text(), "0");
        ui::UserClick(form->Button2);
        EXPECT_EQ(form->Label86.Caption(), "Правильно");

        form->Edit174.SetText("-1.6");
        ui::UserClick(form->Button2);
        EXPECT_EQ(form->Label86.Caption(), "Неправильно");
        for (ui::Edit* field : {&form->Edit166, &form->Edit174, &form->Edit108, &form->Edit183})
            EXPECT_EQ(field->BackgroundColor(), ui::clMaroon) << field->Name();
        EXPECT_EQ(form->Edit161.BackgroundColor(), ui::clWindow);

        // Ticking U as well leaves two free variables where the rank allows one.
        form->Edit174.SetText("-1.63");
        ui::UserClick(form->CheckBox4);
        Type({{168, "0"}, {172, "0"}, {176, "0"}});
        ui::UserClick(form->Button2);
        EXPECT_EQ(form->Label86.Caption(), "Неправильно");
        EXPECT_EQ(form->Edit170.BackgroundColor(), ui::clMaroon);
        ui::UserClick(form->CheckBox4);
        ui::UserClick(form->CheckBox1);
        form->Button1.Click();
    });
    form->ShowModal();
}

// Faculty 10, VariantNumber 27430: the solutions are x = 2 with 5y - 3z + u = -20, two
// free variables. The exact solution (2, -42, -44, 58) and the general solution with y
// and z free, x = 2 and u = -20 - 5y + 3z, are right. The fields take longer decimals
// than a float holds, judged as typed: u missing its line by 0.0899999999999 is still
// within 0.01 of it in every component, 0.09 is not.
TEST_F(TrainingWindow, TwoFreeVariablesTakeTheExactSolutionAndLongDecimals)
{
    Issue(10, {7});
    form->Request.variantNumber = 27430;
    script.AnswerModal(*form, [&] {
        ui::UserClickTab(form->PageControl1, form->TabSheet7);
        ui::UserClick(form->CheckBox2);
        ui::UserClick(form->CheckBox3);
        Type({{165, "2"}, {169, "2"}, {161, "2"}, {162, "-42"}, {163, "-44"}, {164, "58"}});
        // Row x: 0·y + 0·z, constant 2; row u: -5·y + 3·z (its x column stays 0), constant -20.
        Type({{166, "0"}, {167, "0"}, {108, "2"}, {179, "-5"}, {180, "3"}, {183, "-20"}});
        ui::UserClick(form->Button2);
        EXPECT_EQ(form->Label86.Caption(), "Правильно");

        const struct {
            int edit;
            std::string text;
            bool right;
        } cases[] = {
            {164, "58.0899999999999", true}, {164, "58.09", false},
            {183, "-20.00999999999", true},  {183, "-20.01", false},
            {108, "1.99000000000001", true}, {108, "1.99", false},
        };
        for (const auto& c : cases) {
            Type({{164, "58"}, {183, "-20"}, {108, "2"}});
            ui::Edit& field = field_numbers::FieldNumbered(*form, c.edit);
            field.SetText("");
            EXPECT_TRUE(ui::UserType(field, c.text));
            ASSERT_EQ(field.Text(), c.text);
            ui::UserClick(form->Button2);
            EXPECT_EQ(form->Label86.Caption(), c.right ? "Правильно" : "Неправильно") << c.text;
            EXPECT_EQ(field.BackgroundColor(), c.right ? ui::clWindow : ui::clMaroon) << c.text;
        }
        ui::UserClick(form->CheckBox2);
        ui::UserClick(form->CheckBox3);
        form->Button1.Click();
    });
    form->ShowModal();
}

// Faculty 3, VariantNumber 6: the coefficient of lambda squared is -2. Its field keeps the
// integer part of the decimal typed, which its double would lose: -2,9999999999999999
// rounds to the double -3, and -1,99999999999999999 to -2.
TEST_F(TrainingWindow, CharacteristicCoefficientsKeepTheIntegerPartOfTheDecimalTyped)
{
    Issue(3, {8});
    form->Request.variantNumber = 6;
    ui::SetDecimalSeparator(',');
    script.AnswerModal(*form, [&] {
        ui::UserClickTab(form->PageControl1, form->TabSheet8);
        const lintexts::Texts right = lintexts::RightTrainingTexts(8, 6, 3);
        ASSERT_EQ(right.at(184), "-2");
        Type(right);
        const struct {
            std::string text;
            bool right;
        } cases[] = {
            {"-2", true},  {"-2,99", true},  {"-2,9999999999999999", true}, {"-1,99999999999999999", false},
            {"-3", false}, {"-1,99", false}, {"-20E-1", true},              {"-0,2999999999999999999E1", true},
        };
        for (const auto& c : cases) {
            form->Edit184.SetText("");
            EXPECT_TRUE(ui::UserType(form->Edit184, c.text));
            ASSERT_EQ(form->Edit184.Text(), c.text);
            ui::UserClick(form->Button2);
            EXPECT_EQ(form->Label86.Caption(), c.right ? "Правильно" : "Неправильно") << c.text;
            EXPECT_EQ(form->Edit184.BackgroundColor(), c.right ? ui::clWindow : ui::clMaroon) << c.text;
        }
        form->Button1.Click();
    });
    form->ShowModal();
}

TEST_F(TrainingWindow, EntryAids)
{
    Issue(3, {2, 7});
    script.AnswerModal(*form, [&] {
        ui::UserType(form->Edit25, "-3");
        EXPECT_EQ(form->Label17.Caption(), "-3");
        form->Edit25.SetText("");
        EXPECT_EQ(form->Label17.Caption(), "");

        ui::UserClickTab(form->PageControl1, form->TabSheet7);
        form->Edit178.SetText("9");
        ui::UserClick(form->CheckBox4);
        EXPECT_FALSE(form->Panel44.Visible());
        EXPECT_TRUE(form->Label97.Visible());
        for (ui::Edit* column : {&form->Edit168, &form->Edit172, &form->Edit176}) {
            EXPECT_EQ(column->Text(), "");
            EXPECT_FALSE(column->ReadOnly());
        }
        EXPECT_EQ(form->Edit178.Text(), "9");
        form->Edit172.SetText("5");
        form->CheckBox4.SetChecked(false);
        EXPECT_TRUE(form->Panel44.Visible());
        for (ui::Edit* column : {&form->Edit168, &form->Edit172, &form->Edit176}) {
            EXPECT_EQ(column->Text(), "0");
            EXPECT_TRUE(column->ReadOnly());
        }
        form->CheckBox1.SetChecked(true);
    });
    form->ShowModal();
    // A free variable stays free into the next showing.
    Issue(3, {7});
    script.AnswerModal(*form, [&] {
        EXPECT_TRUE(form->CheckBox1.Checked());
        EXPECT_FALSE(form->Panel41.Visible());
        EXPECT_EQ(form->Edit170.Text(), "0");
    });
    form->ShowModal();
}

TEST_F(TrainingWindow, CaptionsCarryTheirIndicesOverTheirBlanks)
{
    struct Indexed {
        const ui::Control& panel;
        std::string caption, index;
    };
    const Indexed table[] = {
        {form->Panel24, "A  =", "-1"}, {form->Panel25, "B  =", "-1"},  {form->Panel55, "L   :", "1"},
        {form->Panel56, "L   :", "2"}, {form->Panel57, "L   :", "3"},  {form->Panel37, "λ  +", "3"},
        {form->Panel37, "λ  +", "2"},  {form->Panel28, "λ =", "1"},    {form->Panel28, "h =", "1"},
        {form->Panel30, "λ =", "3"},   {form->Panel30, "h =", "3"},    {form->Panel31, "A  =", "2"},
        {form->Panel32, "a*A  =", "2"},
    };
    for (const Indexed& row : table)
        EXPECT_TRUE(linprobe::IndexOverCaption(row.panel, row.caption, row.index)) << row.caption << row.index;
}

TEST_F(TrainingWindow, CaptionSizesFractionBarsAndRowSigns)
{
    // The expansion's two lines of terms are in the large captions, its line of values in the small.
    for (const QLabel* label : linprobe::Captions(form->Panel23, "+"))
        EXPECT_EQ(label->font().pixelSize(), label->y() < 150 ? 16 : 13) << label->y();
    for (const QLabel* label : linprobe::Captions(form->Panel23, "detA="))
        EXPECT_EQ(label->font().pixelSize(), 16);
    // Inside the solution panels of task 6 every caption is small.
    for (const ui::Panel* panel : {&form->Panel55, &form->Panel56, &form->Panel57})
        for (const QLabel* label : panel->Widget()->findChildren<QLabel*>())
            EXPECT_EQ(label->font().pixelSize(), 13) << label->text().toStdString();

    for (const ui::Panel* panel : {&form->Panel24, &form->Panel25})
        ASSERT_EQ(linprobe::Captions(*panel, " 1 ").size(), 1u);
    EXPECT_TRUE(linprobe::Captions(form->Panel24, " 1 ")[0]->font().underline());
    EXPECT_TRUE(linprobe::Captions(form->Panel25, " 1 ")[0]->font().underline());
    EXPECT_TRUE(form->Label27.Widget()->font().underline());

    // Each row of task 7's general solution ends in the last variable and then "+".
    const std::pair<const ui::Panel*, const char*> rows[] = {
        {&form->Panel41, "U"}, {&form->Panel42, "U"}, {&form->Panel43, "U"}, {&form->Panel44, "Z"}};
    for (const auto& [panel, last] : rows) {
        EXPECT_EQ(linprobe::Captions(*panel, last).size(), 1u) << panel->Name();
        EXPECT_EQ(linprobe::Captions(*panel, "+").size(), 1u) << panel->Name();
    }
}

TEST_F(TrainingWindow, NoFieldIsCoveredOrCut)
{
    EXPECT_EQ(linprobe::HiddenFields(*form->Window()), std::vector<std::string>{});
}
