/*
 * Builds the analytic geometry test window. It lays out the shared frame with its title and
 * verdict label, puts captions and answer fields onto each tab's answer box, and binds the shared
 * handlers. Fields maps each task to the answer slots its check reads, using the same edits the
 * layout placed.
 */
#include "practice/Test_analit.h"
#include "practice/AnalitFrame.h"

TForm_test_an* Form_test_an = nullptr;

TForm_test_an::TForm_test_an() : PracticeForm("Form_test_an")
{
    practice::LayOutAnalitFrame(*this, "Тестирование. Аналитическая геометрия.", Label68);
    // FormActivate later switches to the lowest ticked task, so this choice only holds before the
    // first activation.
    PageControl1.SetActivePage(&TabSheet7); // as designed
    auto& c = captions_;

    // The final answer of each task, where the training window has it on the tab.
    practice::DistanceRow(c, AnswerBox1, Edit67, 128);
    practice::LineEquationGroups(*this, c, AnswerBox2, 56, 132);
    c.Add(AnswerBox3, "Вычислите координаты точки", 6, 100);
    c.Add(AnswerBox3, "пересечения:", 6, 116);
    practice::PointRow(c, AnswerBox3, "M", {&Edit20, &Edit21, &Edit22}, 136);
    practice::PlaneGroups(*this, c, AnswerBox4, 98, 148);
    practice::PointRow(c, AnswerBox5, "Mпр", {&Edit43, &Edit44, &Edit45}, 92);
    practice::DistanceRow(c, AnswerBox6, Edit57, 142);
    practice::DistanceRow(c, AnswerBox7, Edit66, 128);

    // Called last, once every control and caption exists; it collects the answer edits through
    // Fields and attaches the handlers.
    BindHandlers(Label68);
}

practice::AnswerFields TForm_test_an::Fields(int task, practice::AnalitAnswers& a)
{
    using practice::AddFields;
    using practice::EntryKind;
    practice::AnswerFields fields;
    switch (task) {
    // Task 1's distance is read as a decimal, while the distances of tasks 6 and 7 are read as
    // integers.
    case 1: fields = {{&Edit67, EntryKind::Float, &a.task1.d}}; break;
    case 2: fields = practice::LineEquationFields(*this, a); break;
    case 3: AddFields(fields, {&Edit20, &Edit21, &Edit22}, a.task3.M); break;
    // Four edits feed a.task4.P, against three for the points of tasks 3 and 5.
    case 4: AddFields(fields, {&Edit32, &Edit33, &Edit34, &Edit35}, a.task4.P); break;
    case 5: AddFields(fields, {&Edit43, &Edit44, &Edit45}, a.task5.Mpr); break;
    case 6: fields = {{&Edit57, EntryKind::Integer, &a.task6.d}}; break;
    case 7: fields = {{&Edit66, EntryKind::Integer, &a.task7.d}}; break;
    // Any other task yields an empty list, so a check reads nothing.
    default: break;
    }
    return fields;
}
