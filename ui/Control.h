#pragma once
#include "ui/Color.h"
#include "ui/Font.h"
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Anything controls can be placed on: a form, a panel, a group box, a tab sheet.
class Container {
public:
    QWidget* Host() const { return host_; }

protected:
    explicit Container(QWidget* host = nullptr) : host_(host) {}
    ~Container() = default;
    void SetHost(QWidget* host) { host_ = host; }

private:
    QWidget* host_;
};

// Base of every control. A control is a member of its form, named as in the design,
// constructed with its container and its name:  ui::Edit Edit1{Panel3, "Edit1"};
// It owns one Qt widget, created as a child of the container's host; destroying the
// control destroys the widget. Derived controls create their widget in their
// constructor, pass it here, and run their events through ui::Fire.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    std::string Name() const;

    // Position inside the container, in pixels.
    void SetBounds(int left, int top, int width, int height);
    int Left() const;

    // The control's own visibility flag, whether or not its form is showing.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    std::string Hint() const;
    void SetHint(const std::string& hint);
    const ui::Font& Font() const { return font_; }
    void SetFont(const ui::Font& font);
    // The text colour while enabled; a disabled control keeps the style's greyed text.
    void SetFontColor(Color color);

    // Gives the control the keyboard focus (its first item, where it has several).
    void SetFocus();

    QWidget* Widget() const { return widget_; }
    // What the Tab key passes through in this control, in order.
    virtual std::vector<QWidget*> FocusChain() const { return {widget_}; }

protected:
    Control(QWidget* widget, std::string_view name);
    virtual void FontChanged() {}

private:
    QPointer<QWidget> widget_;
    bool visible_ = true;
    ui::Font font_;
};

// The Tab key walks the controls in this order.
void SetTabOrder(const std::vector<const Control*>& controls);

// Conversions at the Qt boundary: every text of the layer is UTF-8.
inline QString ToQ(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQ(const QString& text) { return text.toStdString(); }
QColor ToQColor(Color color);
// Sets a text colour for the enabled states only; see SetFontColor.
void SetEnabledColor(QPalette& palette, QPalette::ColorRole role, Color color);

} // namespace ui
