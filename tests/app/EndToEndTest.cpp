// The teacher's paths from the start window through the settings and password windows
// to what the target window shows, with nothing written into the forms by the test.
#include "answers/AnswerTexts.h"
#include "group/GroupTaskTexts.h"
#include "group/Group_zad.h"
#include "answers/Otv_group.h"
#include "answers/Otv_ind.h"
#include "app/Parol.h"
#include "tests/app/SettingsFixture.h"
#include "app/TeacherPassword.h"
#include "engine/VariantDesignation.h"
#include <QTemporaryDir>
#include <initializer_list>

namespace {

using Lines = std::vector<std::string>;

// SetUp stores it in the user scope, and ThroughPassword types it into the password window.
constexpr const char* Password = "Учитель 7";
// Year, faculty, course and group, the same as the first four fields the tests fill in, so the
// designations and seeds computed here match the windows'.
const StudentData Student{2002, 3, 2, 5};

Lines Texts(const ui::TextLines& lines)
{
    // Keeps only the text of each line and drops its alignment.
    Lines texts;
    for (const ui::TextLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

Lines Texts(const ui::RichLines& lines) { return Texts(lines.lines()); }

statements::TaskSelection Ticked(std::initializer_list<int> tasks)
{
    // Value-initialised, so every task not listed stays false; tasks are numbered from 1, so task
    // 1 sets index 0.
    statements::TaskSelection selection{};
    for (int task : tasks)
        selection[static_cast<std::size_t>(task - 1)] = true;
    return selection;
}

// What the answers windows must show for the student with this list number.
Lines Answers(int topic, std::int32_t listNumber, const statements::TaskSelection& selection, answers::QuotientForm form)
{
    // Built from the answer engine with this list number's seed, apart from any window, so a test
    // compares the window's text against an independent result.
    answers::AnswerData data;
    ui::TextLines lines;
    answers::WriteAnswerBlock(topic, VariantNumber(Student, listNumber), Student.faculty, selection, form, data, lines);
    return Texts(lines);
}

Lines GroupStatement(statements::Topic topic, std::int32_t listNumber, const statements::TaskSelection& selection)
{
    statements::StatementData data;
    // Built the same way for the group statement, from the seed, faculty, topic and ticks.
    return Texts(group::GroupDisplayText({VariantNumber(Student, listNumber), Student.faculty, topic, selection}, data));
}

class EndToEndTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The password files point into the temporary folder before anything is stored, so no
        // other configuration is touched; the store must return an empty string.
        teacher_password::setFilesForTests({dir.filePath("etc/linal.conf"), dir.filePath("home/linal.conf")});
        ASSERT_EQ(teacher_password::store(teacher_password::Scope::User, Password), QString());
        Start();
    }
    // Undoes setFilesForTests.
    void TearDown() override { teacher_password::clearTestFiles(); }

    // Ticks exactly these tasks in the settings window.
    void Tick(std::initializer_list<int> tasks)
    {
        const std::array<ui::CheckBox*, 9> boxes{&S().CheckBox1, &S().CheckBox2, &S().CheckBox3,
                                                 &S().CheckBox4, &S().CheckBox5, &S().CheckBox6,
                                                 &S().CheckBox7, &S().CheckBox8, &S().CheckBox9};
        const statements::TaskSelection ticked = Ticked(tasks);
        // Every box is set, ticked or not, so ticks from an earlier loop pass do not carry over.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->SetChecked(ticked[i]);
    }

    // "Составить вариант", the password typed and OK; `atAnswers` runs in `answers`.
    void ThroughPassword(ui::Form& answers, std::function<void()> atAnswers)
    {
        // The calls are nested: the password handler types the password, queues the answers window
        // and only then clicks OK, which opens that window. The Button4 press below starts the
        // chain.
        script.AnswerModal(*Form_parol, [&] {
            ASSERT_TRUE(ui::UserType(Form_parol->Edit1, Password));
            script.AnswerModal(answers, std::move(atAnswers));
            ASSERT_TRUE(ui::UserClick(Form_parol->Button1));
        });
        ASSERT_TRUE(ui::UserClick(S().Button4));
    }

    QTemporaryDir dir;
};

TEST_F(EndToEndTest, TheRightPasswordShowsTheStudentsAnswersInEachTopic)
{
    const struct {
        int topic;
        const char* heading;
    } topics[] = {
        {0, "Тема: ЛИНЕЙНАЯ АЛГЕБРА."}, {1, "Тема: ВЕКТОРНАЯ АЛГЕБРА."}, {2, "Тема: АНАЛИТИЧЕСКАЯ ГЕОМЕТРИЯ."}};
    for (const auto& t : topics) {
        SCOPED_TRACE(t.heading);
        Choose(t.topic, 3);
        Tick({1, 3, 4});
        Fill({"2002", "3", "2", "5", "7", ""});
        bool shown = false;
        ThroughPassword(*Form_otv_ind, [&] {
            shown = true;
            const TForm_otv_ind& w = *Form_otv_ind;
            EXPECT_EQ(w.Edit1.Text(), "03-205 №7  2002г.");
            EXPECT_EQ(w.Label1.Caption(), t.heading);
            EXPECT_EQ(w.Label2.Caption(), "Индивидуальные ответы.");
            const Lines lines = Texts(w.RichEdit1.Lines);
            EXPECT_FALSE(lines.empty());
            // Individual answers show quotients as decimals.
            EXPECT_EQ(lines, Answers(t.topic, 7, Ticked({1, 3, 4}), answers::QuotientForm::Decimal));
        });
        EXPECT_TRUE(shown);
    }
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(EndToEndTest, GroupAnswersStepThroughTheRunWithNext)
{
    Choose(1, 4);
    Tick({2, 5});
    Fill({"2002", "3", "2", "5", "3", "7"}); // list numbers 7 to 9
    const statements::TaskSelection ticked = Ticked({2, 5});
    ThroughPassword(*Form_otv_group, [&] {
        TForm_otv_group& w = *Form_otv_group;
        EXPECT_EQ(w.Label3.Caption(), "Варианты с 03-205 №7  2002г. по 03-205 №9  2002г.");
        EXPECT_EQ(w.Label1.Caption(), "Тема: ВЕКТОРНАЯ АЛГЕБРА.");
        for (std::int32_t n = 7; n <= 9; ++n) {
            SCOPED_TRACE(n);
            if (n > 7) {
                ASSERT_TRUE(ui::UserClick(w.Button2)); // "Следующий"
            }
            EXPECT_EQ(w.Edit1.Text(), VariantDesignation(Student, n));
            // Group answers show quotients as fractions, unlike the individual window.
            EXPECT_EQ(Texts(w.RichEdit1.Lines), Answers(1, n, ticked, answers::QuotientForm::Fraction));
            // Previous is enabled only after the first student, and Next only before the last.
            EXPECT_EQ(w.Button1.Enabled(), n > 7);
            EXPECT_EQ(w.Button2.Enabled(), n < 9);
        }
        // Each student's text differs, so a step that rebuilt the old one would show.
        EXPECT_NE(Answers(1, 8, ticked, answers::QuotientForm::Fraction),
                  Answers(1, 9, ticked, answers::QuotientForm::Fraction));
        // Going back rebuilds the text for list number 8.
        ASSERT_TRUE(ui::UserClick(w.Button1)); // "Предыдущий"
        EXPECT_EQ(w.Edit1.Text(), VariantDesignation(Student, 8));
        EXPECT_EQ(Texts(w.RichEdit1.Lines), Answers(1, 8, ticked, answers::QuotientForm::Fraction));
    });
    EXPECT_EQ(Opened().back(), Form_otv_group);
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(EndToEndTest, GroupAssignmentShowsEachStudentsStatementInTurn)
{
    // Mode 1 needs no password, so the group window is queued directly.
    Choose(2, 1);
    Tick({1, 6});
    Fill({"2002", "3", "2", "5", "2", "4"}); // list numbers 4 and 5
    const statements::TaskSelection ticked = Ticked({1, 6});
    bool shown = false;
    script.AnswerModal(*Form_group_zad, [&] {
        shown = true;
        TForm_group_zad& w = *Form_group_zad;
        EXPECT_EQ(w.Label1.Caption(), "Тема: АНАЛИТИЧЕСКАЯ ГЕОМЕТРИЯ.");
        EXPECT_EQ(w.Label2.Caption(), "Групповое задание.");
        EXPECT_EQ(w.Edit1.Text(), VariantDesignation(Student, 4));
        EXPECT_EQ(Texts(w.RichEdit1.Lines), GroupStatement(statements::Topic::Analytic, 4, ticked));
        ASSERT_TRUE(ui::UserClick(w.Button2)); // "Следующий"
        EXPECT_EQ(w.Edit1.Text(), VariantDesignation(Student, 5));
        EXPECT_EQ(Texts(w.RichEdit1.Lines), GroupStatement(statements::Topic::Analytic, 5, ticked));
        EXPECT_NE(GroupStatement(statements::Topic::Analytic, 4, ticked),
                  GroupStatement(statements::Topic::Analytic, 5, ticked));
        // At list number 5, the last of two, Next is disabled and Previous is enabled.
        EXPECT_FALSE(w.Button2.Enabled());
        EXPECT_TRUE(w.Button1.Enabled());
    });
    ASSERT_TRUE(ui::UserClick(S().Button4));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(script.MessageBoxes().empty());
}

} // namespace
