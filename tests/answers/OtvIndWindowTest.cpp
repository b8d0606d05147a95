/*
 * Drives the individual answers window through the fixture. Dispatch copies the window's current
 * request, changes the designation, seed and faculty, and hands it back through Receive, as the
 * settings window does in Mode 3. WhileOpen queues a callback and then shows the window modally,
 * so the checks run while it is up. Shown reads the rich edit's lines as plain text. Choose, run
 * before each dispatch or show, selects the topic and the ticked tasks the window draws on. The
 * tests cover the headings and answer lines per topic, preview and print into the report window,
 * Save and Save As with their names and failures, and the help, information and exit items.
 */
#include "tests/answers/AnswersWindowFixture.h"
#include "sharedwindows/Info.h"
#include "answers/Otv_ind.h"
#include "ui/SaveFault.h"

namespace {

class OtvIndTest : public AnswersWindowTest {
protected:
    // What "Составить вариант" writes in Mode 3.
    static void Dispatch(std::int32_t variantNumber, std::int32_t faculty, const std::string& designation)
    {
        // Starts from the window's current request, so the fields not set here keep their values
        // from earlier dispatches.
        VariantRequest request = Form_otv_ind->Request;
        request.designation = designation;
        request.variantNumber = variantNumber;
        request.student.faculty = faculty;
        Form_otv_ind->Receive(request);
    }
    // Shows the window modally and runs `act` while it is up.
    void WhileOpen(std::function<void()> act)
    {
        // The answer is queued before ShowModal because ShowModal does not return until the window
        // closes; queued after it, the callback would never run.
        script.AnswerModal(*Form_otv_ind, std::move(act));
        Form_otv_ind->ShowModal();
    }
    static std::vector<std::string> Shown() { return Texts(Form_otv_ind->RichEdit1.Lines); }
};

TEST_F(OtvIndTest, ShowsTheTickedAnswersOfTheTopicInDecimals)
{
    // Vector algebra has five tasks, so the tick on task 7 yields no line: three ticks give two
    // answer lines.
    Choose(1, {1, 4, 7});
    Dispatch(kStudent7, 3, "03-205 №7  2002г.");
    WhileOpen([] {
        EXPECT_EQ(Form_otv_ind->Label1.Caption(), "Тема: ВЕКТОРНАЯ АЛГЕБРА.");
        EXPECT_EQ(Form_otv_ind->Label2.Caption(), "Индивидуальные ответы.");
        EXPECT_EQ(Shown(), (std::vector<std::string>{"№1. cosy=-0.87179", "№4. h=1.00000"}));
    });

    // Another dispatch: the faculty's own linear algebra variants, the seed of the new student.
    for (std::int32_t faculty : {4, 10}) {
        // Each faculty is checked against Expected computed for that same faculty and the new
        // student's seed.
        Choose(0, {3, 6});
        Dispatch(kStudent7 + 1, faculty, "04-205 №8  2002г.");
        WhileOpen([faculty] {
            EXPECT_EQ(Form_otv_ind->Label1.Caption(), "Тема: ЛИНЕЙНАЯ АЛГЕБРА.");
            EXPECT_EQ(Shown(), Expected(0, kStudent7 + 1, faculty, answers::QuotientForm::Decimal));
            // Two ticked tasks give eight lines here, so one task's answer can span several lines.
            EXPECT_EQ(Shown().size(), 8u);
        });
    }

    // No Dispatch here: the window keeps the last request. Only the topic and the now empty tick
    // set change, and the window picks them up when it is shown again.
    Choose(2, {});
    WhileOpen([] {
        EXPECT_EQ(Form_otv_ind->Label1.Caption(), "Тема: АНАЛИТИЧЕСКАЯ ГЕОМЕТРИЯ.");
        EXPECT_TRUE(Shown().empty()) << "no task ticked";
    });
}

TEST_F(OtvIndTest, PreviewAndPrintCopyTheTextUnderTheEditedDesignation)
{
    Choose(2, {1, 3});
    Dispatch(kStudent7, 3, "03-205 №7  2002г.");
    Form_report1->QRLabel1.SetCaption("Вариант ");
    WhileOpen([this] {
        const auto shown = Shown();
        ASSERT_EQ(shown, (std::vector<std::string>{"№1. d=4", "№3. M(39,4,22)"}));
        // Cleared first so that the typed name replaces the designation instead of being added to
        // it.
        Form_otv_ind->Edit1.SetText("");
        ASSERT_TRUE(ui::UserType(Form_otv_ind->Edit1, "Иванов"));
        // Queued before the preview item is chosen, so the report's checks run while the preview
        // dialog is up.
        script.AnswerDialog([&](QDialog&) {
            EXPECT_EQ(Form_report1->QRLabel2.Caption(), "Иванов");
            EXPECT_EQ(ReportText(), shown);
        });
        ASSERT_TRUE(ui::UserChoose(Form_otv_ind->N5));
        // Back from the preview: the window is active again and shows the same text.
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(ReportText(), shown) << "the report keeps the copied lines";
        EXPECT_EQ(Form_report1->QRLabel1.Caption(), "Вариант ") << "the title is not this window's";
        EXPECT_EQ(Form_otv_ind->Request.variantNumber, kStudent7) << "the designation names, the seed computes";

        // Emptied so that the print item is seen to copy the lines again, rather than the
        // preview's copy still being there.
        Form_report1->QRRichText1.Lines.Clear();
        Form_otv_ind->N7.Click();
        EXPECT_EQ(ReportText(), shown);
    });
}

TEST_F(OtvIndTest, SaveWritesTheDesignationsFileAndEmptiesTheReport)
{
    // Save builds the file name from the designation field plus "otv.doc". It writes the lines as
    // a left-aligned RTF document, then empties the report and puts the designation in the
    // report's second label.
    Choose(1, {2});
    Dispatch(kStudent7, 3, "03-205 №7  2002г.");
    WhileOpen([this] {
        ASSERT_TRUE(ui::UserChoose(Form_otv_ind->N2));
        const std::string file = Path("03-205 №7  2002г.otv.doc");
        EXPECT_EQ(Form_otv_ind->SaveFileName, "03-205 №7  2002г.otv.doc");
        EXPECT_EQ(Contents(file), QByteArray::fromStdString(ui::rtf::document(
                                      {{"№2. Проекция a на b=7.07692", ui::Alignment::Left}})));
        EXPECT_TRUE(ReportText().empty());
        EXPECT_EQ(Form_report1->QRLabel2.Caption(), "03-205 №7  2002г.");

        // An empty designation field: the file is "otv.doc".
        Form_otv_ind->Edit1.SetText("");
        // With an empty field the name is the suffix alone.
        Form_otv_ind->N2.Click();
        EXPECT_TRUE(Exists(Path("otv.doc")));
    });
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(OtvIndTest, SaveAsWritesTheChosenNameAsItIs)
{
    Choose(0, {4});
    Dispatch(kStudent7, 3, "03-205 №7  2002г.");
    WhileOpen([this] {
        // A cancelled dialog writes nothing and leaves SaveFileName empty.
        script.CancelSave();
        Form_otv_ind->N3.Click();
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "cancelled: nothing written";
        EXPECT_EQ(Form_otv_ind->SaveFileName, "");

        // The chosen path is used unchanged: no ".doc" is appended to "bare".
        script.AnswerSave(Path("bare"));
        Form_otv_ind->N3.Click();
        EXPECT_EQ(Contents(Path("bare")), QByteArray::fromStdString(ui::rtf::document({{"№4. rgA=3"}})));
        EXPECT_EQ(Form_otv_ind->SaveFileName, Path("bare"));
        EXPECT_TRUE(ReportText().empty());
    });
    int dialogs = 0;
    // Both Save As dialogs propose the designation with ".doc" appended, hence the two full stops
    // after "2002г.".
    for (const ui::Shown& shown : script.Log()) {
        if (shown.kind != ui::Shown::Kind::SaveDialog)
            continue;
        ++dialogs;
        EXPECT_EQ(shown.caption, "Сохранить как");
        EXPECT_EQ(shown.text, "03-205 №7  2002г..doc");
        EXPECT_EQ(shown.filter, "Homework files (*.doc)|*.doc|All files (*.*)|*.*");
    }
    EXPECT_EQ(dialogs, 2);
}

// A file that cannot be written is reported; the report keeps its lines and what
// stands under that name is left as it was. Shown modeless, so that the menu is chosen
// from the event loop as the user would, where the error box is shown.
TEST_F(OtvIndTest, AFailedSaveShowsTheErrorAndKeepsTheReport)
{
    Choose(0, {4});
    Dispatch(kStudent7, 3, "03-205 №7  2002г.");
    Form_otv_ind->Show();
    {
        // The fault lives only in this block and makes the write step fail with this message;
        // saves after the block run without it.
        const ui::SaveFault fault(ui::SaveStep::Write, "Input/output error");
        ASSERT_TRUE(ui::UserChoose(Form_otv_ind->N2));
    }
    EXPECT_EQ(ReportText(), (std::vector<std::string>{"№4. rgA=3"}));
    // SaveFileName is set even though the write failed.
    EXPECT_EQ(Form_otv_ind->SaveFileName, "03-205 №7  2002г.otv.doc");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // A folder where the file should go is not replaced by it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.doc"));
    script.AnswerSave(Path("taken.doc"));
    ASSERT_TRUE(ui::UserChoose(Form_otv_ind->N3));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(Path("taken.doc"))).isDir());
    EXPECT_EQ(ReportText(), (std::vector<std::string>{"№4. rgA=3"}));

