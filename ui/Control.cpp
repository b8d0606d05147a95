/*
 * Implements the base control, which names its widget after the design name and forwards geometry,
 * visibility, enabled state, hint and font to that widget. The widget is destroyed together with
 * the control. Text colour goes through the palette's enabled groups only. Focus and tab order go
 * through FocusChain, which a derived control may override to expose several widgets in order.
 */
#include "ui/Control.h"
#include <QColor>
#include <QPalette>

namespace ui {

// Color's 0xRRGGBB layout matches QRgb; fromRgb treats the zero alpha byte as opaque.
QColor ToQColor(Color color) { return QColor::fromRgb(color.rgb); }

Control::Control(QWidget* widget, std::string_view name) : widget_(widget)
{
    widget_->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// widget_ is a QPointer, so a widget Qt has already deleted reads as null here and the delete does
// nothing.
Control::~Control() { delete widget_.data(); }

std::string Control::Name() const { return FromQ(widget_->objectName()); }

void Control::SetBounds(int left, int top, int width, int height) { widget_->setGeometry(left, top, width, height); }

int Control::Left() const { return widget_->x(); }

void Control::SetFocus()
{
    const std::vector<QWidget*> chain = FocusChain();
    if (!chain.empty())
        chain.front()->setFocus();
}

void SetTabOrder(const std::vector<const Control*>& controls)
{
    std::vector<QWidget*> chain;
    for (const Control* control : controls)
        for (QWidget* widget : control->FocusChain())
            chain.push_back(widget);
    // The chains are flattened in order and each neighbouring pair is linked: controls A and B(b1,
    // b2) give A→b1, b1→b2. Fewer than two widgets links nothing.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void Control::SetVisible(bool visible)
{
    // The flag is kept apart because the widget reports itself hidden whenever its form is hidden.
    visible_ = visible;
    widget_->setVisible(visible);
}

bool Control::Enabled() const { return widget_->isEnabled(); }
void Control::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

std::string Control::Hint() const { return FromQ(widget_->toolTip()); }
void Control::SetHint(const std::string& hint) { widget_->setToolTip(ToQ(hint)); }

void Control::SetFont(const ui::Font& font)
{
    font_ = font;
    widget_->setFont(ToQFont(font));
    // The colour travels inside the font, so applying it here keeps Font().color and the palette
    // in step; FontChanged runs only after both are applied.
    SetFontColor(font.color);
    FontChanged();
}

void Control::SetFontColor(Color color)
{
    font_.color = color;
    // Starting from the widget's current palette keeps its other roles, such as an edit's Base
    // background.
    QPalette palette = widget_->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        SetEnabledColor(palette, role, color);
    widget_->setPalette(palette);
}

void SetEnabledColor(QPalette& palette, QPalette::ColorRole role, Color color)
{
    // The disabled group keeps the style's greyed colour, so a disabled control looks disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, ToQColor(color));
}

} // namespace ui
