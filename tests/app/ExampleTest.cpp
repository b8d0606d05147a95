/*
 * Tests the settings window's example box. Moving the pointer over a task's panel, below its check
 * box, fills the read-only rich edit with that task's example for the chosen topic. The fixture
 * first clicks through the splash window to the settings window, and maps tasks 1 to 9 onto Panel5
 * to Panel13 and CheckBox1 to CheckBox9. The cases check exact texts and alignment. They also
 * check that check boxes, hidden panels, topic changes and entered data leave the box alone, and
 * that a variant issued after an example has the same numbers.
 */
#include "statements/ExampleBlock.h"
#include "statements/Ind_zad.h"
#include "app/Nastroika.h"
#include "tests/app/ProgramFixture.h"
#include "app/Zastavka.h"
#include <array>

using ui::Alignment;

namespace {

// A middle dot stands for a blank, so that runs of blanks can be counted.
std::string Dots(std::string text)
{
    // The middle dot takes two bytes in UTF-8, so a match advances by two and every other byte is
    // copied as it is: "·A=" becomes " A=".
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, 2, "·") == 0) {
            plain += ' ';
            at += 2;
        } else {
            plain += text[at++];
        }
    }
    return plain;
}

class ExampleTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Form_zastavka->Show();
        // The splash window's Button1 must leave the settings window visible before any test runs.
        ASSERT_TRUE(ui::UserClick(Form_zastavka->Button1));
        ASSERT_TRUE(S().Visible());
    }

    TForm_nastroika& S() { return *Form_nastroika; }
    const ui::TextLines& Box() { return S().RichEdit1.Lines.lines(); }

    ui::Panel& Panel(int task)
    {
        std::array<ui::Panel*, 9> panels{&S().Panel5, &S().Panel6,  &S().Panel7,  &S().Panel8, &S().Panel9,
                                         &S().Panel10, &S().Panel11, &S().Panel12, &S().Panel13};
        // task must be 1 to 9; task 1 maps to Panel5.
        return *panels[static_cast<std::size_t>(task - 1)];
    }
    ui::CheckBox& Box(int task)
    {
        std::array<ui::CheckBox*, 9> boxes{&S().CheckBox1, &S().CheckBox2, &S().CheckBox3, &S().CheckBox4,
                                           &S().CheckBox5, &S().CheckBox6, &S().CheckBox7, &S().CheckBox8,
                                           &S().CheckBox9};
        return *boxes[static_cast<std::size_t>(task - 1)];
    }

    // The pointer over the panel's own surface, below its check box.
    bool Hover(int task) { return ui::UserMouseMove(Panel(task), QPoint(2, Panel(task).Widget()->height() - 3)); }
};

} // namespace

TEST_F(ExampleTest, TheBoxIsEmptyUntilThePointerComesOverAPanel)
{
    EXPECT_EQ(S().RichEdit1.Lines.Count(), 0);
    EXPECT_TRUE(S().RichEdit1.ReadOnly());
}

TEST_F(ExampleTest, FirstTaskOfEachTopicWithTheSeedZero)
{
    // Drawn with the seed zero, so the numbers below are the same on every run.
    ASSERT_TRUE(Hover(1));
    EXPECT_EQ(Box(), (ui::TextLines{
                         {" Задание 1", Alignment::Center},
                         {" Доказать det(AB)=det(BA)=detA*detB", Alignment::Center},
                         {Dots("·······0·-2·-2···········-1··0··5·"), Alignment::Center},
                         {Dots("·A=·2··4··5······B=·2·-1··3·"), Alignment::Center},
                         {Dots("······-4··2·-2···········-3··2·-4·"), Alignment::Center},
                     }));

    // Item 1 selects vector algebra, and item 2 analytic geometry below.
    S().RadioGroup1.SetItemIndex(1);
    ASSERT_TRUE(Hover(1));
    EXPECT_EQ(Box(), (ui::TextLines{
                         {" Задание 1", Alignment::Center},
                         {" Найти угол между векторами a и b, если", Alignment::Center},
                         {Dots("·a={·6,·7,·6}···b={·3,·-12,·4}"), Alignment::Center},
                     }));

    S().RadioGroup1.SetItemIndex(2);
    ASSERT_TRUE(Hover(1));
    EXPECT_EQ(Box(), (ui::TextLines{
                         {" Задание 1", Alignment::Center},
                         {" Записать все виды уравнений плоскости P и найти расстояние", Alignment::Center},
                         {" от точки M до плоскости P", Alignment::Center},
                         {"P: -6x-6y+7z+11=0", Alignment::Center},
                         {"M(-33,-44,11)", Alignment::Center},
                     }));
}

