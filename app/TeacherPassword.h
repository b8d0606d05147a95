#pragma once
#include <QString>

// The teacher password is kept only as an Argon2id record (PasswordHash.h); the text
// itself is never stored, logged or shown. An administrator's system-wide record,
// while its file exists, is the only one that counts, so that students sharing an
// account cannot replace it; otherwise the account's own settings file holds it.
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
// Tests point both files elsewhere; clearTestFiles returns to the defaults.
void setFilesForTests(const Files& files);
void clearTestFiles();

enum class Status {
    Unset,     // no file holds a record
    Ready,     // the record in force can be checked
    Malformed, // the file in force holds no sane record, or cannot be read
};
Status status();
// The file whose record is in force: the system file while it exists.
QString fileInForce();

// Exact comparison of the typed text (case, blanks and length count); false unless Ready.
bool matches(const QString& typed);

// Writes a fresh record into the scope's file, replacing the file whole: the user
// file 0600 in a 0700 folder, the system file 0644 in a 0755 folder. Returns the
// reason when nothing was written, an empty text on success.
QString store(Scope scope, const QString& password);

// What the password window says when no password is set, or the one in force is damaged.
QString howToSetMessage();
QString malformedMessage();

} // namespace teacher_password
