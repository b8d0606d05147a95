#include "app/TeacherPassword.h"
#include "app/PasswordHash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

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

// The record of an existing file; nothing when the file cannot be read or holds
// no single record line.
std::optional<std::string> readRecord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return std::nullopt;
    std::optional<std::string> record;
    for (const QByteArray& raw : file.read(kMaxFileSize).split('\n')) {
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
    return readRecord(path);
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
    if (QFileInfo::exists(all.system))
        return all.system;
    if (!all.user.isEmpty() && QFileInfo::exists(all.user))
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

QString store(Scope scope, const QString& password)
{
    const QString path = pathFor(scope);
    if (path.isEmpty())
        return QStringLiteral("не задана домашняя папка (переменная HOME)");
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions everyoneReads = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions fileMode = scope == Scope::System ? owner | everyoneReads : owner;
    const QFileDevice::Permissions folderMode =
        scope == Scope::System ? owner | QFileDevice::ExeOwner | everyoneReads | QFileDevice::ExeGroup |
                                     QFileDevice::ExeOther
                               : owner | QFileDevice::ExeOwner;

    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("не удалось создать папку %1").arg(folder);
    if (!QFile::setPermissions(folder, folderMode))
        return QStringLiteral("не удалось закрыть папку %1 от чужих").arg(folder);

    const std::optional<std::string> record = password_hash::hash(password.toStdString());
    if (!record)
        return QStringLiteral("не хватило памяти для вычисления хеша");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    // The new file gets its mode before it holds the record or takes the old one's place.
    if (!file.setPermissions(fileMode))
        return QStringLiteral("%1: не удалось задать права доступа").arg(path);
    const QByteArray content = "# Пароль преподавателя курса: только его хеш Argon2id.\n[teacher]\n" +
                               QByteArray(kKey) + QByteArray::fromStdString(*record) + '\n';
    // commit() renames even when its own flush failed; a flush that fails here leaves
    // the old record in place.
    if (file.write(content) != content.size() || !file.flush() || !file.commit())
        return QStringLiteral("%1: %2").arg(path, file.errorString());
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