    // One box per failed save, the write fault and then the folder in the way, both with the error
    // icon.
    const auto boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const ui::Shown& box : boxes)
        EXPECT_EQ(box.icon, ui::MessageIcon::Error);
    EXPECT_EQ(boxes[0].text, "Cannot write file \"03-205 №7  2002г.otv.doc\". Input/output error");
    EXPECT_NE(boxes[1].text.find("Cannot create file"), std::string::npos) << boxes[1].text;
}

TEST_F(OtvIndTest, HelpInformationAndExit)
{
    Choose(0, {});
    std::vector<QString> opened;
    // An empty Help.hlp in the test folder; the opener must receive its absolute path.
    ASSERT_TRUE(QFile(dir.filePath("Help.hlp")).open(QIODevice::WriteOnly));
    // Records the path instead of starting a viewer, and reports success.
    help_file::setOpenerForTests([&](const QString& path) {
        opened.push_back(path);
        return true;
    });
    Form_otv_ind->Show();
    ASSERT_TRUE(ui::UserChoose(Form_otv_ind->N14));
    // Queued before the information item is chosen, since that item shows the information window
    // modally.
    script.AnswerModal(*Form_info);
    ASSERT_TRUE(ui::UserChoose(Form_otv_ind->N15));
    ASSERT_TRUE(ui::UserChoose(Form_otv_ind->N10));
    EXPECT_FALSE(Form_otv_ind->Visible()) << "\"Выход\" closes the window";
    // Reset before the assertions, so a failing ASSERT, which returns at once, cannot leave the
    // recording opener in place.
    help_file::setOpenerForTests({});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QDir(dir.path()).absoluteFilePath("Help.hlp"));
}

} // namespace
