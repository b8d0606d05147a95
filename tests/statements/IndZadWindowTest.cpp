/*
 * Drives the individual assignment window Form_ind_zad from the settings window as the teacher
 * does. Issue fills in student 2002/3/2/5/7 in Mode 0, ticks tasks, clicks Button4, and runs the
 * test's lambda while the window is modal. Tabs are compared with WriteTaskBlock and WriteTaskList
 * for the same variant and faculty. The tests then cover the window's menu: preview, information,
 * Save and Save As in a temporary current directory, a failing write, help, exit, and a word
 * processor reading of a saved file. SetUp and TearDown switch and restore the current directory
 * and reset the help opener.
 */
#include "tests/app/ProgramFixture.h"
#include "tests/support/WordProcessorText.h"
#include "sharedwindows/HelpFile.h"
#include "statements/Ind_zad.h"
#include "sharedwindows/Info.h"
#include "app/Nastroika.h"
#include "sharedwindows/Report1.h"
#include "ui/SaveFault.h"
#include "ui/Script.h"
#include "ui/UserInput.h"
#include "statements/WriteTasks.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using statements::Layout;
using statements::Occasion;
using statements::Topic;
using Lines = std::vector<std::string>;

namespace {

// The student 2002 / 3 / 2 / 5 / 7.
constexpr std::int32_t kVariant = -1454515973;
constexpr std::int32_t kFaculty = 3;
const std::string kDesignation = "03-205 №7  2002г.";

// The two Texts overloads drop alignment, so comparisons look at text only; alignment is checked
// separately where it matters.
Lines Texts(const ui::RichLines& lines)
{
    Lines texts;
    for (const ui::TextLine& line : lines.lines())
        texts.push_back(line.text);
    return texts;
}

Lines Texts(const ui::TextLines& lines)
{
    Lines texts;
    for (const ui::TextLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

Lines TabBlock(Topic topic, int task, Occasion occasion)
{
    // The occasion is passed through because the same task can read differently on activation and
    // on a tab change, as task 9 shows.
    return Texts(statements::WriteTaskBlock(kVariant, kFaculty, topic, task, Layout::Tab, occasion));
}

class IndZadWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Issue works through the settings window's controls and Button4, so that window is shown
        // before each test.
        Form_nastroika->Show();
        ASSERT_TRUE(dir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(previousDir);
        // Resets the help opener that HelpOpensTheHelpFileAndExitCloses replaces, so no later test
        // sees its lambda.
        help_file::setOpenerForTests({});
    }

    TForm_ind_zad& W() { return *Form_ind_zad; }
    TForm_nastroika& S() { return *Form_nastroika; }
    ui::RichLines& Report() { return Form_report1->QRRichText1.Lines; }

    ui::TabSheet& Sheet(int task)
    {
        // Entries 1 to 9 are the task tabs and entry 10 is the all-tasks list; there is no bounds
        // check, so task must be 1 to 10.
        ui::TabSheet* sheets[] = {&W().TabSheet1, &W().TabSheet2, &W().TabSheet3, &W().TabSheet4, &W().TabSheet5,
                                  &W().TabSheet6, &W().TabSheet7, &W().TabSheet8, &W().TabSheet9, &W().TabSheet10};
        return *sheets[task - 1];
    }
    ui::RichEdit& Edit(int task)
    {
        ui::RichEdit* edits[] = {&W().RichEdit1, &W().RichEdit2, &W().RichEdit3, &W().RichEdit4, &W().RichEdit5,
                                 &W().RichEdit6, &W().RichEdit7, &W().RichEdit8, &W().RichEdit9, &W().RichEdit10};
        return *edits[task - 1];
    }

    // The teacher issues the student 2002 / 3 / 2 / 5 / 7 in Mode 0 with these tasks
    // ticked; `act` runs while the window is up.
    void Issue(Topic topic, std::set<int> ticked, std::function<void()> act)
    {
        // The topic's enum value is used as the radio index, which matches the 0 to 2 order
        // checked in IndZadTextsTest.
        S().RadioGroup1.SetItemIndex(static_cast<int>(topic));
        S().RadioGroup2.SetItemIndex(0);
        ui::CheckBox* boxes[] = {&S().CheckBox1, &S().CheckBox2, &S().CheckBox3, &S().CheckBox4, &S().CheckBox5,
                                 &S().CheckBox6, &S().CheckBox7, &S().CheckBox8, &S().CheckBox9};
        // Only nine boxes exist because tab 10 is the list of the ticked tasks, not a task of its
        // own.
        for (int task = 1; task <= 9; ++task)
            boxes[task - 1]->SetChecked(ticked.contains(task));
        const char* student[] = {"2002", "3", "2", "5", "7"};
        ui::Edit* fields[] = {&S().Edit1, &S().Edit2, &S().Edit3, &S().Edit4, &S().Edit5};
        for (std::size_t i = 0; i < 5; ++i)
            fields[i]->SetText(student[i]);
        // The answer is registered before the click so that act runs once the window opens modally
        // inside the click.
        script.AnswerModal(W(), std::move(act));
        ASSERT_TRUE(ui::UserClick(S().Button4));
        // This ties the window's request to kVariant, which TabBlock and WriteTaskList use to
        // build the expected texts.
        EXPECT_EQ(W().Request.variantNumber, kVariant);
    }

    // Only this task's tab shows text.
    void ExpectOnlyFilled(int task)
    {
        // Passing 0, which matches no tab, asserts that every tab is empty.
        for (int other = 1; other <= 10; ++other)
            EXPECT_EQ(Edit(other).Lines.Count() > 0, other == task) << "tab " << other;
    }

    QString FileIn(const std::string& name) { return dir.filePath(QString::fromStdString(name)); }

    QTemporaryDir dir;
    QString previousDir;
};

} // namespace

TEST_F(IndZadWindowTest, DesignedCaptionsAndMenu)
{
    EXPECT_EQ(W().Caption(), "Выдача  индивидуального  задания");
    EXPECT_EQ(W().Label5.Caption(), "вариант №");
    const std::pair<ui::MenuItem*, const char*> items[] = {
        {&W().N1, "Файл"}, {&W().N2, "Сохранить"}, {&W().N3, "Сохранить как"},
        {&W().N5, "Предварительный просмотр"}, {&W().N7, "Печать"}, {&W().N10, "Выход"},
        {&W().N13, "Помощь"}, {&W().N14, "Помощь"}, {&W().N15, "Информация"},
    };
    for (const auto& [item, caption] : items)
        EXPECT_EQ(item->Caption(), caption);
    for (int task = 1; task <= 9; ++task)
        EXPECT_EQ(Sheet(task).Caption(), std::to_string(task));
    for (int task = 1; task <= 10; ++task)
        EXPECT_TRUE(Edit(task).ReadOnly()) << task;
}

TEST_F(IndZadWindowTest, OpensOnTheLowestTickedTaskAndFillsOtherTabsWhenPicked)
{
    Issue(Topic::Linear, {3, 5, 7}, [&] {
        // With tasks 3, 5 and 7 ticked the window opens on tab 3, the lowest, and hides the tabs
        // of unticked tasks.
        EXPECT_EQ(W().PageControl1.ActivePage(), &Sheet(3));
        for (int task : {1, 2, 4, 6, 8, 9})
            EXPECT_FALSE(Sheet(task).TabVisible()) << task;
        ExpectOnlyFilled(3);
        EXPECT_EQ(Texts(W().RichEdit3.Lines), TabBlock(Topic::Linear, 3, Occasion::Activation));
        EXPECT_EQ(W().Label1.Caption(), "Тема: ЛИНЕЙНАЯ АЛГЕБРА.");
        EXPECT_EQ(W().Label2.Caption(), "Индивидуальное задание.");
        EXPECT_EQ(Form_report1->QRLabel1.Caption(), "Вариант ");

        ASSERT_TRUE(ui::UserClickTab(W().PageControl1, W().TabSheet5));
        EXPECT_EQ(Texts(W().RichEdit5.Lines), TabBlock(Topic::Linear, 5, Occasion::TabChange));
        // Picking tab 5 writes its block with the TabChange occasion and leaves tab 3's text in
        // place.
        EXPECT_GT(W().RichEdit3.Lines.Count(), 0) << "a tab keeps its text";

        ASSERT_TRUE(ui::UserClickTab(W().PageControl1, W().TabSheet10));
        const Lines list = Texts(W().RichEdit10.Lines);
        Lines numberLines;
        for (const std::string& line : list)
            if (line.starts_with("№"))
                numberLines.push_back(line.substr(0, line.find(' ')));
        // The list tab numbers each ticked task ("№3." and so on), in the order of the flags for
        // tasks 1 to 9 passed to WriteTaskList.
        EXPECT_EQ(numberLines, (Lines{"№3.", "№5.", "№7."}));
        EXPECT_EQ(list, Texts(statements::WriteTaskList(kVariant, kFaculty, Topic::Linear,
                                                        {false, false, true, false, true, false, true, false, false})));
        for (const ui::TextLine& line : W().RichEdit10.Lines.lines())
            EXPECT_EQ(line.alignment, ui::Alignment::Left);
    });
}

TEST_F(IndZadWindowTest, EachTopicWritesItsOwnTasks)
{
    Issue(Topic::Analytic, {2, 7}, [&] {
        EXPECT_EQ(W().Label1.Caption(), "Тема: АНАЛИТИЧЕСКАЯ ГЕОМЕТРИЯ.");
        EXPECT_EQ(Texts(W().RichEdit2.Lines), TabBlock(Topic::Analytic, 2, Occasion::Activation));
        ASSERT_TRUE(ui::UserClickTab(W().PageControl1, W().TabSheet7));
        EXPECT_EQ(Texts(W().RichEdit7.Lines), TabBlock(Topic::Analytic, 7, Occasion::TabChange));
    });
    // Vector algebra has five tasks: the settings window hides the boxes of the others.
    Issue(Topic::Vector, {1, 2, 3, 4, 5, 6, 7, 8, 9}, [&] {
        EXPECT_EQ(W().Label1.Caption(), "Тема: ВЕКТОРНАЯ АЛГЕБРА.");
        // Tasks 6 to 9 are ticked here, yet their tabs stay hidden for vector algebra.
        for (int task = 6; task <= 9; ++task)
            EXPECT_FALSE(Sheet(task).TabVisible()) << task;
        ASSERT_TRUE(ui::UserClickTab(W().PageControl1, W().TabSheet10));
        EXPECT_EQ(Texts(W().RichEdit10.Lines),
                  Texts(statements::WriteTaskList(kVariant, kFaculty, Topic::Vector,
                                                  {true, true, true, true, true, false, false, false, false})));
    });
}

// Task 9's statement is the one text that depends on which handler writes it.
TEST_F(IndZadWindowTest, TaskNineReadsDifferentlyOnActivationAndOnATabChange)
{
    Issue(Topic::Linear, {9}, [&] {
        // The fourth line of tab 9 is the statement: on activation it is "Найти f(A)"; after
        // leaving and returning to the tab it gains ", если ".
        EXPECT_EQ(W().RichEdit9.Lines[3], "Найти f(A)");
        ASSERT_TRUE(ui::UserClickTab(W().PageControl1, W().TabSheet10));
        ASSERT_TRUE(ui::UserClickTab(W().PageControl1, W().TabSheet9));
        EXPECT_EQ(W().RichEdit9.Lines[3], "Найти f(A), если ");
    });
}

TEST_F(IndZadWindowTest, AfterThePreviewAndTheInformationWindowItReturnsToTheLowestTab)
{
    Issue(Topic::Linear, {3, 5, 7}, [&] {
        ASSERT_TRUE(ui::UserClickTab(W().PageControl1, W().TabSheet10));
        const Lines list = Texts(W().RichEdit10.Lines);
        // The title is set without the trailing space so that the check after the preview can show
        // the activation wrote "Вариант " again.
        Form_report1->QRLabel1.SetCaption("Вариант");

        script.AnswerDialog([&](QDialog&) {
            EXPECT_EQ(Texts(Report()), list) << "the preview shows the active tab";
            EXPECT_EQ(Form_report1->QRLabel2.Caption(), kDesignation);
        });
        ASSERT_TRUE(ui::UserChoose(W().N5));
        // When the preview closes the window is reactivated: it returns to tab 3, and
        // ExpectOnlyFilled(3) shows the list on tab 10 was emptied.
        EXPECT_EQ(W().PageControl1.ActivePage(), &Sheet(3));
        ExpectOnlyFilled(3);
        EXPECT_EQ(Form_report1->QRLabel1.Caption(), "Вариант ") << "set again on activation";
        // The report still holds the list tab's text even though the window reset its tabs.
        EXPECT_EQ(Texts(Report()), list) << "the preview keeps the report's text";

        ASSERT_TRUE(ui::UserClickTab(W().PageControl1, W().TabSheet5));
        // The information window is answered as a modal; closing it resets the window the same way
        // as the preview does.
        script.AnswerModal(*Form_info);
        ASSERT_TRUE(ui::UserChoose(W().N15));
        EXPECT_EQ(W().PageControl1.ActivePage(), &Sheet(3));
        ExpectOnlyFilled(3);
    });
}

TEST_F(IndZadWindowTest, SaveWritesTheActiveTabToTheDesignationInTheCurrentDirectory)
{
    Issue(Topic::Vector, {2, 4}, [&] {
        ASSERT_TRUE(ui::UserChoose(W().N2));
        // The designation already ends in "г.", so appending ".lhw" gives "г..lhw".
        EXPECT_EQ(W().SaveFileName, kDesignation + ".lhw");
        EXPECT_TRUE(QFileInfo::exists(FileIn("03-205 №7  2002г..lhw"))) << "two full stops before lhw";
        // A successful save empties the report's text; after a failed save it is kept, as
        // AFailedSaveShowsTheErrorAndKeepsTheReportText checks.
        EXPECT_EQ(Report().Count(), 0) << "the report's text is emptied after a save";

        // The designation as edited is the next file's name and the report's label.
        W().Edit1.SetText("");
        ASSERT_TRUE(ui::UserType(W().Edit1, "Иванов"));
        ASSERT_TRUE(ui::UserChoose(W().N2));
        EXPECT_TRUE(QFileInfo::exists(FileIn("Иванов.lhw")));
        EXPECT_EQ(Form_report1->QRLabel2.Caption(), "Иванов");
        script.AnswerDialog([&](QDialog&) { EXPECT_EQ(Form_report1->QRLabel2.Caption(), "Иванов"); });
        ASSERT_TRUE(ui::UserChoose(W().N5));
        // After the save emptied the report, the preview fills it again from the active tab: tab
        // 2, the lowest of the ticked 2 and 4, with its activation text.
        EXPECT_EQ(Texts(Report()), TabBlock(Topic::Vector, 2, Occasion::Activation));
    });
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(IndZadWindowTest, SaveAsProposesTheDesignationWithDocAndWritesTheChosenNameUnchanged)
{
    Issue(Topic::Analytic, {1}, [&] {
        // The cancelled dialog comes first, so the directory is still empty when it is checked.
        script.CancelSave();
        ASSERT_TRUE(ui::UserChoose(W().N3));
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "a cancelled dialog writes nothing";

        script.AnswerSave(FileIn("задание").toStdString());
        ASSERT_TRUE(ui::UserChoose(W().N3));
        EXPECT_TRUE(QFileInfo::exists(FileIn("задание"))) << "no extension is added";
        EXPECT_EQ(W().SaveFileName, FileIn("задание").toStdString());
        EXPECT_EQ(Report().Count(), 0);
    });
    std::vector<ui::Shown> dialogs;
    for (const ui::Shown& shown : script.Log())
        if (shown.kind == ui::Shown::Kind::SaveDialog)
            dialogs.push_back(shown);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].caption, "Сохранить как");
    EXPECT_EQ(dialogs[0].text, kDesignation + ".doc");
    // Save As proposes the designation with ".doc", although Save writes ".lhw"; the filter is in
    // pipe-separated pairs of description and pattern.
    EXPECT_EQ(dialogs[0].filter, "Homework files (*.doc)|*.doc|All files (*.*)|*.*");
}

