#include "practice/Test_vect.h"
#include "practice/VektFrame.h"

TForm_test_vekt* Form_test_vekt = nullptr;

TForm_test_vekt::TForm_test_vekt() : VektPracticeForm("Form_test_vekt", practice::VektTestSlots)
{
    practice::LayOutVektFrame(*this, "Тестирование. Векторная алгебра.");
    PageControl1.SetActivePage(&TabSheet3); // as designed

    // The final answer of each task on a panel of its own.
    practice::SunkenBox(Panel13, 234, 84, 273, 73);
    practice::SunkenBox(Panel16, 234, 100, 273, 50);
    practice::SunkenBox(Panel18, 234, 116, 273, 33);
    practice::SunkenBox(Panel21, 234, 116, 273, 33);
    practice::SunkenBox(Panel24, 234, 104, 273, 41);
    captions_.Single(Panel13, "cos φ =", 80, Edit4, 20, 24);
    captions_.Add(Panel16, "Пр", 20, 14);
    captions_.Add(Panel16, "b", 47, 26, 11);
    captions_.Single(Panel16, "a=", 30, Edit7, 56, 12);
    captions_.Triple(Panel18, "орт C=", 70, {&Edit20, &Edit21, &Edit22}, 8, 6);
    captions_.Single(Panel21, "h=", 40, Edit25, 20, 6);
    captions_.Single(Panel24, "h=", 40, Edit37, 20, 10, 80);

    answerFields_ = {&Edit4, &Edit7, &Edit20, &Edit21, &Edit22, &Edit25, &Edit37};
    for (ui::Edit* field : answerFields_)
        field->SetMaxLength(5);
    Edit7.SetMaxLength(6);
    Edit37.SetMaxLength(8);

    BindHandlers();
}

ui::Edit& TForm_test_vekt::AnswerEdit(int number)
{
    switch (number) {
    case 4: return Edit4;
    case 7: return Edit7;
    case 20: return Edit20;
    case 21: return Edit21;
    case 22: return Edit22;
    case 25: return Edit25;
    case 37: return Edit37;
    default: throw ui::Error("Edit" + std::to_string(number) + " is no answer field of the test window");
    }
}
