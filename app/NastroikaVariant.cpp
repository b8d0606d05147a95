// "Составить вариант": checks and converts the student data, then writes the variant
// into the one window that the Mode and the Topic select and shows it.
#include "engine/AllTasksCaption.h"
#include <algorithm>
#include "group/Group_zad.h"
#include "statements/Ind_zad.h"
#include "engine/Int32.h"
#include "app/Nastroika.h"
#include "practice/Obuch_analit.h"
#include "practice/Obuch_linal.h"
#include "practice/Obuch_vect.h"
#include "answers/Otv_group.h"
#include "answers/Otv_ind.h"
#include "app/Parol.h"
#include "practice/Test_analit.h"
#include "practice/Test_linal.h"
#include "practice/Test_vect.h"
#include "engine/VariantDesignation.h"
#include "sharedwindows/VariantRequest.h"

namespace {

bool IsGroupMode(int mode) { return mode == 1 || mode == 4; }

// What one press hands to its target window.
struct Request {
    VariantRequest handed;
    std::string designation;
    std::int32_t variantNumber = 0;
    std::int32_t faculty = 0;
    std::array<bool, 9> selection{};
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::string range;
};

template <class Window>
void WriteStudent(Window& window, ui::Edit& designationField, const Request& request)
{
    designationField.SetText(request.designation);
    window.Request = request.handed;
    window.VariantNumber = request.variantNumber;
    window.Faculty = request.faculty;
}

template <class Window>
void WriteRange(Window& window, const Request& request)
{
    window.CurrentNumber = request.first;
    window.LastNumber = request.last;
    window.FirstNumber = request.first;
    window.Label3.SetCaption(request.range);
}

// Only the ticked tasks' tabs can be chosen.
template <std::size_t N>
void ShowSelectedTabs(const Request& request, const std::array<ui::TabSheet*, N>& tabs)
{
    for (std::size_t i = 0; i < N; ++i)
        tabs[i]->SetTabVisible(request.selection[i]);
}

template <class Window>
std::array<ui::TabSheet*, 9> NineTaskTabs(Window& w)
{
    return {&w.TabSheet1, &w.TabSheet2, &w.TabSheet3, &w.TabSheet4, &w.TabSheet5,
            &w.TabSheet6, &w.TabSheet7, &w.TabSheet8, &w.TabSheet9};
}

template <class Window>
void ShowLinPractice(Window& window, const Request& request)
{
    WriteStudent(window, window.Edit177, request);
    ShowSelectedTabs(request, NineTaskTabs(window));
    window.ShowModal();
}

template <class Window>
void ShowVektPractice(Window& window, const Request& request)
{
    WriteStudent(window, window.Edit38, request);
    ShowSelectedTabs(request, std::array<ui::TabSheet*, 5>{&window.TabSheet1, &window.TabSheet2, &window.TabSheet3,
                                                           &window.TabSheet4, &window.TabSheet5});
    window.Label36.SetCaption("Векторная");
    window.Label37.SetCaption("алгебра.");
    window.ShowModal();
}

template <class Window>
void ShowAnalitPractice(Window& window, const Request& request)
{
    WriteStudent(window, window.Edit68, request);
    ShowSelectedTabs(request, std::array<ui::TabSheet*, 7>{&window.TabSheet1, &window.TabSheet2, &window.TabSheet3,
                                                           &window.TabSheet4, &window.TabSheet5, &window.TabSheet6,
                                                           &window.TabSheet7});
    window.ShowModal();
}

} // namespace

void TForm_nastroika::Button4Click()
{
    const int mode = Mode();
    const int topic = Topic();
    const std::array<std::string, 6> texts{Edit1.Text(), Edit2.Text(), Edit3.Text(),
                                           Edit4.Text(), Edit5.Text(), Edit6.Text()};
    // Only an empty text counts as missing; blanks are left to the conversion.
    const bool incomplete = std::any_of(texts.begin(), texts.begin() + 5, [](const std::string& t) { return t.empty(); })
        || (texts[5].empty() && IsGroupMode(mode));
    if (incomplete) {
        ui::MessageBox("Введены не все данные.", "Ошибка", ui::MessageIcon::Error);
        return;
    }

    // Field by field: a text that is no integer stops here, the members before it
    // keeping their new values.
    if (Edit6.Visible())
        VariantCount = ui::StrToInt(texts[5]);
    StudyYear = ui::StrToInt(texts[0]);
    Faculty = ui::StrToInt(texts[1]);
    Course = ui::StrToInt(texts[2]);
    GroupNumber = ui::StrToInt(texts[3]);
    ListNumber = ui::StrToInt(texts[4]);
    // In the group Modes "Количество" is the count and the first number is Edit6.
    if (IsGroupMode(mode)) {
        ListNumber = ui::StrToInt(texts[5]);
        VariantCount = ui::StrToInt(texts[4]);
    }

    Request request;
    request.handed = {topic, TaskSelection(), Student()};
    request.designation = VariantDesignation(Student(), ListNumber);
    request.variantNumber = VariantNumber(Student(), ListNumber);
    request.faculty = Faculty;
    request.selection = TaskSelection();
    if (IsGroupMode(mode)) {
        request.first = ListNumber;
        request.last = i32::sub(i32::add(ListNumber, VariantCount), 1);
        request.range = RangeDesignation(Student(), request.first, request.last);
    }

    switch (mode) {
    case 0:
        WriteStudent(*Form_ind_zad, Form_ind_zad->Edit1, request);
        ShowSelectedTabs(request, NineTaskTabs(*Form_ind_zad));
        Form_ind_zad->TabSheet10.SetCaption(AllTasksCaption(request.selection));
        Form_ind_zad->ShowModal();
        break;
    case 1:
        WriteStudent(*Form_group_zad, Form_group_zad->Edit1, request);
        WriteRange(*Form_group_zad, request);
        Form_group_zad->ShowModal();
        break;
    case 2:
        if (topic == 0)
            ShowLinPractice(*Form_test_la, request);
        else if (topic == 1)
            ShowVektPractice(*Form_test_vekt, request);
        else if (topic == 2)
            ShowAnalitPractice(*Form_test_an, request);
        break;
    case 3:
        WriteStudent(*Form_otv_ind, Form_otv_ind->Edit1, request);
        Form_parol->ShowModal();
        break;
    case 4:
        WriteStudent(*Form_otv_group, Form_otv_group->Edit1, request);
        WriteRange(*Form_otv_group, request);
        Form_parol->ShowModal();
        break;
    case 5:
        if (topic == 0)
            ShowLinPractice(*Form_ob_la, request);
        else if (topic == 1)
            ShowVektPractice(*Form_ob_vekt, request);
        else if (topic == 2)
            ShowAnalitPractice(*Form_ob_an, request);
        break;
    default:
        break;
    }
}
