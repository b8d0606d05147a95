#include "practice/Obuch_linal.h"
#include "practice/LinFormFrame.h"
#include "practice/LinTabCheck.h"
#include "engine/Lin_al.h"
#include "engine/Lin_al_test.h"
#include "statements/StatementKinds.h"
#include <string>

TForm_ob_la* Form_ob_la = nullptr;

namespace {
// The unit's engine objects, made before any form.
const LinGenerator generator{};
const LinChecker checker{};
} // namespace

TForm_ob_la::TForm_ob_la() : LinPracticeForm("Form_ob_la", practice::kTrainingTabChange)
{
    LayOutFrame("Обучение решению задач. Линейная алгебра.");
    SetAnswerFields({
         &Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit56,
         &Edit57, &Edit58, &Edit59, &Edit60, &Edit61, &Edit62, &Edit63, &Edit64, &Edit12, &Edit55, &Edit13,
         &Edit15, &Edit16, &Edit17, &Edit18, &Edit19, &Edit20, &Edit21, &Edit22, &Edit23, &Edit24, &Edit25,
         &Edit26, &Edit27, &Edit28, &Edit29, &Edit30, &Edit31, &Edit32, &Edit33, &Edit34, &Edit35, &Edit36,
         &Edit37, &Edit38, &Edit39, &Edit40, &Edit41, &Edit42, &Edit43, &Edit44, &Edit45, &Edit46, &Edit47,
         &Edit48, &Edit49, &Edit50, &Edit51, &Edit52, &Edit53, &Edit54, &Edit65, &Edit66, &Edit67, &Edit68,
         &Edit14, &Edit69, &Edit70, &Edit71, &Edit72, &Edit73, &Edit74, &Edit75, &Edit76, &Edit77, &Edit78,
         &Edit79, &Edit80, &Edit81, &Edit82, &Edit83, &Edit84, &Edit85, &Edit86, &Edit87, &Edit88, &Edit89,
         &Edit90, &Edit91, &Edit92, &Edit93, &Edit94, &Edit95, &Edit96, &Edit97, &Edit99, &Edit100,
         &Edit101, &Edit102, &Edit103, &Edit104, &Edit105, &Edit106, &Edit107, &Edit160, &Edit157, &Edit158,
         &Edit159, &Edit202, &Edit173, &Edit203, &Edit187, &Edit188, &Edit189, &Edit190, &Edit191, &Edit192,
         &Edit193, &Edit194, &Edit195, &Edit196, &Edit197, &Edit198, &Edit199, &Edit200, &Edit201, &Edit165,
         &Edit169, &Edit166, &Edit167, &Edit168, &Edit108, &Edit170, &Edit171, &Edit172, &Edit181, &Edit174,
         &Edit175, &Edit176, &Edit182, &Edit178, &Edit179, &Edit180, &Edit183, &Edit161, &Edit162, &Edit163,
         &Edit164, &Edit184, &Edit185, &Edit186, &Edit109, &Edit110, &Edit111, &Edit112, &Edit113, &Edit114,
         &Edit115, &Edit116, &Edit117, &Edit118, &Edit119, &Edit120, &Edit121, &Edit122, &Edit123, &Edit124,
         &Edit125, &Edit126, &Edit127, &Edit128, &Edit129, &Edit130, &Edit131, &Edit132, &Edit133, &Edit134,
         &Edit135, &Edit136, &Edit137, &Edit138, &Edit139, &Edit140, &Edit141, &Edit142, &Edit143, &Edit144,
         &Edit145, &Edit146, &Edit147, &Edit148, &Edit149, &Edit150, &Edit151, &Edit152, &Edit153, &Edit154,
         &Edit155, &Edit156});
    LayOutAnswers();

    BindHandlers();
    Edit15.OnChange = [this] { Edit15Change(); };
    Edit25.OnChange = [this] { Edit25Change(); };
    Edit35.OnChange = [this] { Edit35Change(); };
    Edit45.OnChange = [this] { Edit45Change(); };
    Edit78.OnChange = [this] { Edit78Change(); };
    CheckBox1.OnClick = [this] { CheckBox1Click(); };
    CheckBox2.OnClick = [this] { CheckBox2Click(); };
    CheckBox3.OnClick = [this] { CheckBox3Click(); };
    CheckBox4.OnClick = [this] { CheckBox4Click(); };
}

void TForm_ob_la::FormActivate()
{
    ClearEntries();
    for (int coefficient : practice::kLinGeneralSolutionEdits)
        if (coefficient > 108 && coefficient < 181) // the twelve coefficients, not the constants
            EditNo(coefficient).SetText("0");
    Edit98.SetText("");

    const bool ax = Faculty == statements::kFacultyAX;
    for (ui::Control* control : std::initializer_list<ui::Control*>{&Panel27, &Panel25, &Label27, &Edit98})
        control->SetVisible(!ax);
    Label26.SetCaption(ax ? "X=A  C=" : "D=A  C=");
    StartAtLowestTab(practice::kTrainingActivation);
}

void TForm_ob_la::Button2Click()
{
    AllCorrect = true;
    const int task = practice::ActiveLinTask(PageControl1);
    if (task == 0)
        return;
    practice::LinTrainingInputs inputs;
    inputs.byRow = RadioButton1.Checked();
    inputs.byColumn = RadioButton2.Checked();
    inputs.rowsShown = {Panel41.Visible(), Panel42.Visible(), Panel43.Visible(), Panel44.Visible()};
    const auto marks = practice::CheckLinTrainingTab(checker, Answers, task, VariantNumber, Faculty, inputs,
                                                     [this](int edit) { return EditNo(edit).Text(); });
    ShowMarks(marks);
}

// The multipliers are repeated, as typed, in the line of minor values.
void TForm_ob_la::Edit15Change() { Label16.SetCaption(Edit15.Text()); }
void TForm_ob_la::Edit25Change() { Label17.SetCaption(Edit25.Text()); }
void TForm_ob_la::Edit35Change() { Label18.SetCaption(Edit35.Text()); }
void TForm_ob_la::Edit45Change() { Label19.SetCaption(Edit45.Text()); }

void TForm_ob_la::Edit78Change()
{
    // With AX = C there is no D and so no second denominator.
    if (Faculty != statements::kFacultyAX)
        Edit98.SetText(Edit78.Text());
}

void TForm_ob_la::FreeVariable(const ui::CheckBox& box, ui::Panel& row, const std::array<ui::Edit*, 3>& column)
{
    if (box.Checked()) {
        row.SetVisible(false);
        for (ui::Edit* edit : column)
            edit->SetReadOnly(false);
        for (ui::Edit* edit : column)
            edit->SetText("");
    }
    if (!box.Checked()) {
        row.SetVisible(true);
        for (ui::Edit* edit : column)
            edit->SetReadOnly(true);
        for (ui::Edit* edit : column)
            edit->SetText("0");
    }
}

void TForm_ob_la::CheckBox1Click() { FreeVariable(CheckBox1, Panel41, {&Edit170, &Edit174, &Edit178}); }
void TForm_ob_la::CheckBox2Click() { FreeVariable(CheckBox2, Panel42, {&Edit166, &Edit175, &Edit179}); }
void TForm_ob_la::CheckBox3Click() { FreeVariable(CheckBox3, Panel43, {&Edit167, &Edit171, &Edit180}); }
void TForm_ob_la::CheckBox4Click() { FreeVariable(CheckBox4, Panel44, {&Edit168, &Edit172, &Edit176}); }
