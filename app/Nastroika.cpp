/*
 * Builds and runs the settings window. The constructor lays out the controls, sets captions and
 * field lengths, fixes the tab order and binds each event to a member handler. FormShow resets
 * every choice and field, and raises Initializing so that RadioGroup1Click ignores the reset. The
 * Topic handler shows as many task boxes as TasksPerTopic gives and ticks them all; the Mode
 * handler relabels the fifth field and reveals Edit6 for the group Modes. TaskSelection reports
 * the tasks that are both visible and ticked, and hovering a task panel shows that task's example.
 */
#include "app/Nastroika.h"
#include "statements/ExampleBlock.h"
#include "sharedwindows/HelpFile.h"
#include "statements/Ind_zadTexts.h"

// Starts null. Other windows reach Topic and Mode through this pointer, so it must be set before
// they use it.
TForm_nastroika* Form_nastroika = nullptr;

namespace {

const ui::Font ControlFont{"MS Sans Serif", 13, false, false, ui::clWindowText};

// The tasks of each Topic: linear algebra 9, vector algebra 5, analytic geometry 7.
constexpr std::array<int, 3> TasksPerTopic{9, 5, 7};

} // namespace

// taskPanels_ and taskBoxes_ pair up by index, so the i-th box sits on the i-th panel. Panel14 and
// CheckBox10 form a tenth pair that no Topic makes visible.
TForm_nastroika::TForm_nastroika()
    : ui::Form("Form_nastroika"),
      taskPanels_{&Panel5, &Panel6, &Panel7, &Panel8, &Panel9, &Panel10, &Panel11, &Panel12, &Panel13, &Panel14},
      taskBoxes_{&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                 &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9, &CheckBox10}
{
    SetCaption("Настройка");
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetSize(778, 489);
    LayOutControls();

    RadioGroup1.SetCaption("Тема");
    RadioGroup1.SetItems({"Линейная алгебра", "Векторная алгебра", "Аналитическая геометрия"});
    RadioGroup1.SetItemIndex(0);
    Panel2.SetHint("Выберите тему");
    RadioGroup2.SetCaption("Режим");
    RadioGroup2.SetItems({"Выдача индивидуального задания", "Выдача группового задания", "Тестирование",
                          "Ответы индивидуальные", "Ответы групповые", "Обучение решению задач"});
    RadioGroup2.SetItemIndex(0);
    RadioGroup2.SetHint("Выберите режим");
    GroupBox1.SetCaption("Номера заданий");
    GroupBox1.SetHint("Выберите задания");
    // The loop indexes this array by taskBoxes_, so it must keep one caption for each of the ten
    // boxes.
    const char* boxCaptions[] = {"1 ", "2 ", "3", "4", "5 ", "6", "7", "8", "9", "10 "};
    for (std::size_t i = 0; i < taskBoxes_.size(); ++i) {
        taskBoxes_[i]->SetCaption(boxCaptions[i]);
        taskBoxes_[i]->SetChecked(true);
    }
    GroupBox3.SetCaption("Установки");
    Label1.SetCaption("Год обучения");
    Label2.SetCaption("Факультет");
    Label3.SetCaption("Курс");
    Label4.SetCaption("Группа");
    Label5.SetCaption("Номер по списку");
    Label6.SetCaption("Нумерацию начать с");
    Edit1.SetMaxLength(4);
    Edit2.SetMaxLength(2);
    Edit3.SetMaxLength(1);
    Edit4.SetMaxLength(2);
    Edit5.SetMaxLength(2);
    Edit6.SetMaxLength(2);
    Button4.SetCaption("Составить вариант");
    Button2.SetCaption("Помощь");
    Button1.SetCaption("Выход");
    GroupBox2.SetCaption("Пример задания");
    RichEdit1.SetReadOnly(true);
    RichEdit1.SetColor(ui::clScrollBar);
    // In this face and size the widest example line, a row of task 3's matrices behind
    // its blanks, fits the box; so the box wraps only sentences, between words, and the
    // examples stand centred in it as designed.
    RichEdit1.SetFont({ui::kTaskTextFace, 11, false, false, ui::clWindowText});
    RichEdit1.SetWordWrap(true);
    RichEdit1.SetScrollBars(ui::ScrollStyle::Vertical);
    SetTabOrder();

    // Handlers are bound only after the initial SetItemIndex and SetChecked calls above, so those
    // calls run before any handler is attached.
    OnShow = [this] { FormShow(); };
    RadioGroup1.OnClick = [this] { RadioGroup1Click(); };
    RadioGroup2.OnClick = [this] { RadioGroup2Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    // Only Panel5 to Panel13 get a mouse-move handler, matching tasks 1 to 9.
    Panel5.OnMouseMove = [this] { Panel5MouseMove(); };
    Panel6.OnMouseMove = [this] { Panel6MouseMove(); };
    Panel7.OnMouseMove = [this] { Panel7MouseMove(); };
    Panel8.OnMouseMove = [this] { Panel8MouseMove(); };
    Panel9.OnMouseMove = [this] { Panel9MouseMove(); };
    Panel10.OnMouseMove = [this] { Panel10MouseMove(); };
    Panel11.OnMouseMove = [this] { Panel11MouseMove(); };
    Panel12.OnMouseMove = [this] { Panel12MouseMove(); };
    Panel13.OnMouseMove = [this] { Panel13MouseMove(); };
}

void TForm_nastroika::LayOutControls()
{
    // Bounds are relative to each control's parent; for example, RadioGroup1 at (6, 4) fits inside
    // Panel2's 292 by 104.
    Panel1.SetBounds(4, 4, 764, 456);
    for (ui::Panel* frame : {&Panel2, &Panel3, &Panel4, &Panel15, &Panel16, &Panel17})
        frame->SetBevel(ui::Bevel::Lowered);
    // Every caption-bearing control and button shares one font; the example box gets its own face
    // in the constructor.
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &RadioGroup1, &RadioGroup2, &GroupBox1, &GroupBox3, &GroupBox2, &Label1, &Label2, &Label3, &Label4,
             &Label5, &Label6, &Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Button4, &Button2, &Button1})
        control->SetFont(ControlFont);

    Panel2.SetBounds(8, 8, 292, 104);
    RadioGroup1.SetBounds(6, 4, 280, 96);
    Panel3.SetBounds(8, 116, 292, 188);
    RadioGroup2.SetBounds(6, 4, 280, 180);
    Panel16.SetBounds(8, 308, 292, 140);
    Button4.SetBounds(12, 12, 268, 40);
    Button2.SetBounds(12, 58, 268, 32);
    Button1.SetBounds(12, 96, 268, 32);

    Panel4.SetBounds(306, 8, 450, 80);
    GroupBox1.SetBounds(6, 2, 438, 74);
    // The long Mode items need the room of the layout's default right margin.
    for (ui::RadioGroup* group : {&RadioGroup1, &RadioGroup2})
        group->SetItemMargins(8, 4, 2, 4);
    for (std::size_t i = 0; i < taskPanels_.size(); ++i) {
        // The task panels stand in one row, 46 pixels apart: panel 1 at x 10 and panel 9 at x 378.
        // Each box sits at the same offset inside its panel.
        taskPanels_[i]->SetBounds(10 + static_cast<int>(i) * 46, 28, 41, 33);
        taskBoxes_[i]->SetBounds(5, 7, 34, 19);
    }

    Panel15.SetBounds(306, 92, 450, 124);
    GroupBox3.SetBounds(6, 2, 438, 118);
    const std::array<std::pair<ui::Label*, ui::Edit*>, 6> fields{
        {{&Label1, &Edit1}, {&Label2, &Edit2}, {&Label3, &Edit3}, {&Label4, &Edit4}, {&Label5, &Edit5}, {&Label6, &Edit6}}};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The six fields form two columns of three, with i / 3 picking the column and i % 3 the
        // row. For example, field 4 (Label5, Edit5) lands in column 1, row 1, at top 56, with its
        // label at x 206 and its edit at x 368.
        const int column = static_cast<int>(i / 3);
        const int top = 26 + static_cast<int>(i % 3) * 30;
        fields[i].first->SetBounds(14 + column * 192, top + 3, 150, 18);
        fields[i].second->SetBounds(column == 0 ? 130 : 368, top, 56, 24);
    }

    Panel17.SetBounds(306, 220, 450, 228);
    GroupBox2.SetBounds(6, 2, 438, 222);
    RichEdit1.SetBounds(10, 22, 418, 190);
}