TEST_F(IndZadWindowTest, AFailedSaveShowsTheErrorAndKeepsTheReportText)
{
    Issue(Topic::Linear, {1}, [&] {
        // The save made while fault exists fails at its write step: no file appears, the report
        // keeps tab 1's text, and one box shows "Cannot write file" with the quoted name and the
        // system's reason.
        const ui::SaveFault fault(ui::SaveStep::Write, "No space left on device");
        ASSERT_TRUE(ui::UserChoose(W().N2));
        EXPECT_EQ(Texts(Report()), TabBlock(Topic::Linear, 1, Occasion::Activation));
        EXPECT_FALSE(QFileInfo::exists(FileIn(kDesignation + ".lhw")));
    });
    const std::vector<ui::Shown> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Cannot write file \"" + kDesignation + ".lhw\". No space left on device");
}

TEST_F(IndZadWindowTest, NoTaskTickedLeavesOnlyTheEmptyAllTasksTab)
{
    Issue(Topic::Linear, {}, [&] {
        // With nothing ticked only the list tab is active and it is empty: the preview leaves the
        // report empty, and Save still writes a file without any message.
        EXPECT_EQ(W().PageControl1.ActivePage(), &W().TabSheet10);
        ExpectOnlyFilled(0);
        script.AnswerDialog();
        ASSERT_TRUE(ui::UserChoose(W().N5));
        EXPECT_EQ(Report().Count(), 0);
        ASSERT_TRUE(ui::UserChoose(W().N2));
        EXPECT_TRUE(QFileInfo::exists(FileIn(kDesignation + ".lhw")));
    });
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(IndZadWindowTest, HelpOpensTheHelpFileAndExitCloses)
{
    QString opened;
    // Help.hlp is created in the current directory and the replaced opener records the path
    // instead of launching anything.
    ASSERT_TRUE(QFile(dir.filePath("Help.hlp")).open(QIODevice::WriteOnly));
    help_file::setOpenerForTests([&](const QString& path) {
        opened = path;
        return true;
    });
    Issue(Topic::Linear, {1}, [&] {
        ASSERT_TRUE(ui::UserChoose(W().N14));
        EXPECT_TRUE(opened.endsWith("/Help.hlp")) << opened.toStdString();
    });
    // The modal run has ended by now, so the window is shown again to check that "Выход" hides it.
    W().Show();
    ASSERT_TRUE(ui::UserChoose(W().N10));
    EXPECT_FALSE(W().Visible());
}

// What the teacher hands out: the saved file, read by a word processor.
TEST_F(IndZadWindowTest, ASavedAssignmentOpensInAWordProcessorWithItsTextExact)
{
    // The check needs LibreOffice's soffice to read the file, so it is skipped where soffice is
    // absent.
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    Lines list;
    Issue(Topic::Linear, {1, 3, 6, 9}, [&] {
        ASSERT_TRUE(ui::UserClickTab(W().PageControl1, W().TabSheet10));
        list = Texts(W().RichEdit10.Lines);
        ASSERT_TRUE(ui::UserChoose(W().N2));
    });

    const WordProcessorReading reading = ReadInWordProcessor(FileIn(kDesignation + ".lhw"), dir.path());
    // An empty problem means the reading succeeded; the lines must equal the list tab, which was
    // active when Save was chosen.
    ASSERT_EQ(reading.problem, "");
    EXPECT_EQ(reading.lines, list);
}
