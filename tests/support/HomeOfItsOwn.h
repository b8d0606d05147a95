#pragma once
// A home and XDG base folders of the test program's own, as GLib's test harness gives its
// tests: whatever the tests and the programs they start write there (Qt's settings,
// LibreOffice's and dconf's caches) stays out of the account's home. The XDG variables are
// set too, as a session may name folders in the account's home in them.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <utility>

// Makes `home` (an existing folder, the account's own and closed to others) the process's
// HOME with every XDG base folder inside it. Returns the folder it could not make, or an
// empty string.
inline QString UseHomeOfItsOwn(const QString& home)
{
    const std::pair<const char*, const char*> folders[] = {
        {"XDG_CONFIG_HOME", ".config"},     {"XDG_CACHE_HOME", ".cache"},
        {"XDG_DATA_HOME", ".local/share"},  {"XDG_STATE_HOME", ".local/state"},
        {"XDG_RUNTIME_DIR", "runtime"},
    };
    const QDir root(home);
    for (const auto& [variable, name] : folders) {
        const QString folder = root.filePath(QString::fromLatin1(name));
        // Closed to others, as Qt and GLib want the runtime folder.
        if (!root.mkpath(folder) || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return folder;
        setenv(variable, QFile::encodeName(folder).constData(), 1);
    }
    setenv("HOME", QFile::encodeName(home).constData(), 1);
    // The desktop's session bus would hand settings to a service that writes them into the
    // account's home.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    return {};
}