// Topic, Mode, the task boxes, the three buttons, the six fields, then the example box.
void TForm_nastroika::SetTabOrder()
{
    // The buttons enter the chain as Button4, Button1, Button2, which is not their top-to-bottom
    // order on the panel.
    std::vector<const ui::Control*> chain{&RadioGroup1, &RadioGroup2};
    chain.insert(chain.end(), taskBoxes_.begin(), taskBoxes_.end());
    chain.insert(chain.end(), {&Button4, &Button1, &Button2, &Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &RichEdit1});
    ui::SetTabOrder(chain);
}

bool TForm_nastroika::TaskSelected(int n) const
{
    // Only tasks 1 to 9 are reported, so the tenth box never counts, whatever its state.
    if (n < 1 || n > 9)
        return false;
    const auto i = static_cast<std::size_t>(n - 1);
    // Visibility is checked as well as the tick, because RadioGroup1Click leaves the boxes beyond
    // the Topic's count ticked while their panels are hidden.
    return taskPanels_[i]->Visible() && taskBoxes_[i]->Checked();
}

std::array<bool, 9> TForm_nastroika::TaskSelection() const
{
    // Element n-1 holds task n; for topic 1, with five tasks, elements 5 to 8 are always false.
    std::array<bool, 9> selected{};
    for (int n = 1; n <= 9; ++n)
        selected[static_cast<std::size_t>(n - 1)] = TaskSelected(n);
    return selected;
}

