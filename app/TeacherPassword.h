#pragma once
#include <QString>

// The teacher password is kept only as an Argon2id record (PasswordHash.h); the text
// itself is never stored, logged or shown. An administrator's system-wide record,
// while its file exists or cannot be seen, is the only one that counts, so that
// students sharing an account cannot replace it; otherwise the account's own settings
// file holds it. A record counts only where nobody else can change it: the system one
// where root alone can (RootsPath.h), the account's own in folders of its own.
namespace teacher_password {

enum class Scope { User, System };

struct Files {
    QString system; // readable by every account, writable only by root
    QString user;   // empty when the account has no home folder
};

// The program's standard configuration files: /etc/xdg/linal-course/linal.conf and
// ~/.config/linal-course/linal.conf.
Files defaultFiles();
Files files();
// Tests point both files elsewhere, the system file's folders then being the test
// account's as if it were root's; clearTestFiles returns to the defaults.
void setFilesForTests(const Files& files);
void clearTestFiles();

enum class Status {
    Unset,     // no file holds a record
    Ready,     // the record in force can be checked
    Malformed, // the file in force holds no sane record, is no regular file, or cannot be read
};
Status status();
// The file whose record is in force: the system file unless the system says it does not
// exist along folders of root's alone. A system file this account cannot see (a folder
// on the way closed to it), or one that someone besides root could change (a folder,
// link or the file of another account's, or writable by others), is still in force: it
// reads as malformed, and the account's own file opens nothing. The account's own file
// reached through a link or another account's folder is in force and malformed too.
QString fileInForce();

// Exact comparison of the typed text (case, blanks and length count); false unless Ready.
bool matches(const QString& typed);

// The longest text the password window's field takes (a QLineEdit's own limit: the
// field sets none of its own).
constexpr int kMaxLength = 32767;
// Why the window could never match the password: too long for its field, or holding a
// control character that typing or pasting there cannot give. Empty when it can.
QString unmatchableReason(const QString& password);

// Why a store into the scope's file is refused before it is tried: the folder or the
// file is a symbolic link, the user's settings folder (~/.config), folder or file is a
// link or belongs to another account, or a folder above the system one (/etc/xdg and
// up) is not root's alone. A settings folder that is the account's own link to a folder
// of its own is named with that folder and what to do.
// Empty when nothing stands in the way; store() checks again as it writes.
QString obstacleToStore(Scope scope);

// Writes a fresh record into the scope's file, replacing the file whole: the user
// file 0600 in a 0700 folder, the system file 0644 in a 0755 folder (and folders
// above it it has to make 0755), both owned by the account that stores (a system
// folder another account owns is taken back). It
// never writes through a symbolic link. Returns the reason when nothing was written,
// an empty text on success; `writtenFile` then gets the file's full path, folders'
// links resolved.
QString store(Scope scope, const QString& password, QString* writtenFile = nullptr);

// What the password window says when no password is set, or the one in force is damaged.
QString howToSetMessage();
QString malformedMessage();

} // namespace teacher_password
