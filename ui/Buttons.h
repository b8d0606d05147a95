#pragma once
#include "Control.h"
#include "Handler.h"

namespace ui {

// A push button. Never a default or cancel button: Enter and Esc do not press it.
class Button : public Control {
public:
    Button(Container& parent, std::string_view name);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // Presses the button by program: runs OnClick.
    void Click();

    Handler OnClick;
};

// A check box. OnClick runs after its state changed, by a click or by program.
class CheckBox : public Control {
public:
    CheckBox(Container& parent, std::string_view name);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Checked() const;
    void SetChecked(bool checked);

    Handler OnClick;
};

// A radio button; the radio buttons of one container exclude each other. OnClick runs
// when it becomes checked, by a click or by program.
class RadioButton : public Control {
public:
    RadioButton(Container& parent, std::string_view name);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Checked() const;
    void SetChecked(bool checked);

    Handler OnClick;
};

} // namespace ui
