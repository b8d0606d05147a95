#include "ui/SaveDialog.h"
#include "ui/Control.h"
#include "ui/ListWithoutOpening.h"
#include "ui/Script.h"
#include "ui/WindowStack.h"
#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace ui {

namespace {

// "Homework files (*.doc)|*.doc|All files (*.*)|*.*" -> Qt's "Homework files (*.doc);;All files (*)".
QString ToQtFilter(const std::string& filter)
{
    const QStringList parts = ToQ(filter).split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const qsizetype paren = description.indexOf(QLatin1Char('('));
        if (paren > 0)
            description = description.left(paren).trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // On Windows "*.*" matches every name; here it would need a dot.
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        entries << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace

bool SaveDialog::Execute()
{
    if (Script* script = Script::Active()) {
        script->Record({Shown::Kind::SaveDialog, Title, FileName, Filter, MessageIcon::None, nullptr});
        Script::Answer answer;
        if (!script->Take(Shown::Kind::SaveDialog, nullptr, Title, answer) || answer.cancel)
            return false;
        FileName = answer.fileName;
        return true;
    }
    if (detail::Terminated())
        return false;
    IconsWithoutOpening icons; // the dialog's models hold it to the end
    const FileDialogsListWithoutOpening fromTheStart(icons);
    QFileDialog dialog(QApplication::activeWindow(), ToQ(Title), QString(), ToQtFilter(Filter));
    // Qt's own dialog, whose listing the program can keep from opening what it lists; a
    // platform's dialog reads the files to guess their types.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Whatever model Qt made after its last widget still lists nothing before the loop runs.
    ListWithoutOpening(dialog, icons);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.selectFile(ToQ(FileName));
    // Not put into the window record: closing the save dialog activates no form.
    detail::ModalScope modal;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = FromQ(dialog.selectedFiles().front());
    return true;
}

} // namespace ui
