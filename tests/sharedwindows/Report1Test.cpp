/*
 * Exercises the shared report form Form_report1 through a small output window, TForm_output, which
 * copies its designation and rich text into the report and then previews or prints it. Report1Test
 * creates both forms in SetUp and puts one centred line, "Задание 1", in the output's rich edit. A
 * ui::Script answers the modal preview and records what was shown. The tests cover the report's
 * initial captions, the modal preview and the reactivation that follows it, the error box when no
 * printer exists, and how labels and lines one caller writes stay for the next print.
 */
#include "sharedwindows/OutputForm.h"
#include "sharedwindows/Report1.h"
#include "ui/Script.h"
#include "ui/UserInput.h"
#include <QDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

// An output window as the program's windows are: it fills the report and previews,
// prints or saves it from its menu.
class TForm_output : public ui::Form {
public:
    TForm_output() : ui::Form("Form_output")
    {
        SetCaption("Вывод");
        SetSize(400, 300);
        // Logging activation lets the tests see where focus returns to this window relative to the
        // end of the preview.
        OnActivate = [this] { events.push_back("activate"); };
        Edit1.SetText("03-205 №7  2002г.");
        RichEdit1.SetBounds(8, 40, 300, 200);
        RichEdit1.SetReadOnly(true);
        N1.OnClick = [this] { N1Click(); };
        N2.OnClick = [this] { N2Click(); };
    }

    ui::MainMenu MainMenu1{*this, "MainMenu1"};
    ui::MenuItem N0{MainMenu1, "N0", "Файл"};
    ui::MenuItem N1{N0, "N1", "Предварительный просмотр"};
    ui::MenuItem N2{N0, "N2", "Печать"};
    ui::Edit Edit1{*this, "Edit1"};
    ui::RichEdit RichEdit1{*this, "RichEdit1"};

    Events events;

    // Only QRLabel2 and the lines are written here; QRLabel1 is never touched, so whatever title a
    // caller set earlier stays on the report.
    void FillReport()
    {
        Form_report1->QRLabel2.SetCaption(Edit1.Text());
        Form_report1->QRRichText1.Lines.Assign(RichEdit1.Lines);
    }
    // "preview" is logged before the modal Preview call and "preview closed" after it returns, so
    // the event order shows how long Preview blocks.
    void N1Click()
    {
        FillReport();
        events.push_back("preview");
        Form_report1->QuickRep1.Preview(OutputForm::AssignmentPrintRules);
        events.push_back("preview closed");
    }
    void N2Click()
    {
        FillReport();
        Form_report1->QuickRep1.Print();
    }
};

struct Report1Test : ::testing::Test {
    ui::Application app{"Курс"};
    TForm_output* output = nullptr;
    ui::Script script;

    void SetUp() override
    {
        // The output window is created before the report; TearDown clears the global Form_report1
        // pointer that this call sets.
        app.CreateForm(output);
        app.CreateForm(Form_report1);
        output->RichEdit1.SetParagraphAlignment(ui::Alignment::Center);
        output->RichEdit1.Lines.Add("Задание 1");
        output->Show();
        // Clearing after Show drops the activation caused by showing the window, so each test's
        // event log starts empty.
        output->events.clear();
    }
    void TearDown() override { Form_report1 = nullptr; }