// Each panel shows its own task, without an empty line; only linear algebra task 3 is
// left-justified from its heading on.
TEST_F(ExampleTest, EveryPanelShowsItsTaskOfTheChosenTopic)
{
    for (statements::Topic topic : {statements::Topic::Linear, statements::Topic::Vector, statements::Topic::Analytic}) {
        S().RadioGroup1.SetItemIndex(static_cast<int>(topic));
        // TaskCount bounds the loop, so the hidden panels of the shorter topics are never hovered.
        for (int task = 1; task <= statements::TaskCount(topic); ++task) {
            ASSERT_TRUE(Hover(task)) << task;
            EXPECT_EQ(Box(), statements::ExampleBlock(topic, task)) << static_cast<int>(topic) << "/" << task;
            const bool task3 = topic == statements::Topic::Linear && task == 3;
            for (const ui::TextLine& line : Box()) {
                EXPECT_FALSE(line.text.empty());
                EXPECT_EQ(line.alignment, task3 ? Alignment::Left : Alignment::Center);
            }
        }
    }
}

TEST_F(ExampleTest, SpecialLinesOfTheSettingsWindowsOwn)
{
    ASSERT_TRUE(Hover(3));
    ASSERT_EQ(Box().size(), 5u);
    // Linear algebra task 3's heading is padded with 68 blanks, and its matrix line starts after
    // 52.
    EXPECT_EQ(Box()[0].text, std::string(68, ' ') + "Задание 3");
    EXPECT_TRUE(Box()[3].text.starts_with(std::string(52, ' ') + "A=")) << Box()[3].text;
    ASSERT_TRUE(Hover(6));
    EXPECT_EQ(Box().size(), 7u) << "both forms of the system";
    ASSERT_TRUE(Hover(9));
    EXPECT_EQ(Box().at(1).text, "Найти f(A), если");

    // Analytic geometry task 7 writes every coordinate of the line's point, 0 too.
    S().RadioGroup1.SetItemIndex(2);
    ASSERT_TRUE(Hover(7));
    EXPECT_EQ(Box(), (ui::TextLines{
                         {"Задание 7", Alignment::Center},
                         {" Найти расстояние от точки M до прямой l:", Alignment::Center},
                         {"M(1,6,0)", Alignment::Center},
                         {Dots("l:·x=0+7t,··y=3-6t,·z=0+6t."), Alignment::Center},
                     }));
}

TEST_F(ExampleTest, ThePointerOverTheCheckBoxItselfChangesNothing)
{
    ASSERT_TRUE(Hover(2));
    const ui::TextLines shown = Box();
    // CheckBox5 is not a panel's own surface, so task 2's example stays.
    ASSERT_TRUE(ui::UserMouseMove(Box(5), QPoint(4, 4)));
    EXPECT_EQ(Box(), shown);
}

TEST_F(ExampleTest, TheBoxKeepsItsExampleForTasksTheTopicLacksAndAcrossATopicChange)
{
    S().RadioGroup1.SetItemIndex(1);
    ASSERT_TRUE(Hover(5));
    const ui::TextLines vector5 = Box();
    // Their panels are hidden; called anyway, the handlers leave the box alone.
    S().Panel10MouseMove();
    S().Panel13MouseMove();
    EXPECT_EQ(Box(), vector5);
    // A topic change alone does not refresh the box.
    S().RadioGroup1.SetItemIndex(0);
    EXPECT_EQ(Box(), vector5) << "until the pointer moves over a panel again";
}

TEST_F(ExampleTest, NothingTheUserEnteredChangesAnExample)
{
    ASSERT_TRUE(Hover(3));
    const ui::TextLines fresh = Box();
    // Unticking every task, typing a faculty and setting the Faculty member all leave task 3's
    // example unchanged.
    for (int task = 1; task <= 9; ++task)
        Box(task).SetChecked(false);
    ASSERT_TRUE(ui::UserType(S().Edit2, "10"));
    S().Faculty = 10;
    ASSERT_TRUE(Hover(3));
    EXPECT_EQ(Box(), fresh);
}

TEST_F(ExampleTest, IssuingAVariantAfterAnExampleGivesTheSameNumbers)
{
    TForm_ind_zad& target = *Form_ind_zad;
    const char* student[] = {"2002", "3", "2", "5", "7"};
    ui::Edit* fields[] = {&S().Edit1, &S().Edit2, &S().Edit3, &S().Edit4, &S().Edit5};
    for (std::size_t i = 0; i < 5; ++i)
        fields[i]->SetText(student[i]);
    // Queues a capture of the issued variant's text, then presses Button4, which opens
    // Form_ind_zad modally.
    const auto issue = [&] {
        ui::TextLines shown;
        script.AnswerModal(target, [&] { shown = target.RichEdit1.Lines.lines(); });
        EXPECT_TRUE(ui::UserClick(S().Button4));
        return shown;
    };
    const ui::TextLines without = issue();
    ASSERT_FALSE(without.empty());
    ASSERT_TRUE(Hover(9)); // leaves the generator where task 9's draws ended
    // Matching the first issue shows that the example's draws do not carry into the issued
    // variant.
    EXPECT_EQ(issue(), without);
}
