/*
 * Tests the group answers window inside the whole program set up by the fixture. Dispatch builds
 * the request the settings window would send for a range of list numbers and passes it to Receive.
 * The tests then step through the run with Button1 and Button2 and use the menu items through
 * ui::UserClick and ui::UserChoose, with the Script answering modal windows and dialogs. The
 * window keeps its current list number, seed and designation between shows. Each output fills
 * Form_report1 with the whole run's text, which the tests compare against RunText built from
 * GroupAnswerText the same way.
 */
#include "tests/answers/AnswersWindowFixture.h"
#include "answers/GroupAnswerText.h"
#include "answers/Otv_group.h"
#include "ui/SaveFault.h"
#include "engine/VariantDesignation.h"
#include <QApplication>
#include <QScrollBar>
#include <QTextEdit>

namespace {

using Lines = std::vector<std::string>;

class OtvGroupTest : public AnswersWindowTest {
protected:
    // What "Составить вариант" writes in Mode 4.
    static void Dispatch(std::int32_t first, std::int32_t count)
    {
        TForm_otv_group& w = *Form_otv_group;
        VariantRequest request = w.Request;
        const StudentData student = request.student;
        request.designation = VariantDesignation(student, first);
        request.variantNumber = VariantNumber(student, first);
        request.range = {first, first + count - 1, RangeDesignation(student, first, first + count - 1)};
        w.Receive(request);
    }
    static Lines Shown() { return Texts(Form_otv_group->RichEdit1.Lines); }
    // The pair is (Button1 enabled, Button2 enabled), which are the steps back and forward.
    static std::pair<bool, bool> Buttons()
    {
        return {Form_otv_group->Button1.Enabled(), Form_otv_group->Button2.Enabled()};
    }
    // The whole run's text, from the designations and seeds of its list numbers.
    static Lines RunText(std::int32_t first, std::int32_t last, answers::GroupAnswerLines kind)
    {
        std::vector<answers::GroupStudent> run;
        for (std::int32_t n = first; n <= last; ++n)
            run.push_back({VariantDesignation(Form_otv_group->Request.student, n), kStudent7 - 7 + n});
        answers::AnswerData data;
        const VariantRequest& request = Form_otv_group->Request;
        return Texts(answers::GroupAnswerText(request.topic, request.student.faculty, request.tasks, kind, run, data));
    }
};

TEST_F(OtvGroupTest, StepsThroughTheRunWithTheButtonsAtItsEnds)
{
    Choose(1, {1, 2});
    Dispatch(7, 2);
    Form_otv_group->Show();
    EXPECT_EQ(Form_otv_group->Label1.Caption(), "Тема: ВЕКТОРНАЯ АЛГЕБРА.");
    EXPECT_EQ(Form_otv_group->Label2.Caption(), "Групповые ответы");
    EXPECT_EQ(Buttons(), std::make_pair(false, true));
    const Lines student7 = Shown();
    EXPECT_EQ(student7, (Lines{"№1. cosy=-34/39", "№2. Проекция a на b=92/13"}));

    // UserClick returns false when the button is disabled, which the last check of this test
    // relies on.
    ASSERT_TRUE(ui::UserClick(Form_otv_group->Button2));
    EXPECT_EQ(Form_otv_group->Edit1.Text(), "03-205 №8  2002г.");
    EXPECT_EQ(Form_otv_group->VariantNumber, kStudent7 + 1);
    EXPECT_EQ(Form_otv_group->CurrentNumber, 8);
    EXPECT_EQ(Buttons(), std::make_pair(true, false));
    EXPECT_EQ(Shown(), Expected(1, kStudent7 + 1, 3, answers::QuotientForm::Fraction));
    EXPECT_NE(Shown(), student7);

    // A step puts the designation back from the run and discards text typed by hand.
    Form_otv_group->Edit1.SetText("исправлено");
    ASSERT_TRUE(ui::UserClick(Form_otv_group->Button1));
    EXPECT_EQ(Form_otv_group->Edit1.Text(), "03-205 №7  2002г.") << "a step overwrites the typed text";
    EXPECT_EQ(Buttons(), std::make_pair(false, true));
    EXPECT_EQ(Shown(), student7);
    EXPECT_EQ(Form_otv_group->Label3.Caption(), "Варианты с 03-205 №7  2002г. по 03-205 №8  2002г.");
    EXPECT_FALSE(ui::UserClick(Form_otv_group->Button1)) << "disabled at the first student";
}

// Every student's answers are read from their first line, when the window opens and
// after each step.
TEST_F(OtvGroupTest, OpensAndStepsAtTheTopOfTheAnswers)
{
    Choose(0, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    Form_otv_group->Request.student = {2002, 3, 2, 5};
    Dispatch(7, 3);
    // Pending events are processed first so that the scroll bar and cursor reflect the last show
    // or step.
    const auto atTop = [](const char* when) {
        QTextEdit& view = *Form_otv_group->RichEdit1.View();
        QApplication::processEvents();
        EXPECT_EQ(view.verticalScrollBar()->value(), 0) << when;
        EXPECT_EQ(view.textCursor().position(), 0) << when;
    };
    // The lambda runs while ShowModal below is active, so the checks see the window as it is
    // opened modally.
    script.AnswerModal(*Form_otv_group, [&] {
        Form_otv_group->Window()->show();
        atTop("opened");
        Form_otv_group->Button2.Click();
        atTop("after \"Следующий\"");
    });
    Form_otv_group->ShowModal();
}

TEST_F(OtvGroupTest, ButtonsOfShortRunsAndOfAShowWithoutNewDispatch)
{
    Choose(2, {1});
    Form_otv_group->Request.student = {2001, 12, 3, 10};
    Dispatch(1, 1);
    EXPECT_EQ(Form_otv_group->Edit1.Text(), "12-310 №1  2001г.");
    EXPECT_EQ(Form_otv_group->VariantNumber, -1463605479);
    script.AnswerModal(*Form_otv_group, [] {
        EXPECT_EQ(Buttons(), std::make_pair(false, false)) << "a run of one";
        EXPECT_EQ(Shown(), Expected(2, -1463605479, 12, answers::QuotientForm::Fraction));
    });
    Form_otv_group->ShowModal();

    // A count of 0 is not rejected by the settings window: the first student is shown
    // and neither button leaves the run.
    Dispatch(5, 0);
    script.AnswerModal(*Form_otv_group, [] { EXPECT_EQ(Buttons(), std::make_pair(false, false)); });
    Form_otv_group->ShowModal();

    // The password window's "ok" shows the window again without a dispatch: it goes
    // on at the student last shown.
    Dispatch(7, 3);
    script.AnswerModal(*Form_otv_group, [] {
        Form_otv_group->Button2.Click();
        Form_otv_group->Button2.Click();
    });
    Form_otv_group->ShowModal();
    script.AnswerModal(*Form_otv_group, [] {
        EXPECT_EQ(Form_otv_group->CurrentNumber, 9);
        EXPECT_EQ(Form_otv_group->Edit1.Text(), "12-310 №9  2001г.");
        EXPECT_EQ(Buttons(), std::make_pair(true, false));
    });
    Form_otv_group->ShowModal();
}

TEST_F(OtvGroupTest, PreviewAndPrintCoverTheWholeRunAndLeaveTheWindowAlone)
{
    Choose(0, {1, 4, 6});
    Dispatch(7, 4);
    Form_otv_group->Show();
    ui::UserClick(Form_otv_group->Button2);
    ui::UserClick(Form_otv_group->Button2);
    const Lines shown = Shown();

    const Lines run = RunText(7, 10, answers::GroupAnswerLines::Printed);
    // Each of the four students gets the two empty lines and header, one line for task 1, one for
    // task 4 and five for task 6, which is 4 × 10 = 40 lines.
    ASSERT_EQ(run.size(), 4u * (3 + 1 + 1 + 5));
    EXPECT_EQ(Lines(run.begin(), run.begin() + 5),
        (Lines{"", "", "Вариант  03-205 №7  2002г.", "№1. detA=6  detB=5  det(A*B)=30", "№4. rgA=3"}));
    // While the dialog is up, the report already holds the run and both labels are still empty.
    // "Вариант" is set only after the dialog closes.
    script.AnswerDialog([&](QDialog&) {
        EXPECT_EQ(ReportText(), run);
        EXPECT_EQ(Form_report1->QRLabel1.Caption(), "");
        EXPECT_EQ(Form_report1->QRLabel2.Caption(), "");
    });
    ASSERT_TRUE(ui::UserChoose(Form_otv_group->N5));
    EXPECT_EQ(Form_report1->QRLabel1.Caption(), "Вариант");
    EXPECT_EQ(ReportText(), run) << "the report keeps the run's text";

    // This stray line shows that the next output clears the report before writing.
    Form_report1->QRRichText1.Lines.Add("left over");
    ASSERT_TRUE(ui::UserChoose(Form_otv_group->N7));
    EXPECT_EQ(ReportText(), run) << "every output starts from an emptied report";

    // Outputs never move the window: the shown lines, the list number and the seed are the same as
    // after the two steps.
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Form_otv_group->CurrentNumber, 9);
    EXPECT_EQ(Form_otv_group->VariantNumber, kStudent7 + 2);
    EXPECT_EQ(Form_otv_group->Edit1.Text(), "03-205 №9  2002г.");
    ASSERT_TRUE(ui::UserClick(Form_otv_group->Button2));
    EXPECT_EQ(Form_otv_group->CurrentNumber, 10);
}

TEST_F(OtvGroupTest, SaveWritesTheScreenLinesUnderTheShownStudentsName)
{
    Choose(0, {1, 9});
    Dispatch(7, 2);
    Form_otv_group->Show();
    ui::UserClick(Form_otv_group->Button2);
    const Lines run = RunText(7, 8, answers::GroupAnswerLines::Screen);
    // Save writes the Screen kind, so the first student's task 1 line (after the two empty lines
    // and the header) keeps "det(AB)".
    ASSERT_EQ(run[3].find("det(AB)") != std::string::npos, true);
    ui::TextLines expected;
    for (const std::string& line : run)
        expected.push_back({line, ui::Alignment::Left});

    // Saving twice leaves the same contents, so the file is overwritten, not appended to.
    for (int time = 0; time < 2; ++time) {
        ASSERT_TRUE(ui::UserChoose(Form_otv_group->N2));
        // The file is named after the shown student (№8), not the first student of the run, and is
        // written in the current directory, which is the fixture's temporary directory.
        EXPECT_EQ(Contents(Path("03-205 №8  2002г.group.lhw")), QByteArray::fromStdString(ui::rtf::document(expected)));
    }
    EXPECT_EQ(Form_otv_group->SaveFileName, "03-205 №8  2002г.group.lhw");
    EXPECT_EQ(Form_report1->QRLabel1.Caption(), "Вариант");
    EXPECT_EQ(Form_report1->QRLabel2.Caption(), "");
    // After a successful save the report is emptied, while QRLabel1 keeps "Вариант".
    EXPECT_TRUE(ReportText().empty());

    // An empty run still writes its (empty) file.
    Dispatch(5, 0);
    ASSERT_TRUE(ui::UserChoose(Form_otv_group->N2));
    EXPECT_EQ(Contents(Path("03-205 №5  2002г.group.lhw")), QByteArray::fromStdString(ui::rtf::document({})));
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(OtvGroupTest, SaveAsWritesThePrintedTextUnderTheChosenName)
{
    Choose(1, {5});
    Dispatch(7, 2);
    Form_otv_group->Show();
    script.AnswerDialog();
    ui::UserChoose(Form_otv_group->N5);
    const Lines previewed = ReportText();

    // A cancelled save writes nothing and leaves the previewed report and its label as they were.
    script.CancelSave();
    ASSERT_TRUE(ui::UserChoose(Form_otv_group->N3));
    EXPECT_EQ(ReportText(), previewed) << "cancelled: the report stays";
    EXPECT_EQ(Form_report1->QRLabel1.Caption(), "Вариант");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    script.AnswerSave(Path("answers"));
    ASSERT_TRUE(ui::UserChoose(Form_otv_group->N3));
    ui::TextLines expected;
    for (const std::string& line : RunText(7, 8, answers::GroupAnswerLines::Printed))
        expected.push_back({line, ui::Alignment::Left});
    EXPECT_EQ(Contents(Path("answers")), QByteArray::fromStdString(ui::rtf::document(expected)));
    EXPECT_EQ(Form_otv_group->SaveFileName, Path("answers"));
    // Unlike Save, Save As also clears QRLabel1.
    EXPECT_EQ(Form_report1->QRLabel1.Caption(), "");
    EXPECT_TRUE(ReportText().empty());

    // The dialog offers the first student's designation with ".lhw" appended, even though it ends
    // in a dot, not the shown student's name.
    const auto dialogs = script.Log();
    const auto it = std::find_if(dialogs.begin(), dialogs.end(),
        [](const ui::Shown& s) { return s.kind == ui::Shown::Kind::SaveDialog; });
    ASSERT_NE(it, dialogs.end());
    EXPECT_EQ(it->caption, "Сохранить как");
    EXPECT_EQ(it->text, "03-205 №7  2002г..lhw");
    EXPECT_EQ(it->filter, "Homework files (*.lhw)|*.lhw|All files (*.*)|*.*");
}

TEST_F(OtvGroupTest, AFailedSaveShowsTheErrorAndKeepsTheRunInTheReport)
{
    Choose(1, {1});
    Dispatch(7, 2);
    Form_otv_group->Show();
    {
        // The fault lasts only for this scope and makes the flush step fail with the given reason.
        const ui::SaveFault fault(ui::SaveStep::Flush, "No space left on device");
        ASSERT_TRUE(ui::UserChoose(Form_otv_group->N2));
    }
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].text,
              "Cannot write file \"03-205 №7  2002г.group.lhw\". No space left on device");
    // On failure the report keeps the run's Screen text, the window stays at list number 7, and no
    // file, not even a partial one, is left in the directory.
    EXPECT_EQ(ReportText(), RunText(7, 8, answers::GroupAnswerLines::Screen));
    EXPECT_EQ(Form_otv_group->CurrentNumber, 7);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
