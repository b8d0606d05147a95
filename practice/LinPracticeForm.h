#pragma once
#include "practice/LinAnswerFields.h"
#include "practice/LinAnswers.h"
#include "practice/LinFormFrame.h"
#include "practice/LinPracticeStatement.h"
#include "practice/LinTabCheck.h"
#include "engine/TaskData.h"
#include "ui/Ui.h"
#include "sharedwindows/VariantRequest.h"
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

// What the linear algebra training and test windows do alike. The window (Self, derived
// from this) owns the controls, named alike in both, and its own FormActivate and
// Button2Click, which differ in what they reset and read; the steps both take are here.
template <class Self>
class LinPracticeForm : public ui::Form {
public:
    // Written by the settings window before it shows the window.
    std::int32_t Faculty = 0;
    std::int32_t VariantNumber = 0;
    VariantRequest Request; // not read here

    void PageControl1Change()
    {
        W().Label86.SetCaption("");
        BuildStatement(tabChange_);
    }

    void Button1Click() { Close(); }

    // The answer field EditN (the training window's Edit98, a display, is none).
    ui::Edit& EditNo(int number) const { return *edits_.at(number); }

protected:
    // tabChange: how a tab change writes the statement.
    LinPracticeForm(std::string_view name, const LinStatementProducer& tabChange)
        : ui::Form(name), tabChange_(tabChange)
    {
    }

    // The frame as both windows lay it out, under the window's caption.
    void LayOutFrame(const std::string& caption)
    {
        Self& w = W();
        LayOutLinFrame({w, w.Panel48, w.Panel49, w.Panel50, w.Label79, w.Label84, w.Label85, w.Edit177,
                        w.PageControl1,
                        {&w.TabSheet1, &w.TabSheet2, &w.TabSheet3, &w.TabSheet4, &w.TabSheet5, &w.TabSheet6,
                         &w.TabSheet7, &w.TabSheet8, &w.TabSheet9},
                        {&w.StatementPanel1, &w.StatementPanel2, &w.StatementPanel3, &w.StatementPanel4,
                         &w.StatementPanel5, &w.StatementPanel6, &w.StatementPanel7, &w.StatementPanel8,
                         &w.StatementPanel9},
                        {&w.RichEdit1, &w.RichEdit2, &w.RichEdit3, &w.RichEdit4, &w.RichEdit5, &w.RichEdit6,
                         &w.RichEdit7, &w.RichEdit8, &w.RichEdit9},
                        {&w.AnswerPanel1, &w.AnswerPanel2, &w.AnswerPanel3, &w.AnswerPanel4, &w.AnswerPanel5,
                         &w.AnswerPanel6, &w.AnswerPanel7, &w.AnswerPanel8, &w.AnswerPanel9},
                        w.Panel51, w.Panel52, w.Panel53, w.Panel54, w.Label86, w.Button1, w.Button2},
                       caption);
    }

    // Makes the fields the answer fields, each under the number of its name.
    void SetAnswerFields(std::initializer_list<ui::Edit*> fields)
    {
        for (ui::Edit* edit : fields)
            edits_[std::stoi(edit->Name().substr(4))] = edit;
    }

    // Binds the handlers; the window calls it once its controls exist.
    void BindHandlers()
    {
        Self& w = W();
        OnActivate = [this] { W().FormActivate(); };
        w.PageControl1.OnChange = [this] { PageControl1Change(); };
        w.Button1.OnClick = [this] { Button1Click(); };
        w.Button2.OnClick = [this] { W().Button2Click(); };
    }

    // The verdict goes and every answer field is emptied and uncoloured.
    void ClearEntries()
    {
        W().Label86.SetCaption("");
        for (auto& [number, edit] : edits_) {
            edit->SetText("");
            edit->SetColor(ui::clWindow);
        }
    }

    // The lowest ticked task's tab comes up with its statement, every other statement emptied.
    void StartAtLowestTab(const LinStatementProducer& producer)
    {
        Self& w = W();
        PickLowestVisibleTab(w.PageControl1);
        for (ui::RichEdit* rich : RichEdits())
            rich->Lines.Clear();
        BuildStatement(producer);
    }

    // Colours the judged fields and shows the verdict.
    void ShowMarks(const std::vector<LinMark>& marks)
    {
        ColourLinMarks(marks, [this](int edit) -> ui::Edit& { return EditNo(edit); });
        AllCorrect = AllRight(marks);
        ShowLinVerdict(W().Label86, AllCorrect);
    }

    LinTaskData TaskData{};
    bool AllCorrect = false;
    LinAnswers Answers{};
    std::map<int, ui::Edit*> edits_;

private:
    Self& W() { return static_cast<Self&>(*this); }

    std::vector<ui::RichEdit*> RichEdits()
    {
        Self& w = W();
        return {&w.RichEdit1, &w.RichEdit2, &w.RichEdit3, &w.RichEdit4, &w.RichEdit5,
                &w.RichEdit6, &w.RichEdit7, &w.RichEdit8, &w.RichEdit9};
    }

    void BuildStatement(const LinStatementProducer& producer)
    {
        const int task = ActiveLinTask(W().PageControl1);
        if (task == 0)
            return;
        ShowLinStatement(*RichEdits()[static_cast<std::size_t>(task - 1)],
                         LinPracticeStatement(task, VariantNumber, Faculty, producer, TaskData));
    }

    LinStatementProducer tabChange_;
};

} // namespace practice
