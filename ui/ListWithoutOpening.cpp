/*
 * IconsWithoutOpening answers the icon and type questions of Qt's file models from the entry's
 * kind and its file name alone, looking up MIME types by name. ListWithoutOpening puts it on a
 * dialog's models and its completers' models. FileDialogsListWithoutOpening watches the child
 * events of every object in the application and does that for each QFileDialog as its children
 * arrive.
 */
#include "ui/ListWithoutOpening.h"
#include <QCoreApplication>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QWidget>

namespace ui {

namespace {

// Uses the translation context of Qt's own provider, so the words match Qt's translations.
QString ProviderText(const char* text) { return QGuiApplication::translate("QAbstractFileIconProvider", text); }

} // namespace

QIcon IconsWithoutOpening::icon(const QFileInfo& info) const
{
    // Tested before isDir, since a root is also a directory.
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    if (info.isFile()) {
        const QList<QMimeType> byName = types_.mimeTypesForFileName(info.fileName());
        if (!byName.isEmpty()) {
            // The theme's icon for the type, falling back to its generic icon; when the theme has
            // neither, the plain File icon is used.
            const QIcon themed = QIcon::fromTheme(byName.front().iconName(),
                                                  QIcon::fromTheme(byName.front().genericIconName()));
            if (!themed.isNull())
                return themed;
        }
    }
    return icon(File);
}

QString IconsWithoutOpening::type(const QFileInfo& info) const
{
    if (info.isRoot())
        return ProviderText("Drive");
    if (info.isDir())
        return ProviderText("Folder");
    if (info.isFile()) {
        const QList<QMimeType> byName = types_.mimeTypesForFileName(info.fileName());
        // A name matching no type is described as application/octet-stream, by its comment or,
        // lacking one, its name.
        const QMimeType type = byName.isEmpty() ? types_.mimeTypeForName(QStringLiteral("application/octet-stream"))
                                                : byName.front();
        return type.comment().isEmpty() ? type.name() : type.comment();
    }
    return ProviderText("Unknown");
}

void ListWithoutOpening(QWidget& dialog, IconsWithoutOpening& icons)
{
    QList<QFileSystemModel*> models = dialog.findChildren<QFileSystemModel*>();
    for (const QCompleter* completer : dialog.findChildren<QCompleter*>())
        if (auto* model = qobject_cast<QFileSystemModel*>(completer->model()))
            models.append(model);
    for (QFileSystemModel* model : models)
        if (model->iconProvider() != &icons) // setting them again renews every icon
            model->setIconProvider(&icons);
}

FileDialogsListWithoutOpening::FileDialogsListWithoutOpening(IconsWithoutOpening& icons) : icons_(icons)
{
    // An application-wide filter sees the events of every object, hence the cast to QFileDialog
    // below.
    QCoreApplication::instance()->installEventFilter(this);
}

FileDialogsListWithoutOpening::~FileDialogsListWithoutOpening()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

// The dialog makes its model and then its widgets: the first widget it takes in comes
// before the first listing. A child being added is not built yet, and is not touched.
bool FileDialogsListWithoutOpening::eventFilter(QObject* watched, QEvent* event)
{
    // Runs on every child a dialog gains; the provider check in ListWithoutOpening turns the
    // repeats into no-ops.
    if (event->type() == QEvent::ChildAdded)
        if (auto* dialog = qobject_cast<QFileDialog*>(watched))
            ListWithoutOpening(*dialog, icons_);
    // False lets every event go on to its object unchanged.
    return false;
}

} // namespace ui
