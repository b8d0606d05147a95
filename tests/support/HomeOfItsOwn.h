#pragma once
// A home and XDG base folders of the test program's own, as GLib's test harness gives its
// tests: whatever the tests and the programs they start write there (Qt's settings,
// LibreOffice's and dconf's caches) stays out of the account's home. The XDG variables are
// set too, as a session may name folders in the account's home in them.
#include "ui/Platform.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

class HomeOfItsOwn {
public:
    // Makes a temporary folder named after the program and points HOME, the XDG base folders
    // and nothing else of the session into it. Made before the Qt application, it is removed
    // after it.
    explicit HomeOfItsOwn(const char* program)
    {
        problem_ = ui::MissingTemporaryFolder();
        if (!problem_.empty())
            return;
        folder_.emplace(QDir::tempPath() + '/' + QFileInfo(QString::fromLocal8Bit(program)).fileName() +
                        QStringLiteral("-home-XXXXXX"));
        if (!folder_->isValid()) {
            problem_ = "No home folder of the tests' own in " + QDir::tempPath().toStdString() + ": " +
                       folder_->errorString().toStdString();
            return;
        }
        const std::pair<const char*, const char*> folders[] = {
            {"XDG_CONFIG_HOME", ".config"},    {"XDG_CACHE_HOME", ".cache"},
            {"XDG_DATA_HOME", ".local/share"}, {"XDG_STATE_HOME", ".local/state"},
            {"XDG_RUNTIME_DIR", "runtime"},
        };
        const QDir root(folder_->path());
        for (const auto& [variable, name] : folders) {
            const QString folder = root.filePath(QString::fromLatin1(name));
            // Closed to others, as Qt and GLib want the runtime folder.
            if (!root.mkpath(folder) ||
                !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
                problem_ = "Cannot make the tests' folder " + folder.toStdString();
                return;
            }
            setenv(variable, QFile::encodeName(folder).constData(), 1);
        }
        setenv("HOME", QFile::encodeName(folder_->path()).constData(), 1);
        // The desktop's session bus would hand settings to a service that writes them into
        // the account's home.
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    // Empty once the process runs in it; otherwise why it does not.
    const std::string& Problem() const { return problem_; }

private:
    std::optional<QTemporaryDir> folder_;
    std::string problem_;
};
