/*
 * Drives the group-task window through scripted modal shows and checks what it displays, previews
 * and saves. The fixture creates the main, group, report and info forms, then makes a temporary
 * directory the working directory so saved files and Help.hlp live there. TearDown restores the
 * old directory and clears the form globals. Each test first stores the topic, ticks and student
 * with Settings. OpenGroup then passes a range request through Receive and shows the window
 * modally while the test's lambda runs. Shown, ReportLines and FileText read back the text box,
 * the report and saved files, and Expected rebuilds the display text through GroupDisplayText for
 * comparison.
 */
#include "tests/support/MainFormStandIn.h"
#include "group/GroupReportText.h"
#include "group/Group_zad.h"
#include "sharedwindows/HelpFile.h"
#include "sharedwindows/Info.h"
#include "sharedwindows/Report1.h"
#include "ui/SaveFault.h"
#include "ui/Script.h"
#include "ui/UserInput.h"
#include "engine/VariantDesignation.h"
#include <QDir>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using statements::Topic;

// Shared student of every test; with faculty 3 and list number 7 it yields the designation "03-205
// №7  2002г." that several tests compare against.
const StudentData kStudent{2002, 3, 2, 5};

struct GroupZadTest : ::testing::Test {
    ui::Application app{"Курс"};
    ui::Script script;
    // Removed with its files after each test; being the working directory, it receives every
    // relative save.
    QTemporaryDir dir;
    // Captured when the fixture is constructed, before SetUp changes directory, so TearDown can
    // put it back.
    QString previousDir = QDir::currentPath();
    MainFormStandIn* main = nullptr;

    void SetUp() override
    {
        // Forms are created before the directory change; TearDown nulls these globals again so no
        // test reaches a previous test's window.
        app.CreateForm(main);
        app.CreateForm(Form_group_zad);
        app.CreateForm(Form_report1);
        app.CreateForm(Form_info);
        QDir::setCurrent(dir.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(previousDir);
        Form_group_zad = nullptr;
        Form_report1 = nullptr;
        Form_info = nullptr;
    }

    // The Topic, ticks and student that "Составить вариант" hands the window.
    void Settings(Topic topic, std::initializer_list<int> ticked, std::int32_t faculty = 3)
    {
        // Writes into the window's stored request directly, before any show; OpenGroup later
        // copies it and adds the range.
        VariantRequest& request = Form_group_zad->Request;
        request.topic = static_cast<int>(topic);
        // Clears ticks from an earlier call in the same test, as tests that open twice rely on.
        request.tasks = {};
        // Ticks are 1-based and must lie within the task array, so {2, 3, 4} sets indices 1 to 3.
        for (int task : ticked)
            request.tasks[static_cast<std::size_t>(task - 1)] = true;
        request.student = kStudent;
        // Overrides kStudent's faculty; the preview test passes 10 to get "10-205 №1  2002г.".
        request.student.faculty = faculty;
    }

    // Read back from the window, so Expected and the designation checks follow whatever Settings
    // stored.
    StudentData Student() const { return Form_group_zad->Request.student; }

    // The writes of the Mode 1 request, then the modal show with act while it is up.
    void OpenGroup(std::int32_t first, std::int32_t count, std::function<void()> act)
    {
        TForm_group_zad& w = *Form_group_zad;
        // Copies the stored request so topic, ticks and student carry over. Example: first 7,
        // count 3 gives range {7, 9}; count 0 gives {4, 3} for first 4, a range with no second
        // student.
        VariantRequest request = w.Request;
        request.designation = VariantDesignation(Student(), first);
        request.variantNumber = VariantNumber(Student(), first);
        request.range = {first, first + count - 1, "Варианты с ..."};
        w.Receive(request);
        // Registered before ShowModal, which blocks, so the script can run act inside the modal
        // show.
        script.AnswerModal(w, std::move(act));
        w.ShowModal();
    }

    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const auto& line : Form_group_zad->RichEdit1.Lines.lines())
            texts.push_back(line.text);
        return texts;
    }

    // Builds the text with a fresh StatementData and the same 1-based ticks, using the variant
    // number of the given list number, independently of the window.
    std::vector<std::string> Expected(std::int32_t listNumber, Topic topic, std::initializer_list<int> ticked)
    {
        statements::TaskSelection selection{};
        for (int task : ticked)
            selection[static_cast<std::size_t>(task - 1)] = true;
        statements::StatementData data;
        std::vector<std::string> texts;
        for (const auto& line : group::GroupDisplayText(
                 {VariantNumber(Student(), listNumber), Student().faculty, topic, selection}, data))
            texts.push_back(line.text);
        return texts;
    }

    std::vector<std::string> ReportLines() const
    {
        std::vector<std::string> texts;
        for (const auto& line : Form_report1->QRRichText1.Lines.lines())
            texts.push_back(line.text);
        return texts;
    }

    // Returns an empty string when the file cannot be opened, so a missing file reads like an
    // empty one.
    std::string FileText(const std::string& name) const
    {
        QFile file(dir.path() + "/" + QString::fromStdString(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll().toStdString();
    }
};

// The pair is (Previous enabled, Next enabled).
std::pair<bool, bool> Buttons()
{
    return {Form_group_zad->Button1.Enabled(), Form_group_zad->Button2.Enabled()};
}

} // namespace

