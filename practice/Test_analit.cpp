#include "Test_analit.h"
#include "AnalitFrame.h"
#include "AnalitPracticeStatement.h"
#include "Rng.h"

TForm_test_an* Form_test_an = nullptr;

TForm_test_an::TForm_test_an() : ui::Form("Form_test_an")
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

    OnActivate = [this] { FormActivate(); };
    PageControl1.OnChange = [this] { PageControl1Change(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button5.OnClick = [this] { Button5Click(); };
}

practice::Sheets TForm_test_an::Sheets()
{
    return {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4, &TabSheet5, &TabSheet6, &TabSheet7};
}

ui::Edit& TForm_test_an::AnswerEdit(int number)
{
    for (ui::Edit* field : answerFields_)
        if (field->Name() == "Edit" + std::to_string(number))
            return *field;
    throw ui::Error("Edit" + std::to_string(number) + " is no answer field of the test window");
}

void TForm_test_an::WriteActiveStatement(statements::Occasion occasion)
{
    const int task = practice::ActiveTask(PageControl1, Sheets());
    if (task == 0)
        return;
    ui::RichEdit* const edits[] = {&RichEdit1, &RichEdit2, &RichEdit3, &RichEdit4,
                                        &RichEdit5, &RichEdit6, &RichEdit7};
    practice::WriteStatement(*edits[task - 1],
                             practice::AnalitPracticeStatement(VariantNumber, task, occasion, TaskData));
}

// Every activation (each show, and the return from the picture window) starts afresh:
// entries, colours and the verdict go, and only the lowest selected task is written.
void TForm_test_an::FormActivate()
{
    Label68.SetCaption("");
    practice::ClearAnswerFields(answerFields_);
    for (ui::RichEdit* statement : {&RichEdit1, &RichEdit2, &RichEdit3, &RichEdit4, &RichEdit5, &RichEdit6,
                                    &RichEdit7})
        statement->Lines.Clear();
    practice::ActivateLowestSelectedTab(PageControl1, Sheets());
    WriteActiveStatement(statements::Occasion::Activation);
}

// Entries, colours and the verdict stay when the student looks at another task.
void TForm_test_an::PageControl1Change() { WriteActiveStatement(statements::Occasion::TabChange); }

void TForm_test_an::Button2Click()
{
    AllCorrect = true;
    rnd::srand(static_cast<std::uint32_t>(VariantNumber));
    const int task = practice::ActiveTask(PageControl1, Sheets());
    if (task == 0)
        return;
    const practice::AnswerSlots answerSlots = practice::AnalitTestSlots(task, Answers);
    const auto field = [this](int number) -> ui::Edit& { return AnswerEdit(number); };
    practice::ReadEntries(answerSlots, field);
    practice::CheckAnalitTasks(task, Answers);
    AllCorrect = practice::ColourVerdicts(answerSlots, field);
    practice::ShowVerdict(Label68, AllCorrect);
}

void TForm_test_an::Button1Click() { Close(); }

void TForm_test_an::Button3Click() { practice::ShowPicture("v_3.bmp"); }

void TForm_test_an::Button4Click() { practice::ShowPicture("v_4.bmp"); }

void TForm_test_an::Button5Click() { practice::ShowPicture("v_5.bmp"); }
