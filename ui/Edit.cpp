#include "ui/Edit.h"
#include <QLineEdit>
#include <QValidator>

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

namespace {
QLineEdit* AsLine(QWidget* widget) { return static_cast<QLineEdit*>(widget); }
} // namespace

Edit::Edit(Container& parent, std::string_view name) : Control(new QLineEdit(parent.Host()), name)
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
