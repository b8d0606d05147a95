#include "ui/WholeFile.h"
#include "ui/Error.h"
#include "ui/SaveFault.h"
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace ui {

namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

std::string Reason(int error) { return qt_error_string(error).toStdString(); }
std::string Reason(const QFile& file) { return file.errorString().toStdString(); }

std::filesystem::path Native(const std::string& utf8FileName)
{
    return QFile::encodeName(QString::fromUtf8(utf8FileName.data(), static_cast<qsizetype>(utf8FileName.size())))
        .toStdString();
}

bool Trusted(uid_t owner) { return owner == geteuid() || owner == 0; }

// Where a save of `path` writes: the end of the links at the name while they are
// trusted. Otherwise the reason it may not write at all.
struct Destination {
    std::filesystem::path path;
    int refused = 0; // an errno
    bool anothersLink = false;
};

Destination Follow(std::filesystem::path path)
{
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return {path};
        if (!Trusted(info.st_uid))
            return {path, EPERM, true};
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error)
            return {path, error.value()};
        path = path.parent_path() / target;
    }
    return {path, ELOOP};
}

// A file beside `target` that no one else can have prepared: created here, never through
// a link, and readable by nobody else until it has its mode.
class TemporaryFile {
public:
    TemporaryFile(const std::filesystem::path& target, mode_t mode)
    {
        static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = target.string() + '.';
            for (int i = 0; i < 6; ++i)
                name += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters - 1))];
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd >= 0) {
                path_ = name;
                file_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
                return;
            }
            if (errno != EEXIST) {
                error_ = errno;
                return;
            }
        }
        error_ = EEXIST;
    }
    ~TemporaryFile()
    {
        file_.close();
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return file_.isOpen(); }
    int error() const { return error_; }
    QFile& file() { return file_; }

    // Puts the file in place of whatever entry `target` names; the temporary name is gone.
    bool renameTo(const std::filesystem::path& target)
    {
        file_.close();
        if (std::rename(path_.c_str(), target.c_str()) != 0) {
            error_ = errno;
            return false;
        }
        path_.clear();
        return true;
    }

private:
    std::string path_;
    QFile file_;
    int error_ = 0;
};

} // namespace

bool LeadsThroughAnothersLink(const std::string& utf8FileName)
{
    return !utf8FileName.empty() && Follow(Native(utf8FileName)).anothersLink;
}

void WriteWholeFile(const std::string& utf8FileName, std::string_view bytes, FileAccess access)
{
    const auto cannotCreate = [&](const std::string& reason) {
        return Error("Cannot create file \"" + utf8FileName + "\". " + reason);
    };
    if (utf8FileName.empty())
        throw cannotCreate(Reason(ENOENT));
    const Destination destination = Follow(Native(utf8FileName));
    if (destination.refused)
        throw cannotCreate(Reason(destination.refused));
    const std::filesystem::path& target = destination.path;

    // An existing file keeps its mode unless it is to be the owner's alone; a new one
    // gets the umask's.
    std::optional<mode_t> keptMode;
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            throw cannotCreate(Reason(EISDIR));
        if (S_ISREG(existing.st_mode)) {
            if (::access(target.c_str(), W_OK) != 0)
                throw cannotCreate(Reason(errno));
            keptMode = existing.st_mode & 0777;
        }
    }
    if (access == FileAccess::OwnerOnly)
        keptMode = S_IRUSR | S_IWUSR;

    TemporaryFile temporary(target, keptMode ? S_IRUSR | S_IWUSR : 0666);
    if (!temporary.isOpen())
        throw cannotCreate(Reason(temporary.error()));
    QFile& file = temporary.file();
    if (keptMode && ::fchmod(file.handle(), *keptMode) != 0)
        throw cannotCreate(Reason(errno));

    // Unrenamed, the temporary file is removed and the target never touched.
    const auto failedWrite = [&](const std::string& reason) {
        throw Error("Cannot write file \"" + utf8FileName + "\". " + reason);
    };
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size)
        failedWrite(Reason(file));
    if (const std::string* reason = detail::InjectedSaveFault(SaveStep::Write))
        failedWrite(*reason);
    // Qt's buffer goes out first: on a full disk it is the flush that fails, and nothing
    // may take the old file's place then.
    if (!file.flush())
        failedWrite(Reason(file));
    if (const std::string* reason = detail::InjectedSaveFault(SaveStep::Flush))
        failedWrite(*reason);
    if (::fsync(file.handle()) != 0)
        failedWrite(Reason(errno));

    // The rename is what creates the file under its name.
    if (const std::string* reason = detail::InjectedSaveFault(SaveStep::Rename))
        throw cannotCreate(*reason);
    if (!temporary.renameTo(target))
        throw cannotCreate(Reason(temporary.error()));
}

} // namespace ui
