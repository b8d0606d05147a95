/*
 * Runs the group assignment window. Receive stores the settings window's request, FormShow sets
 * the headings and buttons and shows the first student, and the two buttons step CurrentNumber
 * through the request's range, rebuilding the designation, seed and text each time. The menu
 * handlers fill the report form with every student of the range and hand it to preview, print or
 * save. The box and the report both build their text in TaskData, which each run overwrites.
 */
#include "group/Group_zad.h"
#include "group/GroupReportText.h"
#include "statements/Ind_zadTexts.h"
#include "sharedwindows/Report1.h"
#include "engine/VariantDesignation.h"

TForm_group_zad* Form_group_zad = nullptr;

namespace {

// Shared by the variant label and both topic labels.
const ui::Font kHeadingFont{"MS Sans Serif", 16, true, true, ui::clNavy};

} // namespace

TForm_group_zad::TForm_group_zad() : OutputForm("Form_group_zad")
{
    SetCaption("Выдача  группового  задания");
    SetSize(548, 573);
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetFont({"MS Sans Serif", 11, false, false, ui::clWindowText});

    Panel1.SetBounds(8, 8, 172, 65);
    Panel1.SetBevel(ui::Bevel::Lowered);
    Label5.SetCaption("вариант №");
    Label5.SetFont(kHeadingFont);
    Label5.SetBounds(10, 6, 120, 20);
    Edit1.SetBounds(6, 32, 162, 22);
    Edit1.SetMaxLength(4);
    Edit1.SetFont({"MS Sans Serif", 13, false, false, ui::clWindowText});

    Label1.SetCaption("Label1");
    Label1.SetFont(kHeadingFont);
    Label1.SetBounds(188, 14, 346, 20);
    Label2.SetCaption("Label2");
    Label2.SetFont(kHeadingFont);
    Label2.SetBounds(188, 44, 346, 20);
    Label3.SetCaption("Label3");
    Label3.SetFont({"MS Sans Serif", 13, true, true, ui::clNavy});
    Label3.SetBounds(8, 82, 524, 18);

    Panel2.SetBounds(8, 106, 524, 40);
    Panel2.SetBevel(ui::Bevel::Lowered);
    Button1.SetCaption("Предыдущий");
    Button1.SetFont({"MS Sans Serif", 13, false, false, ui::clWindowText});
    Button1.SetBounds(6, 6, 252, 28);
    Button2.SetCaption("Следующий");
    Button2.SetFont({"MS Sans Serif", 13, false, false, ui::clWindowText});
    Button2.SetBounds(266, 6, 252, 28);

    Panel3.SetBounds(8, 152, 524, 362);
    Panel3.SetBevel(ui::Bevel::Lowered);
    RichEdit1.SetBounds(4, 4, 516, 354);
    RichEdit1.SetReadOnly(true);
    RichEdit1.SetScrollBars(ui::ScrollStyle::Vertical);
    RichEdit1.SetFont({ui::kTaskTextFace, 13, false, false, ui::clWindowText});
    RichEdit1.Lines.Add("");

    OnShow = [this] { FormShow(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    N2.OnClick = [this] { N2Click(); };
    N3.OnClick = [this] { N3Click(); };
    N5.OnClick = [this] { N5Click(); };
    N7.OnClick = [this] { N7Click(); };
}

std::optional<group::GroupRun> TForm_group_zad::CurrentRun() const
{
    const auto topic = statements::TopicOf(Request.topic);
    if (!topic)
        return std::nullopt;
    // The seed is the window's current VariantNumber, not the request's, so the run follows the
    // steps.
    return group::GroupRun{VariantNumber, Request.student.faculty, *topic, Request.tasks};
}

void TForm_group_zad::ShowCurrentStudent()
{
    // Cleared first, so a request with an unknown Topic leaves the box empty.
    RichEdit1.Lines.Clear();
    const auto run = CurrentRun();
    if (!run)
        return;
    // Gives the box the same opening alignment the display run starts from.
    RichEdit1.SetParagraphAlignment(group::DisplayOpeningAlignment(run->topic));
    RichEdit1.Lines.AddLines(group::GroupDisplayText(*run, TaskData));
}

void TForm_group_zad::Receive(const VariantRequest& request)
{
    Request = request;
    // Starts at the range's first student, with the request's own seed and designation for it.
    CurrentNumber = request.range.first;
    VariantNumber = request.variantNumber;
    Edit1.SetText(request.designation);
    Label3.SetCaption(request.range.designation);
}

void TForm_group_zad::FormShow()
{
    // The report's label is emptied here; only the preview sets it to "Вариант", after Preview
    // returns.
    Form_report1->QRLabel1.SetCaption("");
    // The buttons are bounded by the range, so a count below 1 cannot step past it.
    Button1.SetEnabled(false);
    // Next is enabled only when the range holds more than one student.
    Button2.SetEnabled(Request.range.first < Request.range.last);
    // With an unknown Topic both headings keep their previous captions.
    if (const auto run = CurrentRun()) {
        Label1.SetCaption(statements::TopicCaption(run->topic));
        Label2.SetCaption("Групповое задание.");
    }
    ShowCurrentStudent();
}

void TForm_group_zad::ShowStudent(std::int32_t listNumber)
{
    Edit1.SetText(::VariantDesignation(Request.student, listNumber));
    VariantNumber = ::VariantNumber(Request.student, listNumber);
    ShowCurrentStudent();
}

void TForm_group_zad::Button2Click()
{
    // This guard backs up the disabled button, so the number never passes the range's last.
    if (CurrentNumber >= Request.range.last)
        return;
    ++CurrentNumber;
    Button2.SetEnabled(CurrentNumber < Request.range.last);
    Button1.SetEnabled(true);
    // ShowStudent rebuilds the designation and seed from the list number, so VariantNumber stays
    // in step with CurrentNumber.
    ShowStudent(CurrentNumber);
}

void TForm_group_zad::Button1Click()
{
    // Mirror of Button2Click at the range's first student.
    if (CurrentNumber <= Request.range.first)
        return;
    --CurrentNumber;
    Button1.SetEnabled(CurrentNumber > Request.range.first);
    Button2.SetEnabled(true);
    ShowStudent(CurrentNumber);
}

void TForm_group_zad::FillGroupReport(group::GroupTextForm form)
{
    ClearReport();
    // A Topic the window does not know still gives every student's header, with no tasks.
    const group::GroupRun run = CurrentRun().value_or(group::GroupRun{});
    const StudentData student = Request.student;
    // The lines take the report's alignment: the group output sets none of its own.
    for (const std::string& line : group::GroupReportText(student, Request.range.first, Request.range.last, run, form, TaskData))
        Form_report1->QRRichText1.Lines.Add(line);
    // Afterwards the seed is that of the range's last student, the last one the report built,
    // while CurrentNumber and the box stay as they were; an empty range leaves the seed unchanged.
    if (Request.range.first <= Request.range.last)
        VariantNumber = ::VariantNumber(student, Request.range.last);
}

void TForm_group_zad::N5Click()
{
    FillGroupReport(group::GroupTextForm::Output);
    Form_report1->QuickRep1.Preview(AssignmentPrintRules);
    Form_report1->QRLabel1.SetCaption("Вариант");
}

void TForm_group_zad::N7Click()
{
    FillGroupReport(group::GroupTextForm::Output);
    Form_report1->QuickRep1.Print();
}

void TForm_group_zad::N2Click()
{
    // Stops before the report is touched when ChooseSaveName returns false; the default name
    // offered is group.doc.
    if (!ChooseSaveName(Edit1.Text(), "group.doc"))
        return;
    FillGroupReport(group::GroupTextForm::Output);
    SaveReportText();
}

void TForm_group_zad::N3Click()
{
    if (!ChooseSaveAsName(Edit1.Text(), ".doc"))
        return;
    // Only this path uses the SaveAs form; save, print and preview all use Output.
    FillGroupReport(group::GroupTextForm::SaveAs);
    SaveReportText();
}
