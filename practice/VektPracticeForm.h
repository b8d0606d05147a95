#pragma once
#include "engine/Rng.h"
#include "engine/TaskData.h"
#include "ui/Ui.h"
#include "sharedwindows/VariantRequest.h"
#include "practice/VektAnalitWindow.h"
#include "practice/VektAnswers.h"
#include "practice/VektPracticeStatement.h"
#include <cstdint>
#include <string_view>
#include <vector>

namespace practice {

// What the vector algebra training and test windows do alike. The window (Self, derived
// from this) owns the controls, named alike in both, and tells which fields a tab's check
// reads. Every show and tab change empties the answer fields, so a check only ever sees
// the active tab's entries; the return from the picture window keeps them.
template <class Self>
class VektPracticeForm : public ui::Form {
public:
    // Written by the settings window before each show.
    std::int32_t Faculty = 0; // not read here
    std::int32_t VariantNumber = 0;
    VariantRequest Request;

    // The return from the picture window keeps the student's work: the tab, every entry,
    // every colour and the verdict. Any other activation is a show's and starts afresh.
    void FormActivate()
    {
        if (!picture_.Showing())
            FormShow();
    }

    void PageControl1Change()
    {
        ResetFields();
        WriteActiveStatement();
    }

    void Button2Click()
    {
        AllCorrect = true;
        rnd::srand(static_cast<std::uint32_t>(VariantNumber));
        const int task = ActiveTask(W().PageControl1, Sheets());
        if (task == 0)
            return;
        AllCorrect = JudgeEntries(
            slotsOf_(task, Answers), [this](int number) -> ui::Edit& { return W().AnswerEdit(number); },
            [&] { CheckVektTasks(task, Answers); }, W().Label34);
    }

    void FormShow()
    {
        ResetFields();
        for (ui::RichEdit* statement : Statements())
            statement->Lines.Clear();
        ActivateLowestSelectedTab(W().PageControl1, Sheets(), Request.tasks);
        WriteActiveStatement();
    }

    void Button1Click() { Close(); }
    void Button3Click() { picture_.Show("v_2.bmp"); }
    void Button5Click() { picture_.Show("v_1.bmp"); }

protected:
    using SlotsOf = AnswerSlots (*)(int task, VektAnswers& answers);

    // slotsOf: the fields of the window that a tab's check reads.
    VektPracticeForm(std::string_view name, SlotsOf slotsOf) : ui::Form(name), slotsOf_(slotsOf) {}

    // Binds the handlers; the window calls it once its controls exist.
    void BindHandlers()
    {
        Self& w = W();
        OnActivate = [this] { FormActivate(); };
        w.PageControl1.OnChange = [this] { PageControl1Change(); };
        w.Button1.OnClick = [this] { Button1Click(); };
        w.Button2.OnClick = [this] { Button2Click(); };
        w.Button3.OnClick = [this] { Button3Click(); };
        w.Button5.OnClick = [this] { Button5Click(); };
    }

    practice::Sheets Sheets()
    {
        Self& w = W();
        return {&w.TabSheet1, &w.TabSheet2, &w.TabSheet3, &w.TabSheet4, &w.TabSheet5};
    }

    std::vector<ui::Edit*> answerFields_;

private:
    Self& W() { return static_cast<Self&>(*this); }

    std::vector<ui::RichEdit*> Statements()
    {
        Self& w = W();
        return {&w.RichEdit1, &w.RichEdit2, &w.RichEdit3, &w.RichEdit4, &w.RichEdit5};
    }

    void ResetFields()
    {
        W().Label34.SetCaption("");
        ClearAnswerFields(answerFields_);
    }

    void WriteActiveStatement()
    {
        const int task = ActiveTask(W().PageControl1, Sheets());
        if (task == 0)
            return;
        WriteStatement(*Statements()[static_cast<std::size_t>(task - 1)],
                       VektPracticeStatement(VariantNumber, task, TaskData));
    }

    PictureViewer picture_;
    SlotsOf slotsOf_;
    VektTaskData TaskData;
    bool AllCorrect = false;
    VektAnswers Answers;
};

} // namespace practice
