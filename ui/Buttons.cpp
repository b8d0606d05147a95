/*
 * Wraps Qt push buttons, check boxes and radio buttons as controls whose Qt signals run their
 * OnClick handler through Fire. Each constructor creates its widget as a child of the container's
 * host, passes it to Control, and connects a signal with the widget as context, so the connection
 * ends when the widget is destroyed. Captions and checked state are read and written on the widget
 * itself.
 */
#include "ui/Buttons.h"
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

namespace {

// The static_cast holds only because every widget passed in is one of the three button types
// created by this file's constructors.
QAbstractButton* AsButton(QWidget* widget) { return static_cast<QAbstractButton*>(widget); }

// Enter presses the focused button, as Space does. Qt leaves that to dialogs and their
// default buttons; our forms are plain windows.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Auto-repeat is ignored, so holding Enter down presses the button once.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
            click();
            return;
        }
        // Every other key, Space included, keeps Qt's own handling.
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

Button::Button(Container& parent, std::string_view name) : Control(new PushButton(parent.Host()), name)
{
    auto* button = static_cast<QPushButton*>(Widget());
    // With both flags off, Qt never makes this a dialog default button; Enter is handled by
    // PushButton instead.
    button->setAutoDefault(false);
    button->setDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Fire(OnClick); });
}


std::string Button::Caption() const { return FromQ(AsButton(Widget())->text()); }
void Button::SetCaption(const std::string& caption) { AsButton(Widget())->setText(ToQ(caption)); }
// Runs OnClick directly without emitting clicked, so the widget's state is left as it is.
void Button::Click() { Fire(OnClick); }

CheckBox::CheckBox(Container& parent, std::string_view name) : Control(new QCheckBox(parent.Host()), name)
{
    // toggled is emitted only when the state actually changes, so setting the state the box
    // already has runs nothing.
    QObject::connect(AsButton(Widget()), &QAbstractButton::toggled, Widget(), [this](bool) { Fire(OnClick); });
}

std::string CheckBox::Caption() const { return FromQ(AsButton(Widget())->text()); }
void CheckBox::SetCaption(const std::string& caption) { AsButton(Widget())->setText(ToQ(caption)); }
bool CheckBox::Checked() const { return AsButton(Widget())->isChecked(); }
void CheckBox::SetChecked(bool checked)
{
    detail::ThroughQt([&] { AsButton(Widget())->setChecked(checked); });
}

RadioButton::RadioButton(Container& parent, std::string_view name) : Control(new QRadioButton(parent.Host()), name)
{
    // In an exclusive group the button losing its check also emits toggled(false); ignoring that
    // means one switch runs exactly one OnClick.
    QObject::connect(AsButton(Widget()), &QAbstractButton::toggled, Widget(), [this](bool checked) {
        if (checked)
            Fire(OnClick);
    });
}

std::string RadioButton::Caption() const { return FromQ(AsButton(Widget())->text()); }
void RadioButton::SetCaption(const std::string& caption) { AsButton(Widget())->setText(ToQ(caption)); }
bool RadioButton::Checked() const { return AsButton(Widget())->isChecked(); }

void RadioButton::SetChecked(bool checked)
{
    QAbstractButton* button = AsButton(Widget());
    if (checked || !button->autoExclusive()) {
        detail::ThroughQt([&] { button->setChecked(checked); });
        return;
    }
    // Qt refuses to uncheck an exclusive radio button directly.
    button->setAutoExclusive(false);
    button->setChecked(false);
    // Unchecking this way emits toggled(false), which the connected lambda ignores, and it can
    // leave the container with no radio button checked.
    button->setAutoExclusive(true);
}

} // namespace ui
