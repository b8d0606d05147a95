#include "ui/WholeFile.h"
#include "ui/Descriptor.h"
#include "ui/Error.h"
#include "ui/SaveFault.h"
#include "ui/SavePath.h"
#include <QRandomGenerator>
#include <QString>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

// A file beside the target, in its folder as opened, that no one else can have prepared:
// created here, never through a link, and readable by nobody else until it has its mode.
class TemporaryFile {
public:
    TemporaryFile(int folder, const std::string& target, mode_t mode) : folder_(folder)
    {
        static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        const std::string prefix = NamePrefix(folder, target);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = prefix + '.';
            for (int i = 0; i < 6; ++i)
                name += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters - 1))];
            const int fd = ::openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd >= 0) {
                name_ = name;
                file_ = Descriptor(fd);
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
        file_ = Descriptor();
        if (!name_.empty())
            ::unlinkat(folder_, name_.c_str(), 0);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return file_.valid(); }
    int error() const { return error_; }
    int handle() const { return file_.get(); }

    // Puts the file in place of whatever entry `target` names; the temporary name is gone.
    bool renameTo(const std::string& target)
    {
        file_ = Descriptor();
        if (::renameat(folder_, name_.c_str(), folder_, target.c_str()) != 0) {
            error_ = errno;
            return false;
        }
        name_.clear();
        return true;
    }

private:
    static constexpr std::size_t kSuffixLength = 7; // '.' and six letters

    // The target's name, cut to whole characters where the suffix would make the name
    // longer than the file system takes: a name as long as it allows still saves.
    static std::string NamePrefix(int folder, const std::string& target)
    {
        const long longest = ::fpathconf(folder, _PC_NAME_MAX);
        const std::size_t limit = longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
        if (target.size() + kSuffixLength <= limit)
            return target;
        std::size_t cut = limit > kSuffixLength ? limit - kSuffixLength : 0;
        while (cut > 0 && (static_cast<unsigned char>(target[cut]) & 0xC0) == 0x80)
            --cut;
        return target.substr(0, cut);
    }

    int folder_;
    std::string name_;
    Descriptor file_;
    int error_ = 0;
};

} // namespace

std::string SystemReason(int error) { return qt_error_string(error).toStdString(); }

void WriteWholeFile(const std::string& utf8FileName, std::string_view bytes, FileAccess access)
{
    const auto cannotCreate = [&](const std::string& reason) {
        return Error("Cannot create file \"" + utf8FileName + "\". " + reason);
    };
    const detail::SaveLocation location = detail::LocateSave(utf8FileName);
    if (location.refused)
        throw cannotCreate(SystemReason(location.refused));
    const int folder = location.folder.get();
    const std::string& target = location.name;

    // An existing file keeps its mode unless it is to be the owner's alone; a new one
    // gets the umask's.
    std::optional<mode_t> keptMode;
    struct stat existing {};
    if (::fstatat(folder, target.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(existing.st_mode))
            throw cannotCreate(SystemReason(EISDIR));
        if (S_ISREG(existing.st_mode)) {
            if (::faccessat(folder, target.c_str(), W_OK, AT_EACCESS) != 0)
                throw cannotCreate(SystemReason(errno));
            keptMode = existing.st_mode & 0777;
        }
    }
    if (access == FileAccess::OwnerOnly)
        keptMode = S_IRUSR | S_IWUSR;

    TemporaryFile temporary(folder, target, keptMode ? S_IRUSR | S_IWUSR : 0666);
    if (!temporary.isOpen())
        throw cannotCreate(SystemReason(temporary.error()));
    if (keptMode && ::fchmod(temporary.handle(), *keptMode) != 0)
        throw cannotCreate(SystemReason(errno));

    // Unrenamed, the temporary file is removed and the target never touched.
    const auto failedWrite = [&](const std::string& reason) {
        throw Error("Cannot write file \"" + utf8FileName + "\". " + reason);
    };
    if (const int error = WriteAll(temporary.handle(), bytes))
        failedWrite(SystemReason(error));
    if (const std::string* reason = detail::InjectedSaveFault(SaveStep::Write))
        failedWrite(*reason);
    // The bytes reach the disk before they take the old file's place.
    if (::fsync(temporary.handle()) != 0)
        failedWrite(SystemReason(errno));
    if (const std::string* reason = detail::InjectedSaveFault(SaveStep::Flush))
        failedWrite(*reason);

    // The rename is what creates the file under its name.
    if (const std::string* reason = detail::InjectedSaveFault(SaveStep::Rename))
        throw cannotCreate(*reason);
    if (!temporary.renameTo(target))
        throw cannotCreate(SystemReason(temporary.error()));
}

} // namespace ui
