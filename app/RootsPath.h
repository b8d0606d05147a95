#pragma once
#include <QString>
#include <QStringList>
#include <sys/types.h>

// Whether only the administrator can change what stands at a path: the file or folder
// itself and every folder from "/" down to it belong to root and no one else may write
// to them; a symbolic link on the way counts only when root owns it and where it leads
// passes the same test. Anyone who could change a folder on the way could put a record
// of their own in place of root's.
namespace roots_path {

enum class Kind { File, Folder };

struct Walk {
    enum class End {
        Found,   // the path leads, through root's folders only, to a `kind` of root's alone
        Missing, // a name below `real` does not exist: nothing stands there yet
        Faulty,  // anything else; `fault` says what to mend
    };
    End end = End::Faulty;
    QString fault;
    QString real;     // Found: the path with its links resolved; Missing: the deepest folder found
    QStringList rest; // Missing: the names below `real`, the first of them missing
    dev_t device = 0; // Found: what stands there, to make sure a later open meets it
    ino_t inode = 0;
};

// `owner` stands in for root besides root itself (tests make their own account the
// administrator); the program passes 0.
Walk walk(const QString& path, Kind kind, uid_t owner = 0);

// "пользователю teacher (uid 1000)", or "пользователю с uid 61000" for a uid without an account.
QString ownerName(uid_t uid);

} // namespace roots_path
