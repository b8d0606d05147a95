#include "ui/MessageBox.h"
#include "ui/Application.h"
#include "ui/Script.h"
#include "ui/WindowStack.h"
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>

namespace ui {

namespace {
QMessageBox::Icon ToQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void MessageBox(const std::string& text, const std::string& caption, MessageIcon icon)
{
    if (Script* script = Script::Active()) {
        script->Record({Shown::Kind::MessageBox, caption, text, {}, icon, nullptr});
        return;
    }
    // No window once the program is ending or its application object has gone.
    if (detail::Terminated() || Application::Current() == nullptr || QCoreApplication::closingDown())
        return;
    const std::unique_ptr<QMessageBox> box = detail::MakeMessageBox(text, caption, icon, QApplication::activeWindow());
    // Not put into the window record: closing a message box activates no form.
    detail::ModalScope modal;
    box->exec();
}

namespace detail {

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                                            QWidget* parent)
{
    // Qt wraps at blanks only and widens the box up to the screen's width for a word it
    // cannot break; a long word broken beforehand keeps the box at its usual width,
    // about 400 to 500 pixels, whatever Qt's line breaking makes of the characters.
    constexpr int LongestWordWidth = 300;
    auto box = std::make_unique<QMessageBox>(ToQt(icon), QString::fromStdString(caption), QString(),
                                             QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText); // a typed "<b>" is shown as typed
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics(label != nullptr ? label->font() : box->font());
    box->setText(WrapLongWords(QString::fromStdString(text), metrics, LongestWordWidth));
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

QString WrapLongWords(const QString& text, const QFontMetrics& metrics, int width)
{
    QString result;
    QString word;
    for (const QChar c : text) {
        if (c.isSpace()) {
            result += word;
            result += c;
            word.clear();
            continue;
        }
        // Never between the halves of a surrogate pair or before a combining mark.
        const bool canBreakBefore = !word.isEmpty() && !c.isLowSurrogate() && !c.isMark();
        if (canBreakBefore && metrics.horizontalAdvance(word + c) > width) {
            result += word;
            result += QChar('\n');
            word.clear();
        }
        word += c;
    }
    return result + word;
}

} // namespace detail

} // namespace ui
