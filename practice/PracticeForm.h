#pragma once
#include "engine/Rng.h"
#include "practice/AnswerFields.h"
#include "practice/PracticeTabs.h"
#include "practice/PracticeTopics.h"
#include "practice/WindowKind.h"
#include "sharedwindows/VariantRequest.h"
#include "statements/StatementKinds.h"
#include "ui/Ui.h"
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace practice {

// What the six training and test windows do alike. The window (Self, derived from this)
// owns the controls, named alike in every window: PageControl1 with TabSheet1, RichEdit1
// and on for its tasks, Button1 "Выход", Button2 "Проверка" and the picture buttons
// Button3 to Button5 that its Topic has. It states
//   static constexpr WindowKind kKind;                    training or test
//   AnswerFields Fields(int task, Topic::Answers& answers) the fields a tab's check reads
// and may hide these steps with its own:
//   void ResetEntryAids()                     after an activation has cleared the fields
//   void PrepareCheck(int task)               before a check reads the fields
//   Marks MarksOf(int task, const AnswerFields&) the colours of a check
// Topic (PracticeTopics.h) states what differs between the topics.
template <class Self, class Topic>
class PracticeForm : public ui::Form {
public:
    using Practice = Topic;

    // Handed over whole by the settings window before each show.
    VariantRequest Request;

    // Every answer field of the window, each once.
    const std::vector<ui::Edit*>& AnswerEdits() const { return answerFields_; }

    // Takes the settings window's request whole before a show: the designation, and only
    // the ticked tasks' tabs to choose from.
    void Receive(const VariantRequest& request)
    {
        Request = request;
        Topic::DesignationField(W()).SetText(request.designation);
        const practice::Sheets sheets = Sheets();
        for (std::size_t i = 0; i < sheets.size(); ++i)
            sheets[i]->SetTabVisible(request.TaskSelected(static_cast<int>(i) + 1));
        Topic::WriteHeader(W());
    }

    // Every activation but the return from the picture window starts afresh: entries,
    // colours and the verdict go, and only the lowest ticked task's statement is written.
    // The return from the picture window keeps the tab, every entry, colour and the verdict.
    void FormActivate()
    {
        if (picture_.Showing())
            return;
        verdict_->SetCaption("");
        ClearAnswerFields(answerFields_);
        W().ResetEntryAids();
        for (ui::RichEdit* statement : Statements())
            statement->Lines.Clear();
        ActivateLowestSelectedTab(W().PageControl1, Sheets(), Request.tasks);
        WriteActiveStatement(statements::Occasion::Activation);
    }

    void PageControl1Change()
    {
        if constexpr (Topic::kTabChange != TabChange::KeepsAll)
            verdict_->SetCaption("");
        if constexpr (Topic::kTabChange == TabChange::ClearsEntries)
            ClearAnswerFields(answerFields_);
        WriteActiveStatement(statements::Occasion::TabChange);
    }

    void Button1Click() { Close(); }

    // "Проверка": judges the active tab's entries. A text that does not convert ends it
    // with the platform's error before anything is judged.
    void Button2Click()
    {
        AllCorrect = true;
        const int task = ActiveTask(W().PageControl1, Sheets());
        if (task == 0)
            return;
        AllCorrect = ShowMarks(CheckTab(task), *verdict_);
    }

    void Button3Click() { picture_.Show(Topic::kPictures[3]); }
    void Button4Click() { picture_.Show(Topic::kPictures[4]); }
    void Button5Click() { picture_.Show(Topic::kPictures[5]); }

protected:
    explicit PracticeForm(std::string_view name) : ui::Form(name) {}

    // Binds the handlers and takes the answer fields of every tab; the window calls it
    // once its controls exist. verdict: the label that shows "Правильно" or "Неправильно".
    void BindHandlers(ui::Label& verdict)
    {
        verdict_ = &verdict;
        Self& w = W();
        for (int task = 1; task <= Topic::kTasks; ++task)
            for (const AnswerField& field : w.Fields(task, Answers))
                if (std::find(answerFields_.begin(), answerFields_.end(), field.edit) == answerFields_.end())
                    answerFields_.push_back(field.edit);
        OnActivate = [this] { FormActivate(); };
        w.PageControl1.OnChange = [this] { PageControl1Change(); };
        w.Button1.OnClick = [this] { Button1Click(); };
        w.Button2.OnClick = [this] { Button2Click(); };
        if constexpr (Topic::kPictures[3] != nullptr)
            w.Button3.OnClick = [this] { Button3Click(); };
        if constexpr (Topic::kPictures[4] != nullptr)
            w.Button4.OnClick = [this] { Button4Click(); };
        if constexpr (Topic::kPictures[5] != nullptr)
            w.Button5.OnClick = [this] { Button5Click(); };
    }

    // Seeds with the VariantNumber, reads the tab's entries, runs the checkers of tasks 1
    // to task on them and on the decimals typed into the float fields, and gives each
    // field its mark.
    Marks CheckTab(int task)
    {
        Self& w = W();
        rnd::srand(std::bit_cast<std::uint32_t>(Request.variantNumber));
        w.PrepareCheck(task);
        const AnswerFields fields = w.Fields(task, Answers);
        const verdict::TypedFloats typed = ReadEntries(fields);
        Topic::Check(Request, task, Self::kKind, Answers, typed);
        return w.MarksOf(task, fields);
    }

    void ResetEntryAids() {}
    void PrepareCheck(int) {}
    Marks MarksOf(int, const AnswerFields& fields) { return practice::MarksOf(fields); }

    typename Topic::TaskData TaskData{};
    bool AllCorrect = false;
    typename Topic::Answers Answers{};

private:
    Self& W() { return static_cast<Self&>(*this); }

    practice::Sheets Sheets()
    {
        Self& w = W();
        practice::Sheets sheets{&w.TabSheet1, &w.TabSheet2, &w.TabSheet3, &w.TabSheet4, &w.TabSheet5};
        if constexpr (Topic::kTasks >= 7)
            sheets.insert(sheets.end(), {&w.TabSheet6, &w.TabSheet7});
        if constexpr (Topic::kTasks >= 9)
            sheets.insert(sheets.end(), {&w.TabSheet8, &w.TabSheet9});
        return sheets;
    }

    std::vector<ui::RichEdit*> Statements()
    {
        Self& w = W();
        std::vector<ui::RichEdit*> statements{&w.RichEdit1, &w.RichEdit2, &w.RichEdit3, &w.RichEdit4, &w.RichEdit5};
        if constexpr (Topic::kTasks >= 7)
            statements.insert(statements.end(), {&w.RichEdit6, &w.RichEdit7});
        if constexpr (Topic::kTasks >= 9)
            statements.insert(statements.end(), {&w.RichEdit8, &w.RichEdit9});
        return statements;
    }

    void WriteActiveStatement(statements::Occasion occasion)
    {
        const int task = ActiveTask(W().PageControl1, Sheets());
        if (task == 0)
            return;
        WriteStatement(*Statements()[static_cast<std::size_t>(task - 1)],
                       Topic::Statement(Request, task, occasion, Self::kKind, TaskData));
    }

    PictureViewer picture_;
    ui::Label* verdict_ = nullptr;
    std::vector<ui::Edit*> answerFields_;
};

} // namespace practice
