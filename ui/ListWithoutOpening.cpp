#include "ui/ListWithoutOpening.h"
#include <QCompleter>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QWidget>

namespace ui {

namespace {

QString ProviderText(const char* text) { return QGuiApplication::translate("QAbstractFileIconProvider", text); }

} // namespace

QIcon IconsWithoutOpening::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    if (info.isFile()) {
        const QList<QMimeType> byName = types_.mimeTypesForFileName(info.fileName());
        if (!byName.isEmpty()) {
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
        model->setIconProvider(&icons);
}

} // namespace ui
