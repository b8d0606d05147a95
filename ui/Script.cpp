/*
 * Keeps a chain of Scripts through a global pointer: each new Script becomes the active one and
 * remembers the one before it, and its destructor restores that one, so Scripts nest and the
 * innermost answers. The layer calls Take for each window it opens; Take consumes queued answers
 * from the front, in the order they were queued. A window without a matching answer becomes a
 * problem text. Answers never taken are turned into problem text by Problems, and reported to the
 * installed handler when the Script ends.
 */
#include "ui/Script.h"
#include "ui/Form.h"
#include <string_view>

namespace ui {

namespace {
Script* g_active = nullptr;
// Shared by every Script; while it is empty, leftover problems are dropped.
Script::ProblemsHandler g_leftoverProblems;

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

// Keeps what follows the last '/'. With no '/', find_last_of gives npos, and npos + 1 wraps to 0,
// so the whole name is kept. For example, "tests/form_test.cpp" gives "form_test.cpp".
std::string FileName(const std::source_location& where)
{
    const std::string_view path = where.file_name();
    return std::string(path.substr(path.find_last_of('/') + 1));
}
} // namespace

Script::Script() : previous_(g_active) { g_active = this; }
Script::~Script()
{
    // The outer Script is active again before the handler runs.
    g_active = previous_;
    if (!g_leftoverProblems)
        return;
    std::vector<std::string> leftover = Problems();
    if (!leftover.empty())
        g_leftoverProblems(leftover);
}

void Script::SetLeftoverProblemsHandler(ProblemsHandler handler) { g_leftoverProblems = std::move(handler); }

Script* Script::Active() { return g_active; }

void Script::AnswerModal(Form& form, std::function<void()> act, std::source_location queuedAt)
{
    answers_.push_back({Shown::Kind::Form, &form, std::move(act), {}, {}, false, form.Name(), queuedAt});
}

void Script::AnswerDialog(std::function<void(QDialog&)> act, std::source_location queuedAt)
{
    answers_.push_back({Shown::Kind::Dialog, nullptr, {}, std::move(act), {}, false, {}, queuedAt});
}

void Script::AnswerSave(std::string fileName, std::source_location queuedAt)
{
    answers_.push_back({Shown::Kind::SaveDialog, nullptr, {}, {}, std::move(fileName), false, {}, queuedAt});
}

void Script::CancelSave(std::source_location queuedAt)
{
    answers_.push_back({Shown::Kind::SaveDialog, nullptr, {}, {}, {}, true, {}, queuedAt});
}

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
    // Recorded problems come first, then one line for each unused answer, in queue order. For
    // example: "unused answer for a modal form 'Main', queued at form_test.cpp:42".
    std::vector<std::string> all = problems_;
    for (const Answer& answer : answers_)
        all.push_back(std::string("unused answer for a ") + KindName(answer.kind)
                      + (answer.form ? " '" + answer.formName + "'" : std::string()) + ", queued at "
                      + FileName(answer.queuedAt) + ":" + std::to_string(answer.queuedAt.line()));
    return all;
}

std::vector<std::string> Script::TakeProblems()
{
    std::vector<std::string> all = Problems();
    // Clearing the answers as well means this Script's destructor has nothing left to report.
    problems_.clear();
    answers_.clear();
    return all;
}

void Script::Record(Shown shown) { log_.push_back(std::move(shown)); }

bool Script::Take(Shown::Kind kind, const Form* form, const std::string& what, Answer& answer)
{
    // Only the front answer is tried. If it has the wrong kind, or is for a different form when a
    // form is given, it stays queued for a later window. A null form accepts any answer of the
    // right kind.
    if (answers_.empty() || answers_.front().kind != kind || (form && answers_.front().form != form)) {
        problems_.push_back(std::string("no answer for the ") + KindName(kind) + " '" + what + "'");
        return false;
    }
    answer = std::move(answers_.front());
    answers_.pop_front();
    return true;
}

} // namespace ui
