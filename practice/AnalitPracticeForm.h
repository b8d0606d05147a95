#pragma once
#include "practice/AnalitAnswers.h"
#include "practice/AnalitPracticeStatement.h"
#include "engine/Rng.h"
#include "statements/StatementKinds.h"
#include "engine/TaskData.h"
#include "ui/Ui.h"
#include "sharedwindows/VariantRequest.h"
#include "practice/VektAnalitWindow.h"
#include <cstdint>
#include <string_view>
#include <vector>

namespace practice {

// What the analytic geometry training and test windows do alike. The window (Self, derived
// from this) owns the controls, named alike in both, and tells which fields a tab's check
// reads and which label shows the verdict.
template <class Self>
class AnalitPracticeForm : public ui::Form {
public:
    // Written by the settings window before each show.
    std::int32_t Faculty = 0; // not read here
    std::int32_t VariantNumber = 0;
    VariantRequest Request;

    // Every show starts afresh: entries, colours and the verdict go, and only the lowest
    // selected task is written. The return from the picture window keeps the student's
    // work: the tab, every entry, every colour and the verdict.
    void FormActivate()
    {
        if (picture_.Showing())
            return;
        verdict_->SetCaption("");
        ClearAnswerFields(answerFields_);
        for (ui::RichEdit* statement : Statements())
            statement->Lines.Clear();
        ActivateLowestSelectedTab(W().PageControl1, Sheets(), Request.tasks);
        WriteActiveStatement(statements::Occasion::Activation);
    }

    // Entries, colours and the verdict stay when the student looks at another task.
    void PageControl1Change() { WriteActiveStatement(statements::Occasion::TabChange); }

    void Button2Click()
    {
        AllCorrect = true;
        rnd::srand(static_cast<std::uint32_t>(VariantNumber));
        const int task = ActiveTask(W().PageControl1, Sheets());
        if (task == 0)
            return;
        AllCorrect = JudgeEntries(
            slotsOf_(task, Answers), [this](int number) -> ui::Edit& { return W().AnswerEdit(number); },
            [&] { CheckAnalitTasks(task, Answers); }, *verdict_);
    }

    void Button1Click() { Close(); }
    void Button5Click() { picture_.Show("v_5.bmp"); }
    void Button3Click() { picture_.Show("v_3.bmp"); }
    void Button4Click() { picture_.Show("v_4.bmp"); }

protected:
    using SlotsOf = AnswerSlots (*)(int task, AnalitAnswers& answers);

    // slotsOf: the fields of the window that a tab's check reads.
    AnalitPracticeForm(std::string_view name, SlotsOf slotsOf) : ui::Form(name), slotsOf_(slotsOf) {}

    // Binds the handlers; the window calls it once its controls exist.
    void BindHandlers(ui::Label& verdict)
    {
        verdict_ = &verdict;
        Self& w = W();
        OnActivate = [this] { FormActivate(); };
        w.PageControl1.OnChange = [this] { PageControl1Change(); };
        w.Button1.OnClick = [this] { Button1Click(); };
        w.Button2.OnClick = [this] { Button2Click(); };
        w.Button3.OnClick = [this] { Button3Click(); };
        w.Button4.OnClick = [this] { Button4Click(); };
        w.Button5.OnClick = [this] { Button5Click(); };
    }

    std::vector<ui::Edit*> answerFields_;

private:
    Self& W() { return static_cast<Self&>(*this); }

    practice::Sheets Sheets()
    {
        Self& w = W();
        return {&w.TabSheet1, &w.TabSheet2, &w.TabSheet3, &w.TabSheet4, &w.TabSheet5, &w.TabSheet6, &w.TabSheet7};
    }

    std::vector<ui::RichEdit*> Statements()
    {
        Self& w = W();
        return {&w.RichEdit1, &w.RichEdit2, &w.RichEdit3, &w.RichEdit4, &w.RichEdit5, &w.RichEdit6, &w.RichEdit7};
    }

    void WriteActiveStatement(statements::Occasion occasion)
    {
        const int task = ActiveTask(W().PageControl1, Sheets());
        if (task == 0)
            return;
        WriteStatement(*Statements()[static_cast<std::size_t>(task - 1)],
                       AnalitPracticeStatement(VariantNumber, task, occasion, TaskData));
    }

    PictureViewer picture_;
    SlotsOf slotsOf_;
    ui::Label* verdict_ = nullptr;
    AnalitTaskData TaskData;
    bool AllCorrect = false;
    AnalitAnswers Answers;
};

} // namespace practice
