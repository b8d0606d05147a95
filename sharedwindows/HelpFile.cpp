#include "sharedwindows/HelpFile.h"
#include "sharedwindows/DataFiles.h"
#include "ui/MessageBox.h"
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace help_file {

namespace {

const QString HelpName = QStringLiteral("Help.hlp");

std::function<bool(const QString&)>& testOpener()
{
    static std::function<bool(const QString&)> opener;
    return opener;
}

void reportNotOpened(const QString& path) { ui::MessageBox(notOpenedMessage(path), "Ошибка", ui::MessageIcon::Error); }

// Awaits the desktop's opener through a shell that waits for it. xdg-open tells by its
// exit status whether anything opened the file, which the desktop services call does
// not, and it may keep running as long as the viewer it started; so its answer is
// awaited without holding up the window.
class OpenerWatch : public QProcess {
public:
    using QProcess::QProcess;

    // The program ends before the opener has answered: nothing listens any more, and
    // only the waiting shell ends, so the opener and its viewer stay open.
    ~OpenerWatch() override
    {
        disconnect(this, nullptr, nullptr, nullptr);
        if (state() != NotRunning) {
            kill();
            waitForFinished();
        }
    }
    OpenerWatch(const OpenerWatch&) = delete;
    OpenerWatch& operator=(const OpenerWatch&) = delete;
};

void openWithDesktop(const QString& path)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            reportNotOpened(path);
        return;
    }
    auto* process = new OpenerWatch(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, [process, path](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            reportNotOpened(path);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, path](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        reportNotOpened(path);
    });
    // The shell's status is the opener's.
    const QString waitForOpener = QStringLiteral("\"$0\" \"$1\" & wait $!");
    process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), waitForOpener, xdgOpen, path});
}

} // namespace

void open()
{
    const std::optional<QString> path = data_files::Find(HelpName);
    if (!path) {
        ui::MessageBox(missingMessage(data_files::SearchFolders()), "Ошибка", ui::MessageIcon::Error);
        return;
    }
    if (!testOpener())
        openWithDesktop(*path);
    else if (!testOpener()(*path))
        reportNotOpened(*path);
}

std::string missingMessage(const QStringList& folders)
{
    return QStringLiteral("Не удаётся открыть файл справки %1: его нет ни в одной из папок, где он искался:\n%2")
        .arg(HelpName, folders.join(QLatin1Char('\n')))
        .toStdString();
}

std::string notOpenedMessage(const QString& path)
{
    return QStringLiteral("Не удаётся открыть файл справки %1: на этом компьютере нет программы, которая его "
                          "открывает. Файл лежит здесь:\n%2")
        .arg(HelpName, QDir::toNativeSeparators(path))
        .toStdString();
}

void setOpenerForTests(std::function<bool(const QString& path)> opener) { testOpener() = std::move(opener); }

} // namespace help_file
