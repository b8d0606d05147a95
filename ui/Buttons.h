#pragma once
#include "ui/Control.h"
#include "ui/Handler.h"

namespace ui {

// A push button. Enter or Space presses it when it has the focus; Esc never does.
class Button : public Control {
public:
    Button(Container& parent, std::string_view name);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // The default button of its form: Enter pressed in a control that has no use for
    // it (an edit, a check box) presses it, if it is visible and enabled. Drawn as such.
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
