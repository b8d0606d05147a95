#include "ui/Edit.h"
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <cmath>

namespace ui {

// Refuses an edit that would make the text longer than the limit, but keeps a longer
// text that the program set (typing may still shorten it).
class Edit::LengthLimit : public QValidator {
public:
    LengthLimit(Edit& edit, QObject* parent) : QValidator(parent), edit_(edit) {}
    State validate(QString& input, int&) const override
    {
        const int length = static_cast<int>(input.size());
        if (edit_.maxLength_ > 0 && length > edit_.maxLength_ && length > edit_.acceptedLength_)
            return Invalid;
        return Acceptable;
    }

private:
    Edit& edit_;
};

// A line edit that tells where its text stands, as its painting places it.
class Edit::Line : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    int TextRoom() const
    {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
        const QMargins margins = textMargins();
        // The line edit keeps kHorizontalMargin clear on either side of the text and
        // scrolls once the text and the cursor's pixel after it pass the rest.
        constexpr int kHorizontalMargin = 2;
        return contents.width() - margins.left() - margins.right() - 2 * kHorizontalMargin - 1;
    }
};

namespace {
QLineEdit* AsLine(QWidget* widget) { return static_cast<QLineEdit*>(widget); }
} // namespace

Edit::Edit(Container& parent, std::string_view name) : Control(new Line(parent.Host()), name)
{
    QLineEdit* line = AsLine(Widget());
    line->setValidator(new LengthLimit(*this, line));
    QObject::connect(line, &QLineEdit::textChanged, line, [this](const QString& text) {
        acceptedLength_ = static_cast<int>(text.size());
        Fire(OnChange);
    });
}

std::string Edit::Text() const { return FromQ(AsLine(Widget())->text()); }

void Edit::SetText(const std::string& text)
{
    const QString value = ToQ(text);
    QLineEdit* line = AsLine(Widget());
    if (line->text() == value)
        return;
    acceptedLength_ = static_cast<int>(value.size());
    detail::ThroughQt([&] { line->setText(value); });
}

int Edit::TextRoom() const { return static_cast<const Line*>(Widget())->TextRoom(); }

int Edit::TextWidth(const std::string& text) const
{
    return static_cast<int>(std::lround(QFontMetricsF(Widget()->font()).horizontalAdvance(ToQ(text))));
}

void Edit::NarrowTextMargins() { AsLine(Widget())->setTextMargins(-1, 0, -1, 0); }

void Edit::SetPasswordChar(char mask) { AsLine(Widget())->setEchoMode(mask ? QLineEdit::Password : QLineEdit::Normal); }

void Edit::SetColor(Color color)
{
    color_ = color;
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    Widget()->setPalette(palette);
}

bool Edit::ReadOnly() const { return AsLine(Widget())->isReadOnly(); }
void Edit::SetReadOnly(bool readOnly) { AsLine(Widget())->setReadOnly(readOnly); }

} // namespace ui