    // The text of the report's first page, as a PDF reader finds it.
    std::string FirstPageText()
    {
        const QString pdf = dir.path() + "/report.pdf";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // pdftotext's "-f 1 -l 1" limits extraction to page one and "-" sends the text to standard
        // output, which is read after waiting at most 60 seconds.
        EXPECT_GE(Form_report1->QuickRep1.PrintTo(printer), 1);
        QProcess p;
        p.start("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
        p.waitForFinished(60000);
        return p.readAllStandardOutput().toStdString();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(Report1Test, IsCreatedHiddenWithTheDesignedCaptions)
{
    EXPECT_FALSE(Form_report1->Visible());
    EXPECT_EQ(Form_report1->Caption(), "Предварительный просмотр");
    EXPECT_EQ(Form_report1->QRLabel1.Caption(), "Вариант");
    EXPECT_EQ(Form_report1->QRLabel2.Caption(), "QRLabel2");
    EXPECT_EQ(Form_report1->QRRichText1.Lines.Count(), 0);
}

TEST_F(Report1Test, PreviewIsAModalWindowAndActivatesTheOutputWindowWhenClosed)
{
    std::string shownTitle;
    int pages = 0;
    script.AnswerDialog([&](QDialog& dialog) {
        // Seeing only "preview" here proves the handler is still inside Preview while the dialog
        // is up.
        EXPECT_EQ(output->events, (Events{"preview"})) << "the preview is up while the handler waits";
        EXPECT_FALSE(ui::UserChoose(output->N2)) << "the output window is blocked";
        if (auto* widget = dialog.findChild<QPrintPreviewWidget*>()) {
            widget->updatePreview();
            pages = widget->pageCount();
        }
    });
    ASSERT_TRUE(ui::UserChoose(output->N1));

    // "activate" comes before "preview closed": the output window is reactivated before Preview
    // returns to its caller.
    EXPECT_EQ(output->events, (Events{"preview", "activate", "preview closed"}));
    EXPECT_EQ(pages, 1);
    ASSERT_EQ(script.Log().size(), 1u);
    EXPECT_EQ(script.Log()[0].kind, ui::Shown::Kind::Dialog);
    EXPECT_EQ(script.Log()[0].caption, "Предварительный просмотр");
    EXPECT_FALSE(Form_report1->Visible()) << "the report form itself is never shown";
}

TEST_F(Report1Test, PrintWithoutPrinterShowsAnErrorBoxAndActivatesNothing)
{
    // Without a printer the print path must show its error box; on a machine with printers that
    // path cannot be reached, so the test is skipped.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    ASSERT_TRUE(ui::UserChoose(output->N2));
    const std::vector<ui::Shown> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Ошибка");
    EXPECT_EQ(boxes[0].text, "Принтер не установлен.");
    EXPECT_EQ(boxes[0].icon, ui::MessageIcon::Error);
    EXPECT_EQ(output->events, Events{});
}

TEST_F(Report1Test, WhatACallerWroteStaysForTheNext)
{
    // An individual output: the title as the assignment window sets it, its designation, its text.
    Form_report1->QRLabel1.SetCaption("Вариант ");
    output->FillReport();
    // The source line is centred in the rich edit, yet the report holds it as Left, so Assign
    // carries only the text.
    EXPECT_EQ(Form_report1->QRRichText1.Lines.lines(), (ui::TextLines{{"Задание 1", ui::Alignment::Left}}))
        << "copied without the alignment";

    // An answers window writes only the designation and the text: the title stays.
    Form_report1->QRLabel2.SetCaption("05-312 №3 2002г.");
    Form_report1->QRRichText1.Lines.Clear();
    Form_report1->QRRichText1.Lines.Add("ответ");
    std::string page = FirstPageText();
    EXPECT_NE(page.find("Вариант"), std::string::npos) << page;
    EXPECT_NE(page.find("05-312"), std::string::npos) << page;

    // A group output blanks both labels; the next preview shows no earlier designation.
    Form_report1->QRLabel1.SetCaption("");
    Form_report1->QRLabel2.SetCaption("");
    Form_report1->QRRichText1.Lines.Add("ещё ответ");
    page = FirstPageText();
    EXPECT_EQ(page.find("Вариант"), std::string::npos) << page;
    EXPECT_EQ(page.find("05-312"), std::string::npos) << page;
    const std::size_t first = page.find("ответ");
    ASSERT_NE(first, std::string::npos) << page;
    // The search for "ещё ответ" starts past the first "ответ", so finding it proves both the
    // earlier line and the added one are on the page.
    EXPECT_NE(page.find("ещё ответ", first + 1), std::string::npos) << "the earlier line stays until cleared: " << page;
}
