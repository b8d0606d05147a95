#include "app/TeacherPassword.h"
#include "app/PasswordHash.h"
#include "app/RootsPath.h"
#include "ui/Descriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace teacher_password {
namespace {

using ui::Descriptor;
using ui::WriteAll;

constexpr char kKey[] = "hash=";
// A settings file is a few lines; a bigger one is not ours and is not read whole.
constexpr qint64 kMaxFileSize = 4096;

std::optional<Files>& testFiles()
{
    static std::optional<Files> files;
    return files;
}

// Who besides root may own the system record's folders: nobody, but tests stand in for
// the administrator with their own account.
uid_t& testAdministrator()
{
    static uid_t uid = 0;
    return uid;
}

QString pathFor(Scope scope) { return scope == Scope::System ? files().system : files().user; }

QString reason(int error) { return qt_error_string(error); }

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// Why the scope's folder or file, as found, may not be written: a symbolic link, or in
// the user scope another account's. The system folder of another account is taken
// back instead, and the system file is replaced whoever owns it.
QString refusal(Scope scope, const QString& path, const struct stat& info, bool folder)
{
    if (S_ISLNK(info.st_mode))
        return folder ? QStringLiteral("%1 — символическая ссылка, а не папка").arg(path)
                      : QStringLiteral("%1 — символическая ссылка, а не файл").arg(path);
    if (scope == Scope::User && info.st_uid != ::geteuid())
        return folder ? QStringLiteral("папка %1 принадлежит другому пользователю").arg(path)
                      : QStringLiteral("файл %1 принадлежит другому пользователю").arg(path);
    return {};
}

// The folder a settings folder that is the account's own link leads to, when that folder
// is the account's own too, as dotfile managers make ~/.config; empty otherwise. The
// account can name that folder in XDG_CONFIG_HOME instead.
QString realSettingsFolder(const QString& path, const struct stat& info)
{
    struct stat target {};
    if (!S_ISLNK(info.st_mode) || info.st_uid != ::geteuid() ||
        ::stat(QFile::encodeName(path).constData(), &target) != 0 || !S_ISDIR(target.st_mode) ||
        target.st_uid != ::geteuid())
        return {};
    return QFileInfo(path).canonicalFilePath();
}

QString linkedSettingsFolder(const QString& path, const QString& real)
{
    return QStringLiteral("%1 — символическая ссылка на папку %2, а через ссылку пароль не сохраняется и не "
                          "читается: её можно подменить. Укажите эту папку в переменной окружения XDG_CONFIG_HOME "
                          "для всего сеанса, чтобы её видели и linal-password, и программа, или замените ссылку "
                          "самой папкой")
        .arg(path, real);
}

// Why the settings folder (~/.config) may not be written, and what to do when it is the
// account's own link to a folder of its own.
QString settingsRefusal(const QString& path, const struct stat& info)
{
    const QString real = realSettingsFolder(path, info);
    return real.isEmpty() ? refusal(Scope::User, path, info, true) : linkedSettingsFolder(path, real);
}

// What stands at a password path and, when it cannot be trusted, why.
struct Presence {
    enum class Kind { Absent, RegularFile, Unusable } kind = Kind::Unusable;
    QString fault; // Unusable: what to mend, when more can be said than the path
    bool linkedSettings = false; // Unusable: the settings folder is the account's own link to its own folder
    QString real;  // RegularFile: the path to open, links resolved
    dev_t device = 0;
    ino_t inode = 0;
};

Presence absent()
{
    Presence result;
    result.kind = Presence::Kind::Absent;
    return result;
}

Presence unusable(const QString& fault = {})
{
    Presence result;
    result.fault = fault;
    return result;
}

Presence regularFile(const QString& real, dev_t device, ino_t inode)
{
    Presence result;
    result.kind = Presence::Kind::RegularFile;
    result.real = real;
    result.device = device;
    result.inode = inode;
    return result;
}

// The system record counts only while root alone can change it and every folder on the
// way. It is absent only when the system says "no such file" along such a way; one this
// account cannot see, behind a closed folder, counts as present and unusable, so the
// account's own file decides nothing.
Presence systemPresence(const QString& path)
{
    const roots_path::Walk walk = roots_path::walk(path, roots_path::Kind::File, testAdministrator());
    switch (walk.end) {
    case roots_path::Walk::End::Found:
        return regularFile(walk.real, walk.device, walk.inode);
    case roots_path::Walk::End::Missing:
        return absent();
    case roots_path::Walk::End::Faulty:
        break;
    }
    return unusable(walk.fault);
}

// The account's own record counts only when reached through folders of its own, none of
// them a link: the settings folder (~/.config), the program's folder in it and the file.
// Through a link or another account's folder, another account could put its record in
// place. A plain file in place of a folder hides no record: nothing is trusted from it.
Presence userPresence(const QString& path)
{
    const QString folder = folderOf(path);
    const QString settings = folderOf(folder);
    for (const QString& step : {settings, folder, path}) {
        struct stat info {};
        if (::lstat(QFile::encodeName(step).constData(), &info) != 0)
            return errno == ENOENT || errno == ENOTDIR ? absent()
                                                       : unusable(QStringLiteral("%1: %2").arg(step, reason(errno)));
        if (step == settings) {
            if (const QString real = realSettingsFolder(step, info); !real.isEmpty()) {
                Presence linked = unusable(linkedSettingsFolder(step, real));
                linked.linkedSettings = true;
                return linked;
            }
        }
        const bool last = step == path;
        if (QString why = refusal(Scope::User, step, info, !last); !why.isEmpty())
            return unusable(why);
        if (!last && !S_ISDIR(info.st_mode))
            return absent();
        if (last && !S_ISREG(info.st_mode))
            return unusable();
        if (last)
            return regularFile(path, info.st_dev, info.st_ino);
    }
    return unusable();
}

// The file whose record is in force, and what stands there.
struct InForce {
    QString path;
    Scope scope = Scope::User;
    Presence presence;
};

InForce inForce()
{
    const Files all = files();
    if (Presence system = systemPresence(all.system); system.kind != Presence::Kind::Absent)
        return {all.system, Scope::System, system};
    if (all.user.isEmpty())
        return {};
    if (Presence user = userPresence(all.user); user.kind != Presence::Kind::Absent)
        return {all.user, Scope::User, user};
    return {};
}

// The record of the file in force; nothing when it is no regular file, cannot be read or
// holds no single record line. A FIFO or a device is never opened: opening one may wait
// forever or do something to the device.
std::optional<std::string> readRecord(const Presence& presence)
{
    if (presence.kind != Presence::Kind::RegularFile)
        return std::nullopt;
    // Non-blocking, and checked again once open, should the file be swapped meanwhile.
    const Descriptor fd(::open(QFile::encodeName(presence.real).constData(),
                               O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileSize ||
        info.st_dev != presence.device || info.st_ino != presence.inode)
        return std::nullopt;
    QFile file;
    if (!file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return std::nullopt;
    const QByteArray content = file.read(kMaxFileSize + 1);
    if (content.size() > kMaxFileSize)
        return std::nullopt;
    std::optional<std::string> record;
    for (const QByteArray& raw : content.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (!line.startsWith(kKey))
            continue;
        if (record)
            return std::nullopt;
        record = line.mid(static_cast<qsizetype>(sizeof kKey - 1)).toStdString();
    }
    return record;
}

// The folder the system file's folder is made in (/etc/xdg), opened once it is root's
// alone; missing folders are made 0755 whatever the umask, as every account must
// reach the file.
Descriptor systemParent(const QString& parent, QString* why)
{
    roots_path::Walk walk = roots_path::walk(parent, roots_path::Kind::Folder, testAdministrator());
    if (walk.end == roots_path::Walk::End::Missing) {
        Descriptor at(::open(QFile::encodeName(walk.real).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        QString made = walk.real;
        for (const QString& name : walk.rest) {
            made = made == QLatin1String("/") ? made + name : made + '/' + name;
            const QByteArray native = QFile::encodeName(name);
            const bool created = at.valid() && ::mkdirat(at.get(), native.constData(), 0755) == 0;
            Descriptor next(at.valid() ? ::openat(at.get(), native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                                       : -1);
            if (!next.valid() || (created && ::fchmod(next.get(), 0755) != 0)) {
                *why = QStringLiteral("не удалось создать папку %1").arg(made);
                return Descriptor();
            }
            at = std::move(next);
        }
        walk = roots_path::walk(parent, roots_path::Kind::Folder, testAdministrator());
    }
    if (walk.end != roots_path::Walk::End::Found) {
        *why = walk.fault.isEmpty() ? QStringLiteral("не удалось создать папку %1").arg(parent) : walk.fault;
        return Descriptor();
    }
    Descriptor fd(::open(QFile::encodeName(walk.real).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || info.st_dev != walk.device || info.st_ino != walk.inode) {
        *why = QStringLiteral("%1 изменилась во время записи").arg(parent);
        return Descriptor();
    }
    return fd;
}

// The settings folder (~/.config) the user file's folder is made in: the account's own
// and no link, like the folder and the file below it.
Descriptor userParent(const QString& parent, QString* why)
{
    const QFileInfo info(parent);
    const Descriptor home(QDir().mkpath(info.absolutePath())
                              ? ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                              : -1);
    const QByteArray name = QFile::encodeName(info.fileName());
    if (!home.valid() || (::mkdirat(home.get(), name.constData(), 0700) != 0 && errno != EEXIST)) {
        *why = QStringLiteral("не удалось создать папку %1").arg(parent);
        return Descriptor();
    }
    Descriptor fd(::openat(home.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat found {};
    if (!fd.valid()) {
        const int error = errno;
        *why = ::fstatat(home.get(), name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(found.st_mode)
                   ? settingsRefusal(parent, found)
                   : QStringLiteral("%1: %2").arg(parent, reason(error));
        return Descriptor();
    }
    if (::fstat(fd.get(), &found) != 0) {
        *why = QStringLiteral("%1: %2").arg(parent, reason(errno));
        return Descriptor();
    }
    if (QString refused = refusal(Scope::User, parent, found, true); !refused.isEmpty()) {
        *why = refused;
        return Descriptor();
    }
    return fd;
}

// A folder above the system one that other accounts cannot pass (an /etc/xdg made 0700
// under root's umask 077) would keep the record from every account but root's: each
// would be told that the password is set wrong.
QString closedToOthers(const QString& realFolder)
{
    for (QString folder = realFolder;; folder = folderOf(folder)) {
        struct stat info {};
        if (::stat(QFile::encodeName(folder).constData(), &info) == 0 && (info.st_mode & S_IXOTH) == 0)
            return QStringLiteral("папка %1 закрыта для других учётных записей (права %2): пароль не прочитал бы "
                                  "никто, кроме root; откройте её командой chmod o+rx %1")
                .arg(folder, QString::number(info.st_mode & 07777, 8));
        if (folder == QLatin1String("/") || folder.isEmpty())
            return {};
    }
}

} // namespace

Files defaultFiles()
{
    Files result;
    result.system = QStringLiteral("/etc/xdg/linal-course/linal.conf");
    // Without HOME, Qt would fall back to the root folder, which is nobody's home.
    if (qEnvironmentVariableIsEmpty("HOME"))
        return result;
    // The XDG rule, which Qt does not keep: a relative XDG_CONFIG_HOME is ignored. Taken
    // as Qt takes it, from the current folder, the tool would store where the program,
    // started elsewhere, never looks.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    result.user = (QDir::isAbsolutePath(configHome) ? QDir::cleanPath(configHome) : QDir::homePath() + "/.config") +
                  "/linal-course/linal.conf";
    return result;
}

Files files() { return testFiles() ? *testFiles() : defaultFiles(); }
void setFilesForTests(const Files& files)
{
    testFiles() = files;
    testAdministrator() = ::geteuid();
}

void clearTestFiles()
{
    testFiles().reset();
    testAdministrator() = 0;
}

QString fileInForce() { return inForce().path; }

Status status()
{
    const InForce found = inForce();
    if (found.path.isEmpty())
        return Status::Unset;
    const std::optional<std::string> record = readRecord(found.presence);
    return record && password_hash::isSane(*record) ? Status::Ready : Status::Malformed;
}

bool matches(const QString& typed)
{
    const std::optional<std::string> record = readRecord(inForce().presence);
    return record && password_hash::verify(*record, typed.toStdString());
}

QString unmatchableReason(const QString& password)
{
    if (password.size() > kMaxLength)
        return QStringLiteral("он длиннее %1 знаков, а больше в окно пароля не ввести").arg(kMaxLength);
    for (const QChar c : password)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("в нём управляющий знак (код %1), а его в окно пароля не ввести").arg(c.unicode());
    return {};
}

QString obstacleToStore(Scope scope)
{
    const QString path = pathFor(scope);
    if (path.isEmpty())
        return {};
    const QString folder = folderOf(path);
    const QString parent = folderOf(folder);
    struct stat info {};
    if (scope == Scope::System) {
        const roots_path::Walk walk = roots_path::walk(parent, roots_path::Kind::Folder, testAdministrator());
        if (walk.end == roots_path::Walk::End::Faulty)
            return walk.fault;
        if (QString why = closedToOthers(walk.real); !why.isEmpty())
            return why;
    } else if (::lstat(QFile::encodeName(parent).constData(), &info) == 0) {
        if (QString why = settingsRefusal(parent, info); !why.isEmpty())
            return why;
    }
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return {};
    if (QString why = refusal(scope, folder, info, true); !why.isEmpty())
        return why;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return refusal(scope, path, info, false);
}

QString store(Scope scope, const QString& password, QString* writtenFile)
{
    const QString path = pathFor(scope);
    if (path.isEmpty())
        return QStringLiteral("не задана домашняя папка (переменная HOME)");
    const mode_t fileMode = scope == Scope::System ? 0644 : 0600;
    const mode_t folderMode = scope == Scope::System ? 0755 : 0700;
    const QFileInfo pathInfo(path);
    const QString folder = pathInfo.absolutePath();
    const QByteArray name = QFile::encodeName(pathInfo.fileName());
    const QByteArray temporaryName = name + ".new";

    QString failure;
    const Descriptor parent =
        scope == Scope::System ? systemParent(folderOf(folder), &failure) : userParent(folderOf(folder), &failure);
    if (!parent.valid())
        return failure;
    const QByteArray folderName = QFile::encodeName(QFileInfo(folder).fileName());
    if (::mkdirat(parent.get(), folderName.constData(), folderMode) != 0 && errno != EEXIST)
        return QStringLiteral("не удалось создать папку %1").arg(folder);
    // From here on everything goes through the folder as opened, never through a link
    // put in its place or in the file's.
    const Descriptor dir(::openat(parent.get(), folderName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!dir.valid()) {
        const int error = errno;
        if (::fstatat(parent.get(), folderName.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
            return refusal(scope, folder, info, true);
        return QStringLiteral("%1: %2").arg(folder, reason(error));
    }
    if (::fstat(dir.get(), &info) != 0)
        return QStringLiteral("%1: %2").arg(folder, reason(errno));
    if (QString why = refusal(scope, folder, info, true); !why.isEmpty())
        return why;
    // A system folder someone else owns would let them swap in their own record.
    if (scope == Scope::System && (info.st_uid != ::geteuid() || info.st_gid != ::getegid()) &&
        ::fchown(dir.get(), ::geteuid(), ::getegid()) != 0)
        return QStringLiteral("не удалось отобрать папку %1 у её владельца: %2").arg(folder, reason(errno));
    if (::fchmod(dir.get(), folderMode) != 0)
        return QStringLiteral("не удалось закрыть папку %1 от чужих").arg(folder);
    if (::fstatat(dir.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (QString why = refusal(scope, path, info, false); !why.isEmpty())
            return why;
    }

    const std::optional<std::string> record = password_hash::hash(password.toStdString());
    if (!record)
        return QStringLiteral("не хватило памяти для вычисления хеша");
    const QByteArray content = "# Пароль преподавателя курса: только его хеш Argon2id.\n[teacher]\n" +
                               QByteArray(kKey) + QByteArray::fromStdString(*record) + '\n';

    // A temporary file left by an interrupted store is this folder's own.
    ::unlinkat(dir.get(), temporaryName.constData(), 0);
    const Descriptor file(::openat(dir.get(), temporaryName.constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid())
        return QStringLiteral("%1: %2").arg(path, reason(errno));
    const auto failed = [&](int error) {
        ::unlinkat(dir.get(), temporaryName.constData(), 0);
        return QStringLiteral("%1: %2").arg(path, reason(error));
    };
    // The mode comes before the record, and the record reaches the disk before it takes
    // the old one's place: a full disk keeps the old record.
    if (::fchmod(file.get(), fileMode) != 0)
        return failed(errno);
    if (const int error =
            WriteAll(file.get(), std::string_view(content.constData(), static_cast<std::size_t>(content.size()))))
        return failed(error);
    if (::fsync(file.get()) != 0)
        return failed(errno);
    if (::renameat(dir.get(), temporaryName.constData(), dir.get(), name.constData()) != 0)
        return failed(errno);
    ::fsync(dir.get());
    if (writtenFile) {
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        *writtenFile = (realFolder.isEmpty() ? folder : realFolder) + '/' + pathInfo.fileName();
    }
    return {};
}

QString howToSetMessage()
{
    return QStringLiteral("Пароль преподавателя не задан. Задайте его командой linal-password.");
}

QString malformedMessage()
{
    const InForce found = inForce();
    const QString fault = found.presence.fault;
    // Nothing is wrong with the record itself, which may well be in place behind the link.
    if (found.presence.linkedSettings)
        return QStringLiteral("Пароль преподавателя нельзя проверить: %1. Если пароль ещё не задан, задайте его "
                              "затем командой linal-password.")
            .arg(fault);
    if (found.scope == Scope::System)
        return fault.isEmpty() ? QStringLiteral("Пароль преподавателя задан неправильно (%1). Администратор задаёт его "
                                                "заново командой linal-password --system.")
                                     .arg(found.path)
                               : QStringLiteral("Пароль преподавателя задан неправильно (%1): %2. Это исправляет "
                                                "администратор; пароль он задаёт командой linal-password --system.")
                                     .arg(found.path, fault);
    return fault.isEmpty()
               ? QStringLiteral("Пароль преподавателя задан неправильно (%1). Задайте его заново командой linal-password.")
                     .arg(found.path)
               : QStringLiteral("Пароль преподавателя задан неправильно (%1): %2. Исправьте это и задайте пароль "
                                "заново командой linal-password.")
                     .arg(found.path, fault);
}

} // namespace teacher_password
