#include "ui/ModalDialog.h"
#include "ui/Control.h"
#include "ui/Handler.h"
#include "ui/Script.h"
#include "ui/WindowStack.h"
#include <QDialog>
#include <QEventLoop>

namespace ui {

namespace {
struct DialogEntry : detail::Stacked {};
} // namespace

int RunModalDialog(QDialog& dialog)
{
    if (detail::Terminated())
        return QDialog::Rejected;
    DialogEntry entry;
    detail::PutOnTop(&entry);
    int result = QDialog::Rejected;
    {
        detail::ModalScope modal;
        dialog.setWindowModality(Qt::ApplicationModal);
        if (Script* script = Script::Active()) {
            script->Record({Shown::Kind::Dialog, FromQ(dialog.windowTitle()), {}, {}, MessageIcon::None, nullptr});
            dialog.setResult(QDialog::Rejected);
            dialog.show();
            Script::Answer answer;
            if (script->Take(Shown::Kind::Dialog, nullptr, FromQ(dialog.windowTitle()), answer) && answer.dialogAct)
                answer.dialogAct(dialog); // the user at the dialog, not a handler
            if (dialog.isVisible())
                dialog.reject();
            result = dialog.result();
        } else {
            // Ending the program closes the dialog too.
            QEventLoop loop;
            QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
            // Not open(): it would make the dialog window-modal, leaving the other forms usable.
            dialog.setResult(QDialog::Rejected);
            dialog.show();
            detail::RunLoop(loop);
            if (dialog.isVisible())
                dialog.reject();
            result = dialog.result();
        }
    }
    detail::Remove(&entry);
    return result;
}

} // namespace ui
