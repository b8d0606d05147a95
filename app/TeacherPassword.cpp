#include "app/TeacherPassword.h"
#include "app/PasswordHash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace teacher_password {
namespace {

constexpr char kKey[] = "hash=";
// A settings file is a few lines; a bigger one is not ours and is not read whole.
constexpr qint64 kMaxFileSize = 4096;

std::optional<Files>& testFiles()
{
    static std::optional<Files> files;
    return files;
}

QString pathFor(Scope scope) { return scope == Scope::System ? files().system : files().user; }

QString reason(int error) { return qt_error_string(error); }

// What stands at a password path. The system file is absent only when the system says
// "no such file": one it will not let this account see, behind a closed folder or a
// broken path, counts as present and unusable, so the account's own file decides
// nothing. The account's own file is also absent behind a plain file in place of a
// folder: nothing is trusted from it either way.
enum class Presence { Absent, RegularFile, Unusable };

Presence presenceOf(const QString& path, Scope scope)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return errno == ENOENT || (scope == Scope::User && errno == ENOTDIR) ? Presence::Absent
                                                                            : Presence::Unusable;
    // A link counts by what it leads to; one that leads nowhere is a mistake, not an absence.
    if (S_ISLNK(info.st_mode) && ::stat(native.constData(), &info) != 0)
        return Presence::Unusable;
    return S_ISREG(info.st_mode) ? Presence::RegularFile : Presence::Unusable;
}

// Closes a descriptor of the system's when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// The record of an existing file; nothing when it is no regular file, cannot be read or
// holds no single record line. A FIFO or a device is never opened: opening one may wait
// forever or do something to the device.
std::optional<std::string> readRecord(const QString& path, Scope scope)
{
    if (presenceOf(path, scope) != Presence::RegularFile)
        return std::nullopt;
    // Non-blocking, and checked again once open, should the file be swapped meanwhile.
    const Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileSize)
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

std::optional<std::string> recordInForce()
{
    const QString path = fileInForce();
    if (path.isEmpty())
        return std::nullopt;
    return readRecord(path, path == files().system ? Scope::System : Scope::User);
}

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

} // namespace

Files defaultFiles()
{
    Files result;
    result.system = QStringLiteral("/etc/xdg/linal-course/linal.conf");
    // Without HOME, Qt would fall back to the root folder, which is nobody's home.
    if (!qEnvironmentVariableIsEmpty("HOME"))
        result.user =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/linal-course/linal.conf";
    return result;
}

Files files() { return testFiles() ? *testFiles() : defaultFiles(); }
void setFilesForTests(const Files& files) { testFiles() = files; }
void clearTestFiles() { testFiles().reset(); }

QString fileInForce()
{
    const Files all = files();
    if (presenceOf(all.system, Scope::System) != Presence::Absent)
        return all.system;
    if (!all.user.isEmpty() && presenceOf(all.user, Scope::User) != Presence::Absent)
        return all.user;
    return {};
}

Status status()
{
    if (fileInForce().isEmpty())
        return Status::Unset;
    const std::optional<std::string> record = recordInForce();
    return record && password_hash::isSane(*record) ? Status::Ready : Status::Malformed;
}

bool matches(const QString& typed)
{
    const std::optional<std::string> record = recordInForce();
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
    const QString folder = QFileInfo(path).absolutePath();
    struct stat info {};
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

    if (!QDir().mkpath(QFileInfo(folder).absolutePath()) ||
        (::mkdir(QFile::encodeName(folder).constData(), folderMode) != 0 && errno != EEXIST))
        return QStringLiteral("не удалось создать папку %1").arg(folder);
    // From here on everything goes through the folder as opened, never through a link
    // put in its place or in the file's.
    const Descriptor dir(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!dir.valid()) {
        const int error = errno;
        if (::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISLNK(info.st_mode))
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
    for (qsizetype written = 0; written < content.size();) {
        const ssize_t n =
            ::write(file.get(), content.constData() + written, static_cast<size_t>(content.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return failed(n < 0 ? errno : EIO);
        written += n;
    }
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
    return QStringLiteral("Пароль преподавателя задан неправильно (%1). Задайте его заново командой linal-password.")
        .arg(fileInForce());
}

} // namespace teacher_password
