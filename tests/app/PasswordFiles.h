#pragma once
#include "app/TeacherPassword.h"
#include "tests/support/FolderOpenToAll.h"
#include "tests/support/PassOver.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

// Both password files inside a temporary folder, never the machine's own; each in a
// folder of its own, since storing sets the folder's mode. The folder is open to every
// account, and so are the folders above it, as the folders above the system file must be.
struct PasswordFiles {
    QTemporaryDir dir{InFolderOpenToAll()};
    teacher_password::Files files{dir.filePath("etc/linal-course/linal.conf"),
                                  dir.filePath("home/.config/linal-course/linal.conf")};

    PasswordFiles()
    {
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        teacher_password::setFilesForTests(files);
    }
    ~PasswordFiles() { teacher_password::clearTestFiles(); }
    PasswordFiles(const PasswordFiles&) = delete;
    PasswordFiles& operator=(const PasswordFiles&) = delete;

    const QString& path(teacher_password::Scope scope) const
    {
        return scope == teacher_password::Scope::System ? files.system : files.user;
    }

    void store(teacher_password::Scope scope, const QString& password) const
    {
        ASSERT_EQ(teacher_password::store(scope, password), QString());
    }

    // A file as a hand or a fault left it.
    void write(teacher_password::Scope scope, const QByteArray& content) const
    {
        const QString file = path(scope);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(content), content.size());
    }
};

inline bool RunningAsRoot() { return geteuid() == 0; }

// A system file is stored only behind folders every account can search: a private
// temporary folder (libpam-tmpdir's, 0700) offers none, nor a tmpfs in its place without
// root or, as in a container, without CAP_SYS_ADMIN; the case `name` is then passed over,
// saying why.
inline bool SystemFileOutOfReach(const char* name, bool storesTheSystemFile)
{
    if (!storesTheSystemFile || FolderOpenToAll().whyNot.empty())
        return false;
    PassOver(name, "no folder open to all for the system file: " + FolderOpenToAll().whyNot);
    return true;
}
