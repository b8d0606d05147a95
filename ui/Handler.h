#pragma once
#include <exception>
#include <functional>

namespace ui {

// An event handler: forms bind them as lambdas calling their member functions,
// for example  Button1.OnClick = [this] { Button1Click(); };
using Handler = std::function<void()>;

// Runs a handler the way the application object does. Raised from the event loop
// (a user's action), an exception is caught here and its message shown in a message
// box with the application's title; the program goes on. Raised inside another
// handler (a property set by program that fires an event), it travels on to that
// handler's caller, so the outer handler stops where it is.
void Fire(const Handler& handler);

// The application object's exception box.
void ShowException(const std::exception& error);

namespace detail {

// Marks a call of ours into Qt that may run handlers through Qt's signals while it lasts.
class QtCallScope {
public:
    QtCallScope();
    ~QtCallScope();
    QtCallScope(const QtCallScope&) = delete;
    QtCallScope& operator=(const QtCallScope&) = delete;

private:
    int saved_;
};

// Raises, once, the exception that a handler run inside a call into Qt kept.
void RaiseKept();

// Every call into Qt that may run a handler through a signal goes through here (setting
// a check box, a radio group's index, an edit's text). Qt's frames lie between the
// handler and the caller, and Qt does not let an exception pass them: the handler keeps
// its exception, no other handler runs until Qt returns, and the exception is raised
// here, so the handler that made the call stops where it is.
template <class Call>
void ThroughQt(Call&& call)
{
    {
        QtCallScope scope;
        call();
    }
    RaiseKept();
}

} // namespace detail

} // namespace ui
