/*
 * Label drives a QLabel as plain text. While autoSize_ is on (the default), it resizes the widget
 * to its size hint after each caption or font change.
 */
#include "ui/Label.h"
#include <QLabel>

namespace ui {

namespace {
QLabel* AsLabel(QWidget* widget) { return static_cast<QLabel*>(widget); }
} // namespace

Label::Label(Container& parent, std::string_view name) : Control(new QLabel(parent.Host()), name)
{
    // Plain text, so a caption holding "<b>" is shown as typed.
    AsLabel(Widget())->setTextFormat(Qt::PlainText);
}

std::string Label::Caption() const { return FromQ(AsLabel(Widget())->text()); }

void Label::SetCaption(const std::string& caption)
{
    AsLabel(Widget())->setText(ToQ(caption));
    if (autoSize_)
        Widget()->resize(Widget()->sizeHint());
}

void Label::FontChanged()
{
    if (autoSize_)
        Widget()->resize(Widget()->sizeHint());
}

// Takes effect at the next caption or font change; the widget is not resized now.
void Label::SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

void Label::SetCentered(bool centered)
{
    // Left-aligned text is still centred vertically.
    AsLabel(Widget())->setAlignment(centered ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
}


void Label::SetWordWrap(bool wrap) { AsLabel(Widget())->setWordWrap(wrap); }

int Label::PreferredWidth() const { return Widget()->sizeHint().width(); }

int Label::PreferredHeight() const { return Widget()->sizeHint().height(); }

} // namespace ui
