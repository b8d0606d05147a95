#include "ui/Script.h"
#include "ui/Form.h"

namespace ui {

namespace {
Script* g_active = nullptr;

const char* KindName(Shown::Kind kind)
{
    switch (kind) {
    case Shown::Kind::Form: return "modal form";
    case Shown::Kind::MessageBox: return "message box";
    case Shown::Kind::Dialog: return "modal dialog";
    case Shown::Kind::SaveDialog: return "save dialog";
    }
    return "window";
}
} // namespace

Script::Script() : previous_(g_active) { g_active = this; }
Script::~Script() { g_active = previous_; }

Script* Script::Active() { return g_active; }

void Script::AnswerModal(Form& form, std::function<void()> act)
{
    answers_.push_back({Shown::Kind::Form, &form, std::move(act), {}, {}, false});
}

void Script::AnswerDialog(std::function<void(QDialog&)> act)
{
    answers_.push_back({Shown::Kind::Dialog, nullptr, {}, std::move(act), {}, false});
}

void Script::AnswerSave(std::string fileName)
{
    answers_.push_back({Shown::Kind::SaveDialog, nullptr, {}, {}, std::move(fileName), false});
}

void Script::CancelSave() { answers_.push_back({Shown::Kind::SaveDialog, nullptr, {}, {}, {}, true}); }

std::vector<Shown> Script::MessageBoxes() const
{
    std::vector<Shown> boxes;
    for (const Shown& shown : log_)
        if (shown.kind == Shown::Kind::MessageBox)
            boxes.push_back(shown);
    return boxes;
}

std::vector<std::string> Script::Problems() const
{
    std::vector<std::string> all = problems_;
    for (const Answer& answer : answers_)
        all.push_back(std::string("unused answer for a ") + KindName(answer.kind)
                      + (answer.form ? " '" + answer.form->Name() + "'" : std::string()));
    return all;
}

void Script::Record(Shown shown) { log_.push_back(std::move(shown)); }

bool Script::Take(Shown::Kind kind, const Form* form, const std::string& what, Answer& answer)
{
    if (answers_.empty() || answers_.front().kind != kind || (form && answers_.front().form != form)) {
        problems_.push_back(std::string("no answer for the ") + KindName(kind) + " '" + what + "'");
        return false;
    }
    answer = std::move(answers_.front());
    answers_.pop_front();
    return true;
}

} // namespace ui
