#include "answers/Otv_group.h"
#include "answers/AnswerTexts.h"
#include "answers/FitCaption.h"
#include "engine/Int32.h"
#include "sharedwindows/Report1.h"
#include "answers/TopicLine.h"
#include "engine/VariantDesignation.h"
#include <vector>

TForm_otv_group* Form_otv_group = nullptr;

TForm_otv_group::TForm_otv_group() : OutputForm("Form_otv_group")
{
    SetCaption("Ответы к групповому заданию");
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetSize(372, 531);
    SetFont({"MS Sans Serif", 11, false, false, ui::clWindowText});

    const ui::Font labelFont{"MS Sans Serif", 16, true, true, ui::clNavy};
    Panel6.SetBounds(0, 0, 361, 481);
    Panel6.SetBevel(ui::Bevel::Raised);
    Panel2.SetBounds(8, 6, 345, 43);
    Panel2.SetBevel(ui::Bevel::Lowered);
    Label5.SetFont(labelFont);
    Label5.SetCaption("вариант №");
    Label5.SetBounds(48, 13, 101, 20);
    Edit1.SetFont({"MS Sans Serif", 13, true, false, ui::clBlack});
    Edit1.SetBounds(166, 10, 175, 24);
    Panel3.SetBounds(8, 54, 345, 33);
    Panel3.SetBevel(ui::Bevel::Lowered);
    Label1.SetFont(labelFont);
    Label1.SetCaption("Label1");
    Label1.SetBounds(8, 8, 64, 20);
    Panel4.SetBounds(8, 91, 345, 32);
    Panel4.SetBevel(ui::Bevel::Lowered);
    Label2.SetFont(labelFont);
    Label2.SetCaption("Групповые ответы");
    Label2.SetBounds(8, 8, 180, 20);
    Panel8.SetBounds(8, 128, 345, 33);
    Panel8.SetBevel(ui::Bevel::Lowered);
    Label3.SetFont({"MS Sans Serif", 13, true, true, ui::clNavy});
    Label3.SetCaption("Label3");
    // The range is wider in the fonts found here than in the design's: it wraps inside
    // its panel instead of running out of it.
    Label3.SetAutoSize(false);
    Label3.SetBounds(16, 1, 323, 31);
    Label3.SetWordWrap(true);
    Label3.SetCentered(false);
    Panel7.SetBounds(8, 168, 345, 33);
    Panel7.SetBevel(ui::Bevel::Lowered);
    const ui::Font buttonFont{"MS Sans Serif", 13, false, false, ui::clWindowText};
    Button1.SetFont(buttonFont);
    Button1.SetCaption("Предыдущий");
    Button1.SetBounds(8, 4, 169, 25);
    Button2.SetFont(buttonFont);
    Button2.SetCaption("Следующий");
    Button2.SetBounds(176, 4, 158, 25);
    Panel5.SetBounds(8, 208, 345, 265);
    Panel5.SetBevel(ui::Bevel::Lowered);
    RichEdit1.SetBounds(8, 8, 329, 249);
    // The fractions of vector algebra task 3 run up to seven digits a part: one size
    // below the form's keeps that line whole in the box.
    RichEdit1.SetFont({ui::kTaskTextFace, 10, false, false, ui::clWindowText});
    RichEdit1.SetReadOnly(true);
    RichEdit1.SetScrollBars(ui::ScrollStyle::Vertical);
    RichEdit1.SetWordWrap(true);
    RichEdit1.Lines.Add("");

    OnShow = [this] { FormShow(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    N2.OnClick = [this] { N2Click(); };
    N3.OnClick = [this] { N3Click(); };
    N5.OnClick = [this] { N5Click(); };
    N7.OnClick = [this] { N7Click(); };
}

// The buttons follow the student shown, so a show without a new dispatch goes on
// where the last one stopped, and an empty run (count below 1) never steps outside it.
void TForm_otv_group::SetButtons()
{
    Button1.SetEnabled(CurrentNumber > Request.range.first);
    Button2.SetEnabled(CurrentNumber < Request.range.last);
}

void TForm_otv_group::ShowAnswers()
{
    const int topic = Request.topic;
    // The topic line ends 8 pixels short of its panel's right edge.
    answers::FitCaption(Label1, answers::TopicLine(topic), 16, 345 - 2 * 8);
    RichEdit1.Lines.Clear();
    RichEdit1.SetParagraphAlignment(ui::Alignment::Left);
    ui::TextLines lines;
    answers::WriteAnswerBlock(topic, VariantNumber, Request.student.faculty, Request.tasks,
        answers::QuotientForm::Fraction, AnswerData, lines);
    RichEdit1.Lines.AddLines(lines);
}

void TForm_otv_group::Receive(const VariantRequest& request)
{
    Request = request;
    CurrentNumber = request.range.first;
    VariantNumber = request.variantNumber;
    Edit1.SetText(request.designation);
    Label3.SetCaption(request.range.designation);
}

void TForm_otv_group::FormShow()
{
    SetButtons();
    ShowAnswers();
}

void TForm_otv_group::StepTo(std::int32_t listNumber)
{
    CurrentNumber = listNumber;
    SetButtons();
    const StudentData student = Request.student;
    Edit1.SetText(VariantDesignation(student, CurrentNumber));
    VariantNumber = ::VariantNumber(student, CurrentNumber);
    ShowAnswers();
}

void TForm_otv_group::Button2Click() { StepTo(i32::add(CurrentNumber, 1)); }

void TForm_otv_group::Button1Click() { StepTo(i32::sub(CurrentNumber, 1)); }

void TForm_otv_group::FillReport(answers::GroupAnswerLines kind)
{
    ClearReport();
    const StudentData student = Request.student;
    std::vector<answers::GroupStudent> run;
    // A 64-bit count: the run may end at the largest list number.
    for (std::int64_t n = Request.range.first; n <= Request.range.last; ++n) {
        const auto listNumber = static_cast<std::int32_t>(n);
        run.push_back({VariantDesignation(student, listNumber), ::VariantNumber(student, listNumber)});
    }
    Form_report1->QRRichText1.SetParagraphAlignment(ui::Alignment::Left);
    Form_report1->QRRichText1.Lines.AddLines(answers::GroupAnswerText(Request.topic, Request.student.faculty,
        Request.tasks, kind, run, AnswerData));
}

void TForm_otv_group::N5Click()
{
    FillReport(answers::GroupAnswerLines::Printed);
    Form_report1->QuickRep1.Preview(AnswerPrintRules);
    Form_report1->QRLabel1.SetCaption("Вариант");
}

void TForm_otv_group::N7Click()
{
    FillReport(answers::GroupAnswerLines::Printed);
    Form_report1->QuickRep1.Print();
    Form_report1->QRLabel1.SetCaption("Вариант");
}

// A failed save leaves any existing file whole and raises the error for the message
// box; the report keeps the run's text then. The answers file is readable by its owner
// only: students may share the computer.
void TForm_otv_group::N2Click()
{
    if (!ChooseSaveName(Edit1.Text(), "group.lhw"))
        return;
    FillReport(answers::GroupAnswerLines::Screen);
    SaveReportText(ui::FileAccess::OwnerOnly);
    Form_report1->QRLabel1.SetCaption("Вариант");
}

void TForm_otv_group::N3Click()
{
    if (!ChooseSaveAsName(Edit1.Text(), ".lhw"))
        return;
    FillReport(answers::GroupAnswerLines::Printed);
    SaveReportText(ui::FileAccess::OwnerOnly);
}
