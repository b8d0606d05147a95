#include "app/RootsPath.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <deque>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace roots_path {
namespace {

// As many links as the system itself follows on one path.
constexpr int kMaxLinks = 40;

// One path component still to walk.
struct Name {
    QString name;
    QString link; // the link whose target this name comes from; empty for the path's own names
};

// Avoids a double slash under the root: ("/", "etc") gives "/etc", ("/etc", "xdg") gives
// "/etc/xdg".
QString joined(const QString& folder, const QString& name)
{
    return folder == QLatin1String("/") ? folder + name : folder + '/' + name;
}

// Relies on an absolute folder: a slash at index 0 gives "/", so "/etc" gives "/", and ".." at "/"
// stays at "/".
QString parentOf(const QString& folder)
{
    const qsizetype slash = folder.lastIndexOf('/');
    return slash <= 0 ? QStringLiteral("/") : folder.left(slash);
}

// Permission and special bits in octal, e.g. st_mode 040755 gives "755".
QString modeText(mode_t mode) { return QString::number(mode & 07777, 8); }

// End keeps its default, Faulty, so only the message is set.
Walk faulty(const QString& fault)
{
    Walk result;
    result.fault = fault;
    return result;
}

// Why what stands at `path` is not the administrator's alone; empty when it is. A folder
// with the sticky bit may be writable by all, as /tmp is: there nobody removes or renames
// another's entry, and the next name on the way must be root's, so nobody can put
// anything in its place.
QString notTheAdministrators(const QString& path, const struct stat& info, uid_t owner)
{
    const bool folder = S_ISDIR(info.st_mode);
    const QString what = S_ISLNK(info.st_mode) ? QStringLiteral("символическая ссылка %1").arg(path)
                         : folder              ? QStringLiteral("папка %1").arg(path)
                                               : QStringLiteral("файл %1").arg(path);
    // The owner is checked first and for links too: a link of any other account is refused
    // although its own mode bits never matter.
    if (info.st_uid != 0 && info.st_uid != owner)
        return QStringLiteral("%1 принадлежит %2, а не root").arg(what, ownerName(info.st_uid));
    // Links pass whatever their mode. Files and folders pass with no group or other write bit;
    // folders also pass with the sticky bit, so 01777 passes and 0775 fails.
    if (S_ISLNK(info.st_mode) || (info.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (folder && (info.st_mode & S_ISVTX)))
        return {};
    return folder ? QStringLiteral("в папку %1 может писать не только root (права %2)").arg(path, modeText(info.st_mode))
                  : QStringLiteral("файл %1 может изменить не только root (права %2)").arg(path, modeText(info.st_mode));
}

Walk found(const QString& real, const struct stat& info)
{
    Walk result;
    result.end = Walk::End::Found;
    result.real = real;
    result.device = info.st_dev;
    result.inode = info.st_ino;
    return result;
}

// Empty pieces are dropped, so "/etc//xdg/" gives etc and xdg.
std::deque<Name> namesOf(const QString& path, const QString& link)
{
    std::deque<Name> names;
    for (const QString& name : path.split('/', Qt::SkipEmptyParts))
        names.push_back({name, link});
    return names;
}

} // namespace

// An account name when the uid has one, otherwise only the number.
QString ownerName(uid_t uid)
{
    if (const passwd* account = ::getpwuid(uid))
        return QStringLiteral("пользователю %1 (uid %2)").arg(QString::fromLocal8Bit(account->pw_name)).arg(uid);
    return QStringLiteral("пользователю с uid %1").arg(uid);
}

Walk walk(const QString& path, Kind kind, uid_t owner)
{
    if (!path.startsWith('/'))
        return faulty(QStringLiteral("%1 — не полный путь").arg(path));
    QString current = QStringLiteral("/");
    struct stat info {};
    // The root folder is tested like every other entry before any name is taken.
    if (::lstat("/", &info) != 0)
        return faulty(QStringLiteral("/: %1").arg(qt_error_string(errno)));
    if (QString why = notTheAdministrators(current, info, owner); !why.isEmpty())
        return faulty(why);
    std::deque<Name> pending = namesOf(path, {});
    int links = 0;
    while (!pending.empty()) {
        const Name next = pending.front();
        pending.pop_front();
        if (next.name == QLatin1String("."))
            continue;
        // The folders above were checked on the way down.
        if (next.name == QLatin1String("..")) {
            current = parentOf(current);
            continue;
        }
        const QString candidate = joined(current, next.name);
        // lstat does not follow a link, so the link itself is what gets tested below.
        if (::lstat(QFile::encodeName(candidate).constData(), &info) != 0) {
            const int error = errno;
            // A link that leads nowhere is a mistake, not an absence.
            if (error == ENOENT && !next.link.isEmpty())
                return faulty(QStringLiteral("символическая ссылка %1 ведёт в %2, а там ничего нет").arg(next.link, candidate));
            // rest holds the missing name and every name still pending, spliced link names
            // included. For example, /etc/xdg/linal-course/linal.conf with linal-course absent
            // gives real "/etc/xdg" and rest [linal-course, linal.conf].
            if (error == ENOENT) {
                Walk result;
                result.end = Walk::End::Missing;
                result.real = current;
                result.rest << next.name;
                for (const Name& name : pending)
                    result.rest << name.name;
                return result;
            }
            if (error == EACCES)
                return faulty(QStringLiteral("папка %1 закрыта для этой учётной записи").arg(current));
            return faulty(QStringLiteral("%1: %2").arg(candidate, qt_error_string(error)));
        }
        if (QString why = notTheAdministrators(candidate, info, owner); !why.isEmpty())
            return faulty(why);
        if (S_ISLNK(info.st_mode)) {
            // Counts every link met on the whole walk, not per component.
            if (++links > kMaxLinks)
                return faulty(QStringLiteral("на пути к %1 слишком много символических ссылок").arg(path));
            QByteArray target(PATH_MAX, '\0');
            const ssize_t size = ::readlink(QFile::encodeName(candidate).constData(), target.data(), target.size());
            // readlink does not terminate the text, and a result that fills the buffer may be cut
            // short, so it is refused.
            if (size < 0 || size >= target.size())
                return faulty(QStringLiteral("%1: %2").arg(candidate, qt_error_string(size < 0 ? errno : ENAMETOOLONG)));
            const QString to = QFile::decodeName(target.left(size));
            std::deque<Name> names = namesOf(to, candidate);
            // A target of "/" alone also has no names, but it is absolute and leads to the root.
            if (names.empty() && !to.startsWith('/'))
                return faulty(QStringLiteral("символическая ссылка %1 пуста").arg(candidate));
            // A relative target resolves from current, which is still the link's own folder. For
            // example, /etc/xdg pointing to "../usr/xdg" queues .., usr and xdg before the rest.
            pending.insert(pending.begin(), names.begin(), names.end());
            if (to.startsWith('/'))
                current = QStringLiteral("/");
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            current = candidate;
            continue;
        }
        // A file or other non-folder with names after it cannot be walked through.
        if (!pending.empty())
            return faulty(QStringLiteral("%1 — не папка").arg(candidate));
        if (kind != Kind::File || !S_ISREG(info.st_mode))
            return faulty(QStringLiteral("%1 — не обычный файл").arg(candidate));
        return found(candidate, info);
    }
    // The names ended on a folder.
    if (kind != Kind::Folder)
        return faulty(QStringLiteral("%1 — папка, а не файл").arg(current));
    // info may belong to a link whose target was "/" or to an entry left by "..", so the folder
    // reached is looked up again for its device and inode.
    if (::lstat(QFile::encodeName(current).constData(), &info) != 0)
        return faulty(QStringLiteral("%1: %2").arg(current, qt_error_string(errno)));
    return found(current, info);
}

} // namespace roots_path
