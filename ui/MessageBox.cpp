#include "MessageBox.h"
#include "Script.h"
#include "WindowStack.h"
#include <QApplication>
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
    if (detail::Terminated())
        return;
    QMessageBox box(ToQt(icon), QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // Not put into the window record: closing a message box activates no form.
    detail::ModalScope modal;
    box.exec();
}

} // namespace ui
