/*
 * Builds the vector algebra test window. The shared frame is laid out first, then each tab's
 * final-answer panel is framed and filled with its captions and edits, and the handlers are bound.
 * Fields maps a tab's task number to the edits that its check reads and to the VektAnswers members
 * they fill.
 */
#include "practice/Test_vect.h"
#include "practice/VektFrame.h"

TForm_test_vekt* Form_test_vekt = nullptr;

TForm_test_vekt::TForm_test_vekt() : PracticeForm("Form_test_vekt")
{
    practice::LayOutVektFrame(*this, "Тестирование. Векторная алгебра.");
    PageControl1.SetActivePage(&TabSheet3); // as designed

    // The final answer of each task on a panel of its own.
    practice::SunkenBox(Panel13, 234, 84, 273, 73);
    // Panels 16, 18 and 21 start lower than Panel13, so the answer rows sit further down on their
    // tabs.
    practice::SunkenBox(Panel16, 234, 100, 273, 50);
    practice::SunkenBox(Panel18, 234, 116, 273, 33);
    // Panel21 takes exactly Panel18's bounds; they lie on different tabs.
    practice::SunkenBox(Panel21, 234, 116, 273, 33);
    practice::SunkenBox(Panel24, 234, 104, 273, 41);
    // The caption goes at 20, 26 and the field at 100, 24 (20 + 80), 56 wide by default
    // (kFieldWidth + 16).
    captions_.Single(Panel13, "cos φ =", 80, Edit4, 20, 24);
    captions_.Add(Panel16, "Пр", 20, 14);
    // "b" is drawn smaller (11) and 12 pixels lower than "Пр", as a subscript.
    captions_.Add(Panel16, "b", 47, 26, 11);
    captions_.Single(Panel16, "a=", 30, Edit7, 56, 12);
    // With separatorSize 6, each ";" still advances at least 8 pixels, so the row ends at x 235.
    captions_.Triple(Panel18, "орт C=", 70, {&Edit20, &Edit21, &Edit22}, 8, 6);
    captions_.Single(Panel21, "h=", 40, Edit25, 20, 6);
    captions_.Single(Panel24, "h=", 40, Edit37, 20, 10, 80);

    BindHandlers(Label34);
    for (ui::Edit* field : AnswerEdits())
        field->SetMaxLength(5);
    Edit7.SetMaxLength(6);
    Edit37.SetMaxLength(8);
}

practice::AnswerFields TForm_test_vekt::Fields(int task, practice::VektAnswers& a)
{
    using practice::EntryKind;
    practice::AnswerFields fields;
    switch (task) {
    case 1: fields = {{&Edit4, EntryKind::Float, &a.task1.cosAB}}; break;
    case 2: fields = {{&Edit7, EntryKind::Float, &a.task2.projAB}}; break;
    case 3: practice::AddFields(fields, {&Edit20, &Edit21, &Edit22}, a.task3.unitC); break;
    case 4: fields = {{&Edit25, EntryKind::Float, &a.task4.h}}; break;
    case 5: fields = {{&Edit37, EntryKind::Float, &a.task5.h}}; break;
    // Any other task gets an empty list, so no edit is read.
    default: break;
    }
    return fields;
}
