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

} // namespace ui
