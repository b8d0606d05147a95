/*
 * Runs the individual answers window. Receive stores the request and shows its designation. Each
 * activation rebuilds the decimal-form text from the stored request into the rich edit. Print,
 * preview and save copy the rich edit's current lines into the shared report window, so they carry
 * what the last activation wrote. Receive has to come first for the text to match the request.
 */
#include "answers/Otv_ind.h"
#include "answers/AnswerTexts.h"
#include "answers/FitCaption.h"
#include "sharedwindows/Report1.h"
#include "answers/TopicLine.h"

TForm_otv_ind* Form_otv_ind = nullptr;

TForm_otv_ind::TForm_otv_ind() : OutputForm("Form_otv_ind")
{
    SetCaption("Ответы к индивидуальному заданию");
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetSize(380, 500);
    SetFont({"MS Sans Serif", 11, false, false, ui::clWindowText});

    const ui::Font labelFont{"MS Sans Serif", 16, true, true, ui::clNavy};
    Panel9.SetBounds(6, 0, 361, 449);
    Panel9.SetBevel(ui::Bevel::Raised);
    Panel10.SetBounds(8, 14, 345, 43);
    Panel10.SetBevel(ui::Bevel::Lowered);
    Label4.SetFont(labelFont);
    Label4.SetCaption("вариант №");
    Label4.SetBounds(48, 13, 101, 20);
    Edit1.SetFont({"MS Sans Serif", 13, true, false, ui::clBlack});
    Edit1.SetBounds(168, 10, 170, 24);
    Panel13.SetBounds(8, 59, 345, 32);
    Panel13.SetBevel(ui::Bevel::Lowered);
    Label1.SetFont(labelFont);
    Label1.SetCaption("Label1");
    Label1.SetBounds(16, 8, 64, 20);
    Panel12.SetBounds(8, 91, 345, 32);
    Panel12.SetBevel(ui::Bevel::Lowered);
    Label2.SetFont(labelFont);
    Label2.SetCaption("Индивидуальные ответы");
    Label2.SetBounds(16, 8, 224, 20);
    Panel11.SetBounds(8, 128, 345, 313);
    Panel11.SetBevel(ui::Bevel::Lowered);
    RichEdit1.SetBounds(8, 8, 329, 297);
    RichEdit1.SetFont({ui::kTaskTextFace, 11, false, false, ui::clWindowText});
    RichEdit1.SetReadOnly(true);
    RichEdit1.SetScrollBars(ui::ScrollStyle::Vertical);
    RichEdit1.SetWordWrap(true);

    // Rebuilt on every activation, not only on show, so coming back to the window recomputes the
    // text from the stored request.
    OnActivate = [this] { FormActivate(); };
    N2.OnClick = [this] { N2Click(); };
    N3.OnClick = [this] { N3Click(); };
    N5.OnClick = [this] { N5Click(); };
    N7.OnClick = [this] { N7Click(); };
}

void TForm_otv_ind::Receive(const VariantRequest& request)
{
    Request = request;
    Edit1.SetText(request.designation);
}

void TForm_otv_ind::FormActivate()
{
    const int topic = Request.topic;
    // The topic line ends 16 pixels short of its panel's right edge.
    answers::FitCaption(Label1, answers::TopicLine(topic), 16, 345 - 2 * 16);
    Label2.SetCaption("Индивидуальные ответы.");
    // Cleared first so a rebuild never adds to the previous activation's text.
    RichEdit1.Lines.Clear();
    RichEdit1.SetParagraphAlignment(ui::Alignment::Left);
    ui::TextLines lines;
    try {
        // In the decimal form, a zero denominator makes QuotientText throw ui::Error partway
        // through the block.
        answers::WriteAnswerBlock(topic, Request.variantNumber, Request.student.faculty, Request.tasks,
            answers::QuotientForm::Decimal, AnswerData, lines);
    } catch (...) {
        // A quotient without a value stops the text; what came before it is shown.
        RichEdit1.Lines.AddLines(lines);
        // Rethrown after the partial lines are shown, so the error still reaches the caller.
        throw;
    }
    RichEdit1.Lines.AddLines(lines);
}

void TForm_otv_ind::FillReport()
{
    // The report's title takes the variant designation from the edit field.
    Form_report1->QRLabel2.SetCaption(Edit1.Text());
    Form_report1->QRRichText1.SetParagraphAlignment(ui::Alignment::Left);
    // Copies the shown lines instead of recomputing them, so the outputs match the screen,
    // including a text cut short by an error.
    Form_report1->QRRichText1.Lines.Assign(RichEdit1.Lines);
}

// A failed save leaves any existing file whole and raises the error for the message
// box; the report keeps its lines then. The answers file is readable by its owner only:
// students may share the computer.
void TForm_otv_ind::SaveReport()
{
    FillReport();
    SaveReportText(ui::FileAccess::OwnerOnly);
}

void TForm_otv_ind::N7Click()
{
    FillReport();
    Form_report1->QuickRep1.Print();
}

void TForm_otv_ind::N5Click()
{
    FillReport();
    Form_report1->QuickRep1.Preview(AnswerPrintRules);
}

void TForm_otv_ind::N2Click()
{
    // When the name dialog is cancelled, nothing is filled or saved. Save suggests "otv.doc"; save
    // as suggests only ".doc".
    if (ChooseSaveName(Edit1.Text(), "otv.doc"))
        SaveReport();
}

void TForm_otv_ind::N3Click()
{
    if (ChooseSaveAsName(Edit1.Text(), ".doc"))
        SaveReport();
}