void TForm_nastroika::FormShow()
{
    // The flag makes RadioGroup1Click return at once if the reset of RadioGroup1 below triggers
    // it, so the reset alone decides which panels show.
    Initializing = true;
    for (ui::Edit* edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6})
        edit->SetText("");
    RadioGroup1.SetItemIndex(0);
    RadioGroup2.SetItemIndex(0);
    for (std::size_t i = 0; i < taskPanels_.size(); ++i) {
        // The limit of 9 matches the nine tasks of topic 0, which this reset selects.
        taskPanels_[i]->SetVisible(i < 9);
        taskBoxes_[i]->SetChecked(true);
    }
    // Undoes the relabelling that RadioGroup2Click makes for the group Modes, since the Mode is
    // set back to 0 here.
    Label5.SetCaption("Номер по списку");
    Label6.SetVisible(false);
    Edit6.SetVisible(false);
    Initializing = false;
    // The Topic group has the focus when the window opens.
    RadioGroup1.SetFocus();
}

void TForm_nastroika::RadioGroup1Click()
{
    if (Initializing)
        return;
    const int topic = Topic();
    // A topic outside the table, such as a negative index, leaves the panels as they are.
    if (topic < 0 || topic >= static_cast<int>(TasksPerTopic.size()))
        return;
    const auto shown = static_cast<std::size_t>(TasksPerTopic[static_cast<std::size_t>(topic)]);
    for (std::size_t i = 0; i < taskPanels_.size(); ++i) {
        // Every change of topic ticks all the boxes again, so any tasks unticked earlier are
        // selected again.
        taskPanels_[i]->SetVisible(i < shown);
        taskBoxes_[i]->SetChecked(true);
    }
}

void TForm_nastroika::RadioGroup2Click()
{
    // Modes 1 and 4 are the group task and group answers items. In those Modes the fifth field
    // becomes the count, and Edit6 holds the first list number.
    const bool group = Mode() == 1 || Mode() == 4;
    Label5.SetCaption(group ? "Количество" : "Номер по списку");
    Label6.SetVisible(group);
    Edit6.SetVisible(group);
}

void TForm_nastroika::Button2Click() { help_file::open(); }

void TForm_nastroika::Button1Click() { Close(); }

namespace {

// The example of a task of the Topic chosen now, always with the seed 0; a task the Topic
// lacks leaves the box as it is.
void ShowExample(ui::RichEdit& box, int topicIndex, int task)
{
    // TopicOf gives nothing for an index it does not know, so an unknown Topic leaves the box
    // untouched.
    const auto topic = statements::TopicOf(topicIndex);
    if (!topic)
        return;
    const ui::TextLines lines = statements::ExampleBlock(*topic, task);
    // An empty example returns before the box is cleared, so the previously shown example stays.
    if (lines.empty())
        return;
    // The whole text is replaced on every mouse move, even when the same panel is hovered again.
    box.Lines.Clear();
    box.Lines.AddLines(lines);
}

} // namespace

// Each handler passes its own panel's task number, from Panel5 for task 1 to Panel13 for task 9.
void TForm_nastroika::Panel5MouseMove() { ShowExample(RichEdit1, Topic(), 1); }
void TForm_nastroika::Panel6MouseMove() { ShowExample(RichEdit1, Topic(), 2); }
void TForm_nastroika::Panel7MouseMove() { ShowExample(RichEdit1, Topic(), 3); }
void TForm_nastroika::Panel8MouseMove() { ShowExample(RichEdit1, Topic(), 4); }
void TForm_nastroika::Panel9MouseMove() { ShowExample(RichEdit1, Topic(), 5); }
void TForm_nastroika::Panel10MouseMove() { ShowExample(RichEdit1, Topic(), 6); }
void TForm_nastroika::Panel11MouseMove() { ShowExample(RichEdit1, Topic(), 7); }
void TForm_nastroika::Panel12MouseMove() { ShowExample(RichEdit1, Topic(), 8); }
void TForm_nastroika::Panel13MouseMove() { ShowExample(RichEdit1, Topic(), 9); }
