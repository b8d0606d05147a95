#include "Test_vect.h"
#include "Rng.h"
#include "VektAnalitWindow.h"
#include "VektPracticeStatement.h"

TForm_test_vekt* Form_test_vekt = nullptr;

namespace {

const ui::Font kStatementFont{"MS Sans Serif", 13, true, false, ui::clWindowText};
const ui::Font kSmallFont{"MS Sans Serif", 11, false, false, ui::clWindowText};

} // namespace

TForm_test_vekt::TForm_test_vekt() : ui::Form("Form_test_vekt")
{
    SetCaption("Тестирование. Векторная алгебра.");
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetSize(549, 478);
    SetFont(kSmallFont);

    practice::SunkenBox(Panel2, 8, 4, 260, 72);
    Label35.SetFont({"MS Sans Serif", 16, true, true, ui::clNavy});
    Label35.SetCaption("вариант №");
    Label35.SetBounds(12, 6, 120, 20);
    Edit38.SetFont({"MS Sans Serif", 13, true, false, ui::clBlack});
    Edit38.SetBounds(12, 36, 236, 24);
    practice::SunkenBox(Panel3, 276, 4, 259, 72);
    const ui::Font topic{"MS Sans Serif", 24, true, true, ui::clNavy};
    Label36.SetFont(topic);
    Label36.SetCaption("Векторная");
    Label36.SetBounds(12, 4, 200, 30);
    Label37.SetFont(topic);
    Label37.SetCaption("алгебра");
    Label37.SetBounds(12, 36, 200, 30);

    PageControl1.SetBounds(8, 80, 527, 296);
    int task = 1;
    for (ui::TabSheet* sheet : Sheets())
        sheet->SetCaption(std::to_string(task++));
    PageControl1.SetActivePage(&TabSheet3); // as designed
    for (ui::RichEdit* statement : {&RichEdit1, &RichEdit2, &RichEdit3, &RichEdit4, &RichEdit5}) {
        statement->SetBorder(false);
        statement->SetColor(ui::clMenu);
        statement->SetFont(kStatementFont);
        statement->SetBounds(4, 4, 210, 232);
    }
    // The final answer of each task on a panel of its own.
    practice::SunkenBox(Panel13, 234, 84, 273, 73);
    practice::SunkenBox(Panel16, 234, 100, 273, 50);
    practice::SunkenBox(Panel18, 234, 116, 273, 33);
    practice::SunkenBox(Panel21, 234, 116, 273, 33);
    practice::SunkenBox(Panel24, 234, 104, 273, 41);
    for (ui::Button* picture : {&Button5, &Button3}) {
        picture->SetCaption("Посмотреть картинку");
        picture->SetBounds(4, 238, 210, 24);
        picture->SetFont(kStatementFont);
    }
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

    practice::SunkenBox(ResultBox, 8, 380, 527, 36);
    Label34.SetFont({"MS Sans Serif", 24, true, true, ui::clWindowText});
    Label34.SetBounds(180, 2, 0, 0);
    practice::SunkenBox(ButtonBox, 8, 418, 527, 28);
    const ui::Font buttons{"MS Sans Serif", 13, true, false, ui::clWindowText};
    Button1.SetCaption("Выход");
    Button1.SetFont(buttons);
    Button1.SetBounds(4, 2, 120, 24);
    Button2.SetCaption("Проверка");
    Button2.SetFont(buttons);
    Button2.SetBounds(403, 2, 120, 24);

    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    PageControl1.OnChange = [this] { PageControl1Change(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    Button5.OnClick = [this] { Button5Click(); };
}

practice::Sheets TForm_test_vekt::Sheets() { return {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4, &TabSheet5}; }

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

// As in the training window: entries, colours and the verdict go on every show,
// activation and tab change.
void TForm_test_vekt::ResetFields()
{
    Label34.SetCaption("");
    practice::ClearAnswerFields(answerFields_);
}

void TForm_test_vekt::WriteActiveStatement()
{
    const int task = practice::ActiveTask(PageControl1, Sheets());
    if (task == 0)
        return;
    ui::RichEdit* const edits[] = {&RichEdit1, &RichEdit2, &RichEdit3, &RichEdit4, &RichEdit5};
    practice::WriteStatement(*edits[task - 1], practice::VektPracticeStatement(VariantNumber, task, TaskData));
}

void TForm_test_vekt::FormShow()
{
    ResetFields();
    for (ui::RichEdit* statement : {&RichEdit1, &RichEdit2, &RichEdit3, &RichEdit4, &RichEdit5})
        statement->Lines.Clear();
    practice::ActivateLowestSelectedTab(PageControl1, Sheets());
    WriteActiveStatement();
}

void TForm_test_vekt::FormActivate() { FormShow(); }

void TForm_test_vekt::PageControl1Change()
{
    ResetFields();
    WriteActiveStatement();
}

void TForm_test_vekt::Button2Click()
{
    AllCorrect = true;
    rnd::srand(static_cast<std::uint32_t>(VariantNumber));
    const int task = practice::ActiveTask(PageControl1, Sheets());
    if (task == 0)
        return;
    const practice::AnswerSlots answerSlots = practice::VektTestSlots(task, Answers);
    const auto field = [this](int number) -> ui::Edit& { return AnswerEdit(number); };
    practice::ReadEntries(answerSlots, field);
    practice::CheckVektTasks(task, Answers);
    AllCorrect = practice::ColourVerdicts(answerSlots, field);
    practice::ShowVerdict(Label34, AllCorrect);
}

void TForm_test_vekt::Button1Click() { Close(); }

void TForm_test_vekt::Button5Click() { practice::ShowPicture("v_1.bmp"); }

void TForm_test_vekt::Button3Click() { practice::ShowPicture("v_2.bmp"); }