TEST_F(GroupZadTest, TheWindowAsDesignedBeforeItsFirstShow)
{
    const TForm_group_zad& w = *Form_group_zad;
    EXPECT_EQ(w.Caption(), "Выдача  группового  задания");
    EXPECT_EQ(w.Label5.Caption(), "вариант №");
    EXPECT_EQ(w.Edit1.MaxLength(), 4);
    EXPECT_FALSE(w.Edit1.ReadOnly());
    EXPECT_EQ(w.Label1.Caption(), "Label1");
    EXPECT_EQ(w.Label2.Caption(), "Label2");
    EXPECT_EQ(w.Label3.Caption(), "Label3");
    EXPECT_EQ(w.Button1.Caption(), "Предыдущий");
    EXPECT_EQ(w.Button2.Caption(), "Следующий");
    EXPECT_TRUE(w.RichEdit1.ReadOnly());
    // The text box is designed with one empty line.
    EXPECT_EQ(w.RichEdit1.Lines.lines(), (ui::TextLines{{"", ui::Alignment::Left}}));
}

// QRLabel1 is preset so the check inside the show proves the show blanks it.
TEST_F(GroupZadTest, ShowBuildsTheFirstStudentUnderTheTopicHeadings)
{
    Settings(Topic::Linear, {2, 3, 4});
    Form_report1->QRLabel1.SetCaption("Вариант ");
    OpenGroup(7, 3, [&] {
        TForm_group_zad& w = *Form_group_zad;
        EXPECT_EQ(Form_report1->QRLabel1.Caption(), "");
        EXPECT_EQ(w.Label1.Caption(), "Тема: ЛИНЕЙНАЯ АЛГЕБРА.");
        EXPECT_EQ(w.Label2.Caption(), "Групповое задание.");
        EXPECT_EQ(w.Edit1.Text(), "03-205 №7  2002г.");
        EXPECT_EQ(w.CurrentNumber, 7);
        EXPECT_EQ(Shown(), Expected(7, Topic::Linear, {2, 3, 4}));
        const auto& lines = w.RichEdit1.Lines.lines();
        ASSERT_EQ(lines.size(), 18u);
        EXPECT_EQ(lines[7].alignment, ui::Alignment::Center);
        EXPECT_EQ(lines[8].alignment, ui::Alignment::Left);
        EXPECT_EQ(lines[17].alignment, ui::Alignment::Center);
        // First of three students: only Next is enabled.
        EXPECT_EQ(Buttons(), std::make_pair(false, true));
        EXPECT_EQ(w.StatusBar1.SimpleText(), "");
    });
}

