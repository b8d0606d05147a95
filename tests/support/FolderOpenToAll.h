#pragma once
// Where a test makes what another account must reach, or what must lie behind folders
// only root may change (as the system password must): the temporary folder, where every
// folder on the way lets every account search it and no one else change it. A private
// TMPDIR (libpam-tmpdir gives each account one, mode 0700) is none. There, as root, a
// tmpfs open to all is mounted on a folder of the system's that the test process does not
// use, in the process's own mount namespace: nothing is made on the disk, and no other
// process sees it.
#include "tests/support/PrivateMounts.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// Why `folder` is no such place, naming the first folder on the way that spoils it; empty
// when it is one.
inline std::string WhyNotOpenToAll(const QString& folder)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QString way = "/";
    const QStringList names = path.split('/', Qt::SkipEmptyParts);
    for (int i = 0; i <= names.size(); ++i) {
        if (i > 0)
            way += (i > 1 ? "/" : "") + names[i - 1];
        struct stat info {};
        if (::stat(QFile::encodeName(way).constData(), &info) != 0)
            return way.toStdString() + ": " + std::strerror(errno);
        const std::string mode = QString::number(info.st_mode & 0777, 8).toStdString();
        if (info.st_uid != 0 && info.st_uid != ::geteuid())
            return way.toStdString() + " is another account's";
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0)
            return way.toStdString() + " may be changed by other accounts (mode " + mode + ")";
        if ((info.st_mode & S_IXOTH) == 0)
            return way.toStdString() + " is closed to other accounts (mode " + mode + ")";
    }
    return {};
}

struct OpenFolder {
    QString path;       // the temporary folder, or the tmpfs made in its place
    std::string whyNot; // empty when `path` is open to all
};

// Decided once per test process.
inline const OpenFolder& FolderOpenToAll()
{
    static const OpenFolder folder = []() -> OpenFolder {
        const QString temporary = QDir::tempPath();
        const std::string why = WhyNotOpenToAll(temporary);
        if (why.empty())
            return {temporary, {}};
        if (::geteuid() != 0)
            return {temporary, why};
        if (const std::string& refused = PrivateMounts(); !refused.empty())
            return {temporary, why + ", and there is no mount namespace of the test's own: " + refused};
        // What the process works in stays in sight: the folder mounted on holds none of it.
        const QStringList used = {temporary, QDir::currentPath(), QFileInfo("/proc/self/exe").canonicalFilePath(),
                                  QDir::homePath()};
        const auto inUse = [&](const QString& candidate) {
            for (const QString& path : used)
                if (path == candidate || path.startsWith(candidate + '/'))
                    return true;
            return false;
        };
        // An empty one first, so that nothing at all is out of the process's sight.
        for (const bool emptyOnly : {true, false}) {
            for (const char* candidate : {"/mnt", "/media", "/srv", "/opt"}) {
                const QFileInfo info(QString::fromLatin1(candidate));
                if (!info.isDir() || info.isSymLink() || inUse(info.filePath()) ||
                    (emptyOnly && !QDir(info.filePath()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                                  QDir::Hidden | QDir::System)))
                    continue;
                if (::mount("tmpfs", candidate, "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") == 0 &&
                    WhyNotOpenToAll(info.filePath()).empty())
                    return {info.filePath(), {}};
            }
        }
        return {temporary, why + ", and no folder of the system's was free to mount a tmpfs open to all on"};
    }();
    return folder;
}

// A template for a QTemporaryDir in that folder.
inline QString InFolderOpenToAll(const QString& name = QStringLiteral("linal-test"))
{
    return FolderOpenToAll().path + '/' + name + QStringLiteral("-XXXXXX");
}
