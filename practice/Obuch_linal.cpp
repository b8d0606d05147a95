/*
 * Implements the linear algebra training window. The constructor lays out the shared frame and the
 * answer tabs and wires the entry aids. Fields turns a task number into an ordered list that binds
 * each answer edit to its slot in practice::LinAnswers, together with how its text is read.
 * GeneralSolutionEdits, MinorEdits and MatrixEdits are fixed maps from a piece of the answer to
 * its edits, shared by Fields, MarksOf and the task 7 aids. ResetEntryAids, PrepareCheck and
 * MarksOf adjust shared steps of the check, while the visibility of Panel41 to Panel44, set by the
 * task 7 checkboxes, is state that Fields reads later to learn which rows of the general solution
 * exist.
 */
#include "practice/Obuch_linal.h"
#include "practice/LinFields.h"
#include "statements/StatementKinds.h"
#include <algorithm>
#include <string>

// Null until assigned; the constructor does not set it.
TForm_ob_la* Form_ob_la = nullptr;

TForm_ob_la::TForm_ob_la() : PracticeForm("Form_ob_la")
{
    practice::LayOutLinFrame(*this, "Обучение решению задач. Линейная алгебра.");
    BindHandlers(Label86);
    LayOutAnswers();

    // Each lambda captures this, so it must not outlive the form; the edits and checkboxes holding
    // them are members and are destroyed with it.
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

std::array<ui::Edit*, 16> TForm_ob_la::GeneralSolutionEdits()
{
    // Index 3*row+k is the k-th other variable of that row, and 12+row is the row's constant: for
    // row 1 (Y), entries 3 to 5 are Edit170, Edit171 and Edit172 for X, Z and U, and entry 13 is
    // Edit181.
    return {&Edit166, &Edit167, &Edit168, &Edit170, &Edit171, &Edit172, &Edit174, &Edit175,
            &Edit176, &Edit178, &Edit179, &Edit180, &Edit108, &Edit181, &Edit182, &Edit183};
}

practice::Grid3<ui::Edit*> TForm_ob_la::MinorEdits(int j)
{
    // The first minor runs along its rows, the other three down their columns.
    switch (j) {
    case 0: return {&Edit16, &Edit17, &Edit18, &Edit19, &Edit20, &Edit21, &Edit22, &Edit23, &Edit24};
    // Minor 2 lists Edit26, Edit29 and Edit32 first, so the first three grid entries come from the
    // first, fourth and seventh field of that block.
    case 1: return {&Edit26, &Edit29, &Edit32, &Edit27, &Edit30, &Edit33, &Edit28, &Edit31, &Edit34};
    case 2: return {&Edit36, &Edit39, &Edit42, &Edit37, &Edit40, &Edit43, &Edit38, &Edit41, &Edit44};
    default: return {&Edit46, &Edit49, &Edit52, &Edit47, &Edit50, &Edit53, &Edit48, &Edit51, &Edit54};
    }
}

practice::Grid3<ui::Edit*> TForm_ob_la::MatrixEdits(Matrix matrix)
{
    switch (matrix) {
    case Matrix::ProductAB: return {&Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10, &Edit11};
    // ProductBA takes Edit56 to Edit64 in the same column order as minors 2 to 4 (56, 59, 62
    // first); every other matrix takes its nine edits in numeric order.
    case Matrix::ProductBA: return {&Edit56, &Edit59, &Edit62, &Edit57, &Edit60, &Edit63, &Edit58, &Edit61, &Edit64};
    case Matrix::AdjA: return {&Edit69, &Edit70, &Edit71, &Edit72, &Edit73, &Edit74, &Edit75, &Edit76, &Edit77};
    case Matrix::AdjB: return {&Edit79, &Edit80, &Edit81, &Edit82, &Edit83, &Edit84, &Edit85, &Edit86, &Edit87};
    case Matrix::AdjAC: return {&Edit89, &Edit90, &Edit91, &Edit92, &Edit93, &Edit94, &Edit95, &Edit96, &Edit97};
    case Matrix::A2: return {&Edit121, &Edit122, &Edit123, &Edit124, &Edit125, &Edit126, &Edit127, &Edit128, &Edit129};
    case Matrix::AA2: return {&Edit130, &Edit131, &Edit132, &Edit133, &Edit134, &Edit135, &Edit136, &Edit137, &Edit138};
    case Matrix::BA: return {&Edit139, &Edit140, &Edit141, &Edit142, &Edit143, &Edit144, &Edit145, &Edit146, &Edit147};
    }
    // Reached only for a value outside the eight enumerators, since each case returns; the result
    // is an empty-braced Grid3.
    return {};
}

void TForm_ob_la::ResetEntryAids()
{
    // The coefficients of task 7 start at 0, the value of a variable's own row.
    const auto general = GeneralSolutionEdits();
    // Only the twelve coefficients are reset, and the four constants at indices 12 to 15 keep
    // their text. The checkboxes, row visibility and read-only state are left as they are, so a
    // ticked variable's editable column also becomes 0.
    std::for_each(general.begin(), general.begin() + 12, [](ui::Edit* coefficient) { coefficient->SetText("0"); });
    // Edit98 follows Edit78 only when Edit78 changes, so it is emptied here rather than left
    // holding an old det A.
    Edit98.SetText("");

    // For AX = C, Panel25 (AdjB and Edit88), Panel27 and the copy of det A are hidden and Label26
    // names X instead of D; these match what Fields skips on tab 3 for this faculty.
    const bool ax = Request.student.faculty == statements::kFacultyAX;
    for (ui::Control* control : std::initializer_list<ui::Control*>{&Panel27, &Panel25, &Label27, &Edit98})
        control->SetVisible(!ax);
    Label26.SetCaption(ax ? "X=A  C=" : "D=A  C=");
}

void TForm_ob_la::PrepareCheck(int task)
{
    // With neither button on, the direction of the last check stands.
    if (task != 2)
        return;
    // If both buttons read as checked, the second assignment wins and ExpandByColumn is 1.
    if (RadioButton1.Checked())
        Answers.ExpandByColumn = 0;
    if (RadioButton2.Checked())
        Answers.ExpandByColumn = 1;
}

practice::Marks TForm_ob_la::MarksOf(int task, const practice::AnswerFields& fields)
{
    // Every task except 7 keeps the plain per-field marks.
    if (task != 7)
        return practice::MarksOf(fields);
    // The general solution is right or wrong as a whole, hidden rows included, coloured first.
    bool generalWrong = false;
    // A nonzero verdict counts as wrong, and the || keeps generalWrong true once it is set.
    // Example: all verdicts are 0 except GeneralConstants[2] = 1, so generalWrong is true and all
    // sixteen edits, Edit182 among them, are marked wrong.
    for (float verdict : Answers.GeneralConstants)
        generalWrong = generalWrong || verdict != 0.0f;
    for (const auto& row : Answers.GeneralCoefficients)
        for (float verdict : row)
            generalWrong = generalWrong || verdict != 0.0f;
    const auto general = GeneralSolutionEdits();
    practice::Marks marks;
    // The sixteen general marks come first. The remaining marks keep the order practice::MarksOf
    // gives them, minus any edit already marked, so no general edit is marked twice.
    for (ui::Edit* edit : general)
        marks.push_back({edit, generalWrong});
    for (const practice::Mark& mark : practice::MarksOf(fields))
        if (std::find(general.begin(), general.end(), mark.edit) == general.end())
            marks.push_back(mark);
    return marks;
}

practice::AnswerFields TForm_ob_la::Fields(int task, practice::LinAnswers& a)
{
    using practice::AddFields;
    using practice::AddGrid;
    using practice::EntryKind;
    practice::AnswerFields fields;
    // fields starts empty, so a case that opens with AddGrid or AddFields appends to nothing, and
    // a case that opens with an assignment replaces it; a task outside 1 to 9 returns it empty.
    switch (task) {
    case 1:
        // Order for task 1: det A, det B, the nine entries of AB, then of BA, then det AB and det
        // BA, twenty-two fields in all.
        fields = {{&Edit1, EntryKind::Integer, &a.DetA}, {&Edit2, EntryKind::Integer, &a.DetB}};
        AddGrid(fields, MatrixEdits(Matrix::ProductAB), a.ProductAB);
        AddGrid(fields, MatrixEdits(Matrix::ProductBA), a.ProductBA);
        fields.push_back({&Edit12, EntryKind::Integer, &a.DetAB});
        fields.push_back({&Edit55, EntryKind::Integer, &a.DetBA});
        break;
    case 2:
        // Order for task 2: the expansion number, the four multipliers, minors 1 to 4 at nine
        // entries each, their four determinants and last the determinant, so 1+4+36+4+1 = 46
        // fields.
        fields = {{&Edit13, EntryKind::Integer, &a.ExpansionNumber}};
        AddFields(fields, {&Edit15, &Edit25, &Edit35, &Edit45}, a.Multipliers);
        AddGrid(fields, MinorEdits(0), a.Minor1);
        AddGrid(fields, MinorEdits(1), a.Minor2);
        AddGrid(fields, MinorEdits(2), a.Minor3);
        AddGrid(fields, MinorEdits(3), a.Minor4);
        AddFields(fields, {&Edit65, &Edit66, &Edit67, &Edit68}, a.MinorDets);
        fields.push_back({&Edit14, EntryKind::Integer, &a.Determinant});
        break;
    case 3:
        AddGrid(fields, MatrixEdits(Matrix::AdjA), a.AdjA);
        // Faculty AX reads AdjA, AdjAC and Edit78, 9+9+1 = 19 fields; other faculties also read
        // AdjB, MatrixX and Edit88.
        if (Request.student.faculty == statements::kFacultyAX) {
            // X itself, without a fraction in front.
            AddGrid(fields, MatrixEdits(Matrix::AdjAC), a.AdjAC);
            fields.push_back({&Edit78, EntryKind::Integer, &a.Dets[0]});
        } else {
            AddGrid(fields, MatrixEdits(Matrix::AdjB), a.AdjB);
            AddGrid(fields, MatrixEdits(Matrix::AdjAC), a.AdjAC);
            AddGrid(fields, practice::MatrixXEdits(*this), a.MatrixX);
            fields.push_back({&Edit78, EntryKind::Integer, &a.Dets[0]});
            fields.push_back({&Edit88, EntryKind::Integer, &a.Dets[1]});
        }
        break;
    case 4: fields = {{&Edit160, EntryKind::Integer, &a.MatrixRank}}; break;
    case 5: AddFields(fields, practice::SolutionEdits(*this), a.SolutionXYZ); break;
    case 6:
        // The three counts are read in this order: rank r from Edit173, n from Edit202, the count
        // from Edit203, even though Panel46 declares Edit202 first.
        fields = {{&Edit173, EntryKind::Integer, &a.RankR},
                  {&Edit202, EntryKind::Integer, &a.UnknownsN},
                  {&Edit203, EntryKind::Integer, &a.FundamentalCount}};
        practice::AddFundamentalSystem(fields, *this, a.FundamentalSystem);
        break;
    case 7: {
        fields = {{&Edit165, EntryKind::Integer, &a.RankA}, {&Edit169, EntryKind::Integer, &a.RankAb}};
        AddFields(fields, practice::ParticularSolutionEdits(*this), a.ParticularSolution);
        const auto general = GeneralSolutionEdits();
        const std::array<const ui::Panel*, 4> rows{&Panel41, &Panel42, &Panel43, &Panel44};
        for (std::size_t row = 0; row < 4; ++row) {
            // Panel visibility is the only record of a free variable here: a hidden row sets
            // GeneralFree and adds no fields, so nothing binds that row's coefficients or
            // constant.
            a.GeneralFree[row] = !rows[row]->Visible();
            if (a.GeneralFree[row])
                continue;
            // The row's coefficients of the other variables in their order, then its constant.
            std::size_t k = 0;
            // Example: row 2 (Z) skips variable 2 and binds Edit174, Edit175 and Edit176 to
            // coefficients [2][0], [2][1] and [2][3], then Edit182 to GeneralConstants[2].
            for (std::size_t variable = 0; variable < 4; ++variable)
                if (variable != row)
                    fields.push_back({general[3 * row + k++], EntryKind::Float, &a.GeneralCoefficients[row][variable]});
            fields.push_back({general[12 + row], EntryKind::Float, &a.GeneralConstants[row]});
        }
        break;
    }
    case 8: {
        // Task 8's eigen fields come first, and the three characteristic coefficients are appended
        // after them.
        practice::AddEigenpairs(fields, *this, a);
        // The characteristic equation's coefficients also take a decimal, keeping its integer part.
        const std::array<ui::Edit*, 3> coefficients{&Edit184, &Edit185, &Edit186};
        for (std::size_t i = 0; i < 3; ++i)
            fields.push_back({coefficients[i], EntryKind::TruncatedFloat, &a.CharCoefs[i]});
        break;
    }
    case 9:
        AddGrid(fields, MatrixEdits(Matrix::A2), a.MatrixA2);
        AddGrid(fields, MatrixEdits(Matrix::AA2), a.MatrixAA2);
        AddGrid(fields, MatrixEdits(Matrix::BA), a.MatrixBA);
        AddGrid(fields, practice::MatrixFAEdits(*this), a.MatrixFA);
        break;
    default: break;
    }
    return fields;
}

// The multipliers are repeated, as typed, in the line of minor values.
void TForm_ob_la::Edit15Change() { Label16.SetCaption(Edit15.Text()); }
// Likewise Edit25 feeds Label17, Edit35 feeds Label18 and Edit45 feeds Label19: these are the
// multipliers that Fields binds to a.Multipliers for task 2.
void TForm_ob_la::Edit25Change() { Label17.SetCaption(Edit25.Text()); }
void TForm_ob_la::Edit35Change() { Label18.SetCaption(Edit35.Text()); }
void TForm_ob_la::Edit45Change() { Label19.SetCaption(Edit45.Text()); }

// Edit98 then shows det A exactly as typed; ResetEntryAids empties it again.
void TForm_ob_la::Edit78Change()
{
    // With AX = C there is no D and so no second denominator.
    if (Request.student.faculty != statements::kFacultyAX)
        Edit98.SetText(Edit78.Text());
}

// Ticking frees the row's variable: its row of the general solution is hidden, which Fields later
// reads as GeneralFree, and its coefficient in each of the three other rows becomes editable and
// blank. Unticking shows the row again and locks those three coefficients at 0, so a bound
// variable's coefficient elsewhere stays 0.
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

// Each column holds the freed variable's coefficient in the other rows: X's are Edit170, Edit174
// and Edit178, at indices 3, 6 and 9 of GeneralSolutionEdits.
void TForm_ob_la::CheckBox1Click() { FreeVariable(CheckBox1, Panel41, {&Edit170, &Edit174, &Edit178}); }
void TForm_ob_la::CheckBox2Click() { FreeVariable(CheckBox2, Panel42, {&Edit166, &Edit175, &Edit179}); }
void TForm_ob_la::CheckBox3Click() { FreeVariable(CheckBox3, Panel43, {&Edit167, &Edit171, &Edit180}); }
void TForm_ob_la::CheckBox4Click() { FreeVariable(CheckBox4, Panel44, {&Edit168, &Edit172, &Edit176}); }
