/*
 * Window that hands out one student's individual assignment. Receive stores the settings window's
 * VariantRequest and shows only the tabs of ticked tasks. FormActivate then selects the lowest
 * ticked tab and writes it, and PageControl1Change writes whichever tab the user picks; the tenth
 * tab lists all visible tasks together. Each tab has its own read-only rich edit. The File menu
 * commands copy the active tab's lines into the shared report form before saving, previewing or
 * printing, and every writer reads Request, so what Receive stored last decides the content.
 */
#include "statements/Ind_zad.h"
#include "statements/Ind_zadTexts.h"
#include "sharedwindows/Report1.h"
#include "statements/WriteTasks.h"
#include "engine/AllTasksCaption.h"

TForm_ind_zad* Form_ind_zad = nullptr;

using statements::Layout;
using statements::Occasion;
using statements::Topic;

namespace {

const ui::Font LabelFont{"MS Sans Serif", 15, true, true, ui::clNavy};
// Larger than the form's own font, so the matrices read easily.
const ui::Font TextFont{ui::kTaskTextFace, 14, false, false, ui::clWindowText};

} // namespace

// Both arrays keep task order, so index task - 1 reaches a task's tab and edit, and RichEdit10,
// last in richEdits_, belongs to the all-tasks tab.
TForm_ind_zad::TForm_ind_zad()
    : OutputForm("Form_ind_zad"),
      taskSheets_{&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4, &TabSheet5,
                  &TabSheet6, &TabSheet7, &TabSheet8, &TabSheet9},
      richEdits_{&RichEdit1, &RichEdit2, &RichEdit3, &RichEdit4, &RichEdit5,
                 &RichEdit6, &RichEdit7, &RichEdit8, &RichEdit9, &RichEdit10}
{
    SetCaption("Выдача  индивидуального  задания");
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetSize(570, 437);

    Panel1.SetBounds(0, 0, 564, 66);
    Panel2.SetBevel(ui::Bevel::Lowered);
    Panel2.SetBounds(4, 4, 190, 58);
    Label5.SetFont(LabelFont);
    Label5.SetCaption("вариант №");
    Label5.SetBounds(8, 4, 120, 20);
    Edit1.SetFont({"MS Sans Serif", 14, true, false, ui::clWindowText});
    Edit1.SetBounds(8, 27, 178, 24);
    Panel3.SetBevel(ui::Bevel::Lowered);
    Panel3.SetBounds(198, 4, 362, 28);
    Label1.SetFont(LabelFont);
    Label1.SetBounds(8, 5, 340, 20);
    Panel4.SetBevel(ui::Bevel::Lowered);
    Panel4.SetBounds(198, 34, 362, 28);
    Label2.SetFont(LabelFont);
    Label2.SetBounds(8, 5, 340, 20);

    PageControl1.SetBounds(0, 68, 564, 324);
    for (std::size_t i = 0; i < taskSheets_.size(); ++i)
        taskSheets_[i]->SetCaption(std::to_string(i + 1));
    for (ui::RichEdit* edit : richEdits_) {
        edit->SetBounds(0, 0, 556, 294);
        edit->SetReadOnly(true);
        edit->SetScrollBars(ui::ScrollStyle::Vertical);
        edit->SetFont(TextFont);
    }

    OnActivate = [this] { FormActivate(); };
    PageControl1.OnChange = [this] { PageControl1Change(); };
    N2.OnClick = [this] { N2Click(); };
    N3.OnClick = [this] { N3Click(); };
    N5.OnClick = [this] { N5Click(); };
    N7.OnClick = [this] { N7Click(); };
}

void TForm_ind_zad::Receive(const VariantRequest& request)
{
    // The request is copied whole, so later edits in the settings window cannot reach it.
    Request = request;
    Edit1.SetText(request.designation);
    int task = 1;
    for (ui::TabSheet* tab : {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4, &TabSheet5, &TabSheet6, &TabSheet7,
                              &TabSheet8, &TabSheet9})
        tab->SetTabVisible(request.TaskSelected(task++));
    TabSheet10.SetCaption(AllTasksCaption(request.tasks));
}

