#include "practice/Test_analit.h"
#include "practice/AnalitFrame.h"

TForm_test_an* Form_test_an = nullptr;

TForm_test_an::TForm_test_an() : AnalitPracticeForm("Form_test_an", practice::AnalitTestSlots)
{
    practice::LayOutAnalitFrame(*this, "Тестирование. Аналитическая геометрия.", Label68);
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

    answerFields_ = {&Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,  &Edit7,  &Edit8,  &Edit9,
                     &Edit10, &Edit11, &Edit12, &Edit20, &Edit21, &Edit22, &Edit32, &Edit33, &Edit34,
                     &Edit35, &Edit43, &Edit44, &Edit45, &Edit57, &Edit66, &Edit67};

    BindHandlers(Label68);
}

ui::Edit& TForm_test_an::AnswerEdit(int number)
{
    for (ui::Edit* field : answerFields_)
        if (field->Name() == "Edit" + std::to_string(number))
            return *field;
    throw ui::Error("Edit" + std::to_string(number) + " is no answer field of the test window");
}
