#pragma once
#include "ui/MessageBox.h"
#include <deque>
#include <functional>
#include <source_location>
#include <string>
#include <vector>

class QDialog;

namespace ui {

class Form;

// What the layer put in front of the user while a Script was active.
struct Shown {
    enum class Kind { Form, MessageBox, Dialog, SaveDialog };
    Kind kind = Kind::Form;
    std::string caption;  // window title
    std::string text;     // message box: its text; save dialog: the proposed file name
    std::string filter;   // save dialog: its filter
    MessageIcon icon = MessageIcon::None;
    const Form* form = nullptr;
};

// The test seam. While a Script lives, nothing waits for a user: modal forms, modal
// dialogs and save dialogs take the next answer queued here (in the order they open),
// message boxes are only recorded, and everything shown is logged. An answer runs
// synchronously inside the modal show, so a test is free of timers and races.
class Script {
public:
    Script();
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // The next modal window must be `form`: OnShow and OnActivate have run, `act` runs
    // while it is up (it may click, type and open further modal windows), and the form
    // is closed afterwards if `act` left it open.
    void AnswerModal(Form& form, std::function<void()> act = {},
                     std::source_location queuedAt = std::source_location::current());
    // The next modal dialog (print preview and the like): `act` runs while it is up,
    // then it is closed if still open.
    void AnswerDialog(std::function<void(QDialog&)> act = {},
                      std::source_location queuedAt = std::source_location::current());
    // The next save dialog: the user chooses `fileName`, or cancels.
    void AnswerSave(std::string fileName, std::source_location queuedAt = std::source_location::current());
    void CancelSave(std::source_location queuedAt = std::source_location::current());

    const std::vector<Shown>& Log() const { return log_; }
    std::vector<Shown> MessageBoxes() const;
    // Windows without a fitting answer (they were closed at once) and answers left over.
    std::vector<std::string> Problems() const;
    // The problems so far, forgotten here: for a test that expects some.
    std::vector<std::string> TakeProblems();

    // Whatever Problems() still reports when a Script ends goes to this handler, so a
    // test whose queued answers were never taken fails without checking by hand. The
    // test program installs it; without one, the problems are dropped.
    using ProblemsHandler = std::function<void(const std::vector<std::string>&)>;
    static void SetLeftoverProblemsHandler(ProblemsHandler handler);

    // Used by the layer.
    struct Answer {
        Shown::Kind kind;
        const Form* form = nullptr;
        std::function<void()> act;
        std::function<void(QDialog&)> dialogAct;
        std::string fileName;
        bool cancel = false;
        // Names an unused answer; taken when it is queued, as the form may be gone by the end.
        std::string formName;
        std::source_location queuedAt;
    };
    static Script* Active();
    void Record(Shown shown);
    // The next answer if it is of this kind (and for this form); otherwise a problem is noted.
    bool Take(Shown::Kind kind, const Form* form, const std::string& what, Answer& answer);

private:
    std::deque<Answer> answers_;
    std::vector<Shown> log_;
    std::vector<std::string> problems_;
    Script* previous_;
};

} // namespace ui
