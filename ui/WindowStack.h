#pragma once
// The layer's own record of its windows. Not for forms: they use Form, RunModalDialog
// and the message box, which keep this record.
class QEventLoop;

namespace ui::detail {

// An own window that can be on top: a form or a modal dialog of the program.
class Stacked {
public:
    virtual void Activated() {}

protected:
    ~Stacked() = default;
};

// Brings a window to the top of the record; runs its activation when it was not there.
void PutOnTop(Stacked* window);
// Takes a window out of the record; when it was on top, the window under it is
// activated (not while the program ends).
void Remove(Stacked* window);
Stacked* Top();

// Handlers run while one of these lives count as run from the event loop: an
// exception in them is shown, not passed to the code that caused the event.
class OuterLevel {
public:
    OuterLevel();
    ~OuterLevel();
    OuterLevel(const OuterLevel&) = delete;
    OuterLevel& operator=(const OuterLevel&) = delete;

private:
    int savedHandlerDepth_;
};

// A modal window is up while one of these lives. Handlers run inside it count from the
// outermost level again, as in the program's own event loop.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    OuterLevel outer_;
};
int ModalDepth();

// Runs a nested event loop that ends at once when the program ends.
void RunLoop(QEventLoop& loop);
bool Terminated();
void SetTerminated(bool terminated);
// Ends every running loop: the main form was closed.
void Terminate();

int& HandlerDepth();

} // namespace ui::detail
