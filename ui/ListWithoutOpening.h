#pragma once
#include <QFileIconProvider>
#include <QMimeDatabase>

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

} // namespace ui