TEST_F(GroupZadTest, HeadingsOfTheOtherTopicsAndNoTaskTicked)
{
    // No tick leaves the box with no lines at all, not even the designed empty line.
    Settings(Topic::Vector, {});
    OpenGroup(1, 2, [&] {
        EXPECT_EQ(Form_group_zad->Label1.Caption(), "Тема: ВЕКТОРНАЯ АЛГЕБРА.");
        EXPECT_TRUE(Shown().empty());
    });
    Settings(Topic::Analytic, {3});
    OpenGroup(1, 2, [&] {
        EXPECT_EQ(Form_group_zad->Label1.Caption(), "Тема: АНАЛИТИЧЕСКАЯ ГЕОМЕТРИЯ.");
        EXPECT_EQ(Shown(), Expected(1, Topic::Analytic, {3}));
    });
}

TEST_F(GroupZadTest, SteppingThroughTheGroupAndBack)
{
    Settings(Topic::Analytic, {1, 4, 7});
    OpenGroup(5, 3, [&] {
        TForm_group_zad& w = *Form_group_zad;
        const auto first = Shown();
        const std::int32_t firstVariant = w.VariantNumber;
        // The edited designation does not survive stepping: the next student rewrites Edit1.
        w.Edit1.SetText("x");

        ASSERT_TRUE(ui::UserClick(w.Button2));
        EXPECT_EQ(w.CurrentNumber, 6);
        EXPECT_EQ(w.Edit1.Text(), "03-205 №6  2002г.");
        // Consecutive list numbers give consecutive variant numbers, so one step adds one.
        EXPECT_EQ(w.VariantNumber, firstVariant + 1);
        EXPECT_EQ(Shown(), Expected(6, Topic::Analytic, {1, 4, 7}));
        EXPECT_EQ(Buttons(), std::make_pair(true, true));

        ASSERT_TRUE(ui::UserClick(w.Button2));
        EXPECT_EQ(w.Edit1.Text(), "03-205 №7  2002г.");
        EXPECT_EQ(Buttons(), std::make_pair(true, false));
        w.Button2.Click(); // a press by program cannot pass the last student either
        EXPECT_EQ(w.CurrentNumber, 7);

        ASSERT_TRUE(ui::UserClick(w.Button1));
        ASSERT_TRUE(ui::UserClick(w.Button1));
        EXPECT_EQ(w.CurrentNumber, 5);
        // Returning to the first student reproduces its text exactly.
        EXPECT_EQ(Shown(), first);
        EXPECT_EQ(Buttons(), std::make_pair(false, true));
        EXPECT_EQ(w.Label1.Caption(), "Тема: АНАЛИТИЧЕСКАЯ ГЕОМЕТРИЯ.");
    });
}

TEST_F(GroupZadTest, ButtonsOfAGroupOfOneAndOfACountBelowOne)
{
    Settings(Topic::Linear, {1});
    // Counts 1, 0 and -5 give ranges {4, 4}, {4, 3} and {4, 0}; none has a second student, so both
    // buttons stay off and program clicks leave list number 4.
    for (std::int32_t count : {1, 0, -5})
        OpenGroup(4, count, [&] {
            EXPECT_EQ(Buttons(), std::make_pair(false, false)) << count;
            Form_group_zad->Button2.Click();
            Form_group_zad->Button1.Click();
            EXPECT_EQ(Form_group_zad->CurrentNumber, 4);
            EXPECT_EQ(Shown(), Expected(4, Topic::Linear, {1}));
        });
}

TEST_F(GroupZadTest, ASecondRequestStartsAtItsOwnFirstStudent)
{
    Settings(Topic::Vector, {1, 2});
    OpenGroup(1, 5, [&] {
        Form_group_zad->Button2.Click();
        Form_group_zad->Button2.Click();
        // Closes the window while it is on student 3, as Visible checks below.
        ASSERT_TRUE(ui::UserChoose(Form_group_zad->N10));
    });
    EXPECT_FALSE(Form_group_zad->Visible());
    Settings(Topic::Linear, {9});
    // The new request's first number, not the old position 3, decides where the window starts.
    OpenGroup(10, 2, [&] {
        EXPECT_EQ(Form_group_zad->CurrentNumber, 10);
        EXPECT_EQ(Shown(), Expected(10, Topic::Linear, {9}));
        EXPECT_EQ(Buttons(), std::make_pair(false, true));
    });
}

