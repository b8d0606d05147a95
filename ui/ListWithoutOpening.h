#pragma once
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QObject>

class QWidget;

namespace ui {

// Icons and types of the names a file dialog lists, from the name and from what the
// file system says of the entry, never from its content. Qt's own provider opens a file
// to guess its type: through a link that another account flips to a FIFO, that open
// holds the program until someone writes into the FIFO, and it reads files of other
// accounts' choosing.
class IconsWithoutOpening : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeDatabase types_;
};

// Gives every file system model of the dialog, its completers' included, these icons.
// Called before the dialog's event loop runs: Qt asks for icons and types only on the
// main thread, once a listing has come in. `icons` must outlive the dialog.
void ListWithoutOpening(QWidget& dialog, IconsWithoutOpening& icons);

// While one lives, every Qt file dialog gets `icons` while it is being built, as soon as
// its model exists. Qt's constructor lists the folder the dialog remembers (from this
// process, or from QtProject.conf, which every Qt program of the account writes) and
// the folders of its sidebar, before any call after it could reach the model.
// `icons` must outlive the dialogs.
class FileDialogsListWithoutOpening : public QObject {
public:
    explicit FileDialogsListWithoutOpening(IconsWithoutOpening& icons);
    ~FileDialogsListWithoutOpening() override;
    FileDialogsListWithoutOpening(const FileDialogsListWithoutOpening&) = delete;
    FileDialogsListWithoutOpening& operator=(const FileDialogsListWithoutOpening&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IconsWithoutOpening& icons_;
};

} // namespace ui
