#include "HelpFile.h"
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace help_file {

namespace {
std::function<void(const QString&)>& testOpener()
{
    static std::function<void(const QString&)> opener;
    return opener;
}
} // namespace

void open()
{
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("Help.hlp"));
    if (testOpener())
        testOpener()(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setOpenerForTests(std::function<void(const QString& path)> opener) { testOpener() = std::move(opener); }

} // namespace help_file
