// "Составить вариант": checks and converts the student data, builds the request and hands
// it to the one window that the Mode and the Topic select, which it then shows.
#include "answers/Otv_group.h"
#include "answers/Otv_ind.h"
#include "app/Nastroika.h"
#include "app/Parol.h"
#include "engine/Int32.h"
#include "engine/VariantDesignation.h"
#include "group/Group_zad.h"
#include "practice/Obuch_analit.h"
#include "practice/Obuch_linal.h"
#include "practice/Obuch_vect.h"
#include "practice/Test_analit.h"
#include "practice/Test_linal.h"
#include "practice/Test_vect.h"
#include "statements/Ind_zad.h"

namespace {

bool IsGroupMode(int mode) { return mode == 1 || mode == 4; }

template <auto& window>
void Open(const VariantRequest& request)
{
    window->Receive(request);
    window->ShowModal();
}

// The answers open behind the password window.
template <auto& window>
void OpenBehindPassword(const VariantRequest& request)
{
    window->Receive(request);
    Form_parol->ShowModal();
}

using Opener = void (*)(const VariantRequest&);

// The window of a Mode: one whatever the Topic, or one for each Topic.
struct Target {
    Opener anyTopic = nullptr;
    std::array<Opener, 3> byTopic{};
};

const std::array<Target, 6> kTargets{{
    {Open<Form_ind_zad>, {}},
    {Open<Form_group_zad>, {}},
    {nullptr, {Open<Form_test_la>, Open<Form_test_vekt>, Open<Form_test_an>}},
    {OpenBehindPassword<Form_otv_ind>, {}},
    {OpenBehindPassword<Form_otv_group>, {}},
    {nullptr, {Open<Form_ob_la>, Open<Form_ob_vekt>, Open<Form_ob_an>}},
}};

} // namespace

bool TForm_nastroika::InputComplete() const
{
    // Only an empty text counts as missing; blanks are left to the conversion.
    for (const ui::Edit* field : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5})
        if (field->Text().empty())
            return false;
    return !(Edit6.Text().empty() && IsGroupMode(Mode()));
}

void TForm_nastroika::ConvertInput()
{
    // Field by field: a text that is no integer stops here, the members before it
    // keeping their new values.
    if (Edit6.Visible())
        VariantCount = ui::StrToInt(Edit6.Text());
    StudyYear = ui::StrToInt(Edit1.Text());
    Faculty = ui::StrToInt(Edit2.Text());
    Course = ui::StrToInt(Edit3.Text());
    GroupNumber = ui::StrToInt(Edit4.Text());
    ListNumber = ui::StrToInt(Edit5.Text());
    // In the group Modes "Количество" is the count and the first number is Edit6.
    if (IsGroupMode(Mode())) {
        ListNumber = ui::StrToInt(Edit6.Text());
        VariantCount = ui::StrToInt(Edit5.Text());
    }
}

VariantRequest TForm_nastroika::BuildRequest() const
{
    VariantRequest request;
    request.student = Student();
    request.designation = VariantDesignation(Student(), ListNumber);
    request.variantNumber = VariantNumber(Student(), ListNumber);
    request.topic = Topic();
    request.tasks = TaskSelection();
    if (IsGroupMode(Mode())) {
        request.range.first = ListNumber;
        request.range.last = i32::sub(i32::add(ListNumber, VariantCount), 1);
        request.range.designation = RangeDesignation(Student(), request.range.first, request.range.last);
    }
    return request;
}

void TForm_nastroika::Button4Click()
{
    if (!InputComplete()) {
        ui::MessageBox("Введены не все данные.", "Ошибка", ui::MessageIcon::Error);
        return;
    }
    ConvertInput();
    const int mode = Mode();
    const int topic = Topic();
    if (mode < 0 || mode >= static_cast<int>(kTargets.size()))
        return;
    const Target& target = kTargets[static_cast<std::size_t>(mode)];
    Opener open = target.anyTopic;
    if (open == nullptr && topic >= 0 && topic < static_cast<int>(target.byTopic.size()))
        open = target.byTopic[static_cast<std::size_t>(topic)];
    if (open != nullptr)
        open(BuildRequest());
}