void TForm_ind_zad::FormActivate()
{
    // The report is shared with the other output windows, and ClearReport empties this label, so
    // it is set again on every activation.
    Form_report1->QRLabel1.SetCaption("Вариант ");
    // From the top down, so the lowest ticked task's tab is the one left active.
    for (int task = 9; task >= 1; --task)
        if (Request.TaskSelected(task))
            PageControl1.SetActivePage(taskSheets_[static_cast<std::size_t>(task - 1)]);
    // All ten edits are emptied, so a tab left over from an earlier request shows nothing until it
    // is written again.
    for (ui::RichEdit* edit : richEdits_)
        edit->Lines.Clear();

    Label2.SetCaption(statements::AssignmentKindCaption);
    const auto topic = statements::TopicOf(Request.topic);
    // For a topic number that TopicOf does not know, Label1 is left unchanged and every edit stays
    // empty.
    if (!topic)
        return;
    Label1.SetCaption(statements::TopicCaption(*topic));
    // The list is only built when the user picks its tab.
    if (const int task = ActiveTask(); task > 0)
        WriteTaskTab(*topic, task, Occasion::Activation);
}

void TForm_ind_zad::PageControl1Change()
{
    const auto topic = statements::TopicOf(Request.topic);
    if (!topic)
        return;
    // The all-tasks tab is rebuilt from scratch each time it is picked; a task tab is rewritten
    // with Occasion::TabChange.
    if (PageControl1.ActivePage() == &TabSheet10)
        WriteAllTasksTab(*topic);
    else if (const int task = ActiveTask(); task > 0)
        WriteTaskTab(*topic, task, Occasion::TabChange);
}

int TForm_ind_zad::ActiveTask() const
{
    // Gives 1 to 9 for a task tab and 0 for the all-tasks tab or when no page is active.
    for (std::size_t i = 0; i < taskSheets_.size(); ++i)
        if (PageControl1.ActivePage() == taskSheets_[i])
            return static_cast<int>(i) + 1;
    return 0;
}

const ui::RichEdit* TForm_ind_zad::ActiveRichEdit() const
{
    if (PageControl1.ActivePage() == &TabSheet10)
        return &RichEdit10;
    const int task = ActiveTask();
    // Null only when no page is active; FillReport then empties the report text.
    return task > 0 ? richEdits_[static_cast<std::size_t>(task - 1)] : nullptr;
}

void TForm_ind_zad::WriteTaskTab(Topic topic, int task, Occasion occasion)
{
    // A tab numbered beyond the Topic's task count stays empty, as FormActivate left it.
    if (task > statements::TaskCount(topic))
        return;
    ui::RichEdit& edit = *richEdits_[static_cast<std::size_t>(task - 1)];
    edit.Lines.Clear();
    edit.SetParagraphAlignment(ui::Alignment::Center);
    edit.Lines.AddLines(statements::WriteTaskBlock(Request.variantNumber, Request.student.faculty, topic, task, Layout::Tab, occasion));
}

void TForm_ind_zad::WriteAllTasksTab(Topic topic)
{
    statements::TaskSelection visible{};
    // The list covers the tasks whose tabs are visible, which Receive set from the ticked tasks.
    for (std::size_t i = 0; i < taskSheets_.size(); ++i)
        visible[i] = taskSheets_[i]->TabVisible();
    RichEdit10.SetParagraphAlignment(ui::Alignment::Left);
    RichEdit10.Lines.Clear();
    RichEdit10.Lines.AddLines(statements::WriteTaskList(Request.variantNumber, Request.student.faculty, topic, visible));
}

void TForm_ind_zad::FillReport()
{
    // The designation goes to the second label; the first keeps what FormActivate set.
    Form_report1->QRLabel2.SetCaption(Edit1.Text());
    if (const ui::RichEdit* edit = ActiveRichEdit())
        Form_report1->QRRichText1.Lines.Assign(edit->Lines);
    else
        Form_report1->QRRichText1.Lines.Clear();
}

// The file holds the tab's lines only, without the title and the designation; the
// report's text is emptied only once the file is written.
void TForm_ind_zad::SaveReport()
{
    FillReport();
    SaveReportText();
}

void TForm_ind_zad::N2Click()
{
    if (ChooseSaveName(Edit1.Text(), statements::SaveExtension))
        SaveReport();
}

void TForm_ind_zad::N3Click()
{
    if (ChooseSaveAsName(Edit1.Text(), statements::SaveAsExtension))
        SaveReport();
}

void TForm_ind_zad::N5Click()
{
    FillReport();
    // The preview uses AssignmentPrintRules, so printing to a file from it passes the same name
    // check as a save.
    Form_report1->QuickRep1.Preview(AssignmentPrintRules);
}

void TForm_ind_zad::N7Click()
{
    FillReport();
    // Prints the same report directly, with no preview.
    Form_report1->QuickRep1.Print();
}