TEST_F(GroupZadTest, PreviewFillsTheReportWithTheWholeGroupAndRestoresTheTitle)
{
    Settings(Topic::Linear, {3, 5}, 10);
    // Preset so the dialog's check proves the preview blanks this caption as well.
    Form_report1->QRLabel2.SetCaption("03-205 №7  2002г.");
    OpenGroup(1, 3, [&] {
        TForm_group_zad& w = *Form_group_zad;
        w.Button2.Click();
        const auto shown = Shown();
        std::vector<std::string> report;
        // The report is read inside the dialog answer, because the captions are blank only while
        // it is up; afterwards QRLabel1 reads "Вариант" again.
        script.AnswerDialog([&](QDialog&) {
            report = ReportLines();
            EXPECT_EQ(Form_report1->QRLabel1.Caption(), "");
            EXPECT_EQ(Form_report1->QRLabel2.Caption(), "");
        });
        ASSERT_TRUE(ui::UserChoose(w.N5));
        statements::StatementData data;
        // The report holds the whole range 1 to 3 with faculty 10, although the window is on
        // student 2.
        EXPECT_EQ(report, group::GroupReportText(Student(), 1, 3, {0, 10, Topic::Linear, {false, false, true, false, true}},
                                                 group::GroupTextForm::Output, data));
        EXPECT_EQ(report.at(2), "Вариант  10-205 №1  2002г.");
        EXPECT_EQ(Form_report1->QRLabel1.Caption(), "Вариант");
        // The window still shows, and steps from, its own student.
        EXPECT_EQ(w.CurrentNumber, 2);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(Buttons(), std::make_pair(true, true));
        // After the preview, VariantNumber matches the last student of the range while
        // CurrentNumber still says 2.
        EXPECT_EQ(w.VariantNumber, VariantNumber(Student(), 3));
        w.Button1.Click();
        EXPECT_EQ(w.CurrentNumber, 1);
    });
}

TEST_F(GroupZadTest, SaveWritesTheGroupUnderTheDesignationShown)
{
    Settings(Topic::Analytic, {3});
    OpenGroup(7, 2, [&] {
        TForm_group_zad& w = *Form_group_zad;
        ASSERT_TRUE(ui::UserChoose(w.N2));
        // The file name is the shown designation followed directly by "group.doc".
        const std::string saved = FileText("03-205 №7  2002г.group.doc");
        EXPECT_NE(saved.find("{\\rtf1"), std::string::npos);
        EXPECT_NE(saved.find("l: (x"), std::string::npos);
        EXPECT_EQ(w.SaveFileName, "03-205 №7  2002г.group.doc");
        // The report is empty again after the save.
        EXPECT_EQ(Form_report1->QRRichText1.Lines.Count(), 0);

        // An edited designation names the next file.
        w.Edit1.SetText("ab");
        ASSERT_TRUE(ui::UserChoose(w.N2));
        EXPECT_FALSE(FileText("abgroup.doc").empty());
        EXPECT_EQ(w.Edit1.Text(), "ab");
    });
}

TEST_F(GroupZadTest, SaveAsWritesTheChosenNameWithoutTheAnalyticLabels)
{
    Settings(Topic::Analytic, {3});
    OpenGroup(7, 2, [&] {
        TForm_group_zad& w = *Form_group_zad;
        script.AnswerSave((dir.path() + "/chosen").toStdString());
        ASSERT_TRUE(ui::UserChoose(w.N3));
        const auto& shown = script.Log().back();
        EXPECT_EQ(shown.kind, ui::Shown::Kind::SaveDialog);
        EXPECT_EQ(shown.caption, "Сохранить как");
        // Save As proposes the designation plus ".doc", unlike Save's "group.doc" suffix.
        EXPECT_EQ(shown.text, "03-205 №7  2002г..doc");
        EXPECT_EQ(shown.filter, "Homework files (*.doc)|*.doc|All files (*.*)|*.*");
        const std::string saved = FileText("chosen");
        EXPECT_NE(saved.find("(x"), std::string::npos);
        EXPECT_EQ(saved.find("l: (x"), std::string::npos);
        EXPECT_EQ(w.SaveFileName, (dir.path() + "/chosen").toStdString());

        // Cancelled, it changes nothing at all.
        Form_report1->QRLabel1.SetCaption("kept");
        Form_report1->QRRichText1.Lines.Add("kept");
        // Makes the next save dialog come back cancelled; the "kept" values show the cancel
        // returns before the report or SaveFileName is touched.
        script.CancelSave();
        ASSERT_TRUE(ui::UserChoose(w.N3));
        EXPECT_EQ(Form_report1->QRLabel1.Caption(), "kept");
        EXPECT_EQ(ReportLines(), (std::vector<std::string>{"kept"}));
        EXPECT_EQ(w.SaveFileName, (dir.path() + "/chosen").toStdString());
    });
}

TEST_F(GroupZadTest, AFailedSaveIsReportedAndKeepsTheGroupText)
{
    Settings(Topic::Vector, {1});
    OpenGroup(1, 2, [&] {
        TForm_group_zad& w = *Form_group_zad;
        {
            // The fault exists only inside this block, so it affects just this one Save; failing
            // at the rename step leaves no file in the directory.
            const ui::SaveFault fault(ui::SaveStep::Rename, "Permission denied");
            ASSERT_TRUE(ui::UserChoose(w.N2));
        }
        ASSERT_EQ(script.MessageBoxes().size(), 1u);
        EXPECT_EQ(script.MessageBoxes()[0].text, "Cannot create file \"03-205 №1  2002г.group.doc\". Permission denied");
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
        // After the failure the report still holds the group text with a blank title, and the
        // window stays open.
        EXPECT_EQ(ReportLines().at(2), "Вариант  03-205 №1  2002г.");
        EXPECT_EQ(Form_report1->QRLabel1.Caption(), "");
        EXPECT_TRUE(w.Visible());
    });
}

TEST_F(GroupZadTest, InformationLeavesTheWindowAsItWas)
{
    Settings(Topic::Linear, {1, 2});
    OpenGroup(1, 3, [&] {
        TForm_group_zad& w = *Form_group_zad;
        w.Button2.Click();
        const auto shown = Shown();
        // Info is shown modally and closed by the script; the window's text, designation and
        // buttons must be unchanged afterwards.
        script.AnswerModal(*Form_info);
        ASSERT_TRUE(ui::UserChoose(w.N15));
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(w.Edit1.Text(), "03-205 №2  2002г.");
        EXPECT_EQ(Buttons(), std::make_pair(true, true));
    });
}

TEST_F(GroupZadTest, HelpOpensTheHelpFileBesideTheProgramAndChangesNothing)
{
    std::vector<QString> opened;
    // An empty Help.hlp in the working directory, which the opener must receive by absolute path.
    ASSERT_TRUE(QFile(dir.filePath("Help.hlp")).open(QIODevice::WriteOnly));
    // Records paths instead of starting a viewer; reset after the show so later tests get the
    // default opener.
    help_file::setOpenerForTests([&](const QString& path) {
        opened.push_back(path);
        return true;
    });
    Settings(Topic::Vector, {2});
    OpenGroup(1, 2, [&] {
        TForm_group_zad& w = *Form_group_zad;
        const auto shown = Shown();
        ASSERT_TRUE(ui::UserChoose(w.N14));
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(Buttons(), std::make_pair(false, true));
    });
    help_file::setOpenerForTests({});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QDir(dir.path()).absoluteFilePath("Help.hlp"));
}

TEST_F(GroupZadTest, EveryStudentsTextIsShownFromItsFirstTask)
{
    Settings(Topic::Linear, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    OpenGroup(1, 2, [&] {
        TForm_group_zad& w = *Form_group_zad;
        QScrollBar* bar = w.RichEdit1.View()->verticalScrollBar();
        // Events are processed so the scroll bar's range reflects the laid-out text before it is
        // read.
        QApplication::processEvents();
        ASSERT_GT(bar->maximum(), 0); // nine tasks do not fit the box
        EXPECT_EQ(bar->value(), 0);
        // Scrolled to the bottom; stepping to the next student must bring the view back to the
        // top.
        bar->setValue(bar->maximum());
        ASSERT_TRUE(ui::UserClick(w.Button2));
        QApplication::processEvents();
        EXPECT_EQ(bar->value(), 0);
    });
}
