/*
 * Resolves a UTF-8 save name to an open folder descriptor and a last name by walking the path one
 * component at a time, each step taken from the descriptor of the folder before it. LocateSave
 * does the walk and expands each symbolic link itself after checking its owner. ObstacleToSave
 * adds the sticky-folder rule for an entry owned by another account, and InspectSaveTarget adds
 * access checks on the folder and on an existing regular file. Every refusal carries an errno
 * value.
 */
#include "ui/SavePath.h"
#include <QFile>
#include <QString>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

// Accepts a link owned by the effective user or by root; any other owner stops the walk.
bool Trusted(uid_t owner) { return owner == ::geteuid() || owner == 0; }

std::string Native(const std::string& utf8)
{
    // Converts to the local file-name encoding the system calls take; Utf8 turns a walked path
    // back for showing.
    return QFile::encodeName(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))).toStdString();
}

std::string Utf8(const std::string& native)
{
    return QFile::decodeName(QByteArray::fromStdString(native)).toStdString();
}

std::deque<std::string> Components(const std::string& path)
{
    // Splits at '/' and drops empty parts, so "/tmp//a/" gives tmp and a; the <= bound lets the
    // last part, which has no slash after it, be taken.
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Joined(const std::string& folder, const std::string& name)
{
    // Builds the shown path: "" and a give a, "/" and a give /a, x and a give x/a.
    return folder.empty() ? name : folder.back() == '/' ? folder + name : folder + '/' + name;
}

Descriptor OpenFolder(int at, const char* name)
{
    // O_PATH opens the folder only as a handle for the *at calls, and O_NOFOLLOW keeps a link at
    // the name from being followed.
    return Descriptor(::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

Descriptor OpenStart(bool absolute)
{
    // A relative name starts from the working directory.
    return Descriptor(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

std::optional<std::string> LinkTarget(int at, const std::string& name)
{
    // readlinkat writes no terminating zero and cuts a long target short, so a result that fills
    // the buffer is read again with twice the room: a 300-byte target fills 256 and fits in 512.
    for (std::size_t size = 256;; size *= 2) {
        std::string target(size, '\0');
        const ssize_t length = ::readlinkat(at, name.c_str(), target.data(), size);
        if (length < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(length) < size) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
    }
}

SaveObstacle::Entry EntryOf(mode_t mode)
{
    return S_ISREG(mode)    ? SaveObstacle::Entry::File
           : S_ISDIR(mode)  ? SaveObstacle::Entry::Folder
           : S_ISFIFO(mode) ? SaveObstacle::Entry::Fifo
                            : SaveObstacle::Entry::Other;
}

} // namespace

detail::SaveLocation detail::LocateSave(const std::string& utf8FileName)
{
    SaveLocation location;
    // Records the errno value and hands the location back with any name, shown name or obstacle
    // already set.
    const auto refuse = [&location](int error) {
        location.refused = error;
        return std::move(location);
    };
    const std::string path = Native(utf8FileName);
    if (path.empty())
        return refuse(ENOENT);
    // A name that ends in a slash names a folder, never a file to write.
    if (path.back() == '/')
        return refuse(EISDIR);
    // walked is the path as the user would read it, used only for shown names and obstacles.
    std::string walked = path.front() == '/' ? "/" : "";
    location.folder = OpenStart(path.front() == '/');
    if (!location.folder.valid())
        return refuse(errno);
    // rest holds the components still to walk; a link's target goes in front of it, so the walk
    // passes through the target before the remaining components.
    std::deque<std::string> rest = Components(path);
    int links = 0;
    while (!rest.empty()) {
        const std::string part = rest.front();
        rest.pop_front();
        const bool last = rest.empty();
        const std::string here = Joined(walked, part);
        // A last "." or ".." names a folder. ".." is taken from the folder actually reached, so
        // after a link it leads to the target's parent, not back along the written path.
        if (part == "." || part == "..") {
            if (last)
                return refuse(EISDIR);
            if (part == "..") {
                location.folder = OpenFolder(location.folder.get(), "..");
                if (!location.folder.valid())
                    return refuse(errno);
            }
            walked = here;
            continue;
        }
        struct stat info {};
        // Only a missing last component is accepted: it is the file to create and comes back with
        // no refusal, while a missing folder on the way refuses with ENOENT.
        if (::fstatat(location.folder.get(), part.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || !last)
                return refuse(errno);
            location.name = part;
            location.shownName = Utf8(here);
            return location;
        }
        if (S_ISLNK(info.st_mode)) {
            if (!Trusted(info.st_uid)) {
                location.obstacle = {SaveObstacle::Kind::AnothersLink, Utf8(here)};
                return refuse(EPERM);
            }
            // Every link met counts, last component or not, so a loop of links ends with ELOOP at
            // the 41st.
            if (++links > kMaxLinks)
                return refuse(ELOOP);
            const std::optional<std::string> target = LinkTarget(location.folder.get(), part);
            if (!target)
                return refuse(errno);
            if (target->empty())
                return refuse(ENOENT);
            std::deque<std::string> expansion = Components(*target);
            // A target with no components, such as "/", is a folder, and so is a last target
            // ending in a slash.
            if (expansion.empty() || (last && target->back() == '/'))
                return refuse(EISDIR);
            // An absolute target restarts from the root; a relative one goes on from the link's
            // own folder.
            if (target->front() == '/') {
                location.folder = OpenStart(true);
                if (!location.folder.valid())
                    return refuse(errno);
                walked.assign(1, '/');
            }
            rest.insert(rest.begin(), expansion.begin(), expansion.end());
            continue;
        }
        // The name is kept even for a folder, so ObstacleToSave can still look at the entry.
        if (last) {
            location.name = part;
            location.shownName = Utf8(here);
            if (S_ISDIR(info.st_mode))
                return refuse(EISDIR);
            return location;
        }
        if (!S_ISDIR(info.st_mode))
            return refuse(ENOTDIR);
        location.folder = OpenFolder(location.folder.get(), part.c_str());
        if (!location.folder.valid())
            return refuse(errno);
        walked = here;
    }
    return refuse(EISDIR);
}

SaveObstacle ObstacleToSave(const std::string& utf8FileName)
{
    const detail::SaveLocation location = detail::LocateSave(utf8FileName);
    // A folder at the name is refused too, but it may be another's that this account
    // could not replace anyway: that is what the user is told then.
    if (location.obstacle.kind != SaveObstacle::Kind::None || location.name.empty())
        return location.obstacle;
    struct stat entry {};
    struct stat folder {};
    // An entry that is gone or a folder that cannot be read counts as no obstacle.
    if (::fstatat(location.folder.get(), location.name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstat(location.folder.get(), &folder) != 0)
        return {};
    // The system's own rule for a sticky folder: only the entry's owner, the folder's
    // owner or root may replace the entry.
    const uid_t me = ::geteuid();
    // Replacing is left to the system unless the folder is sticky and neither this account nor
    // root owns the entry or the folder.
    if ((folder.st_mode & S_ISVTX) == 0 || me == 0 || entry.st_uid == me || folder.st_uid == me)
        return {};
    return {SaveObstacle::Kind::AnothersEntry, location.shownName, EntryOf(entry.st_mode)};
}

SaveTarget InspectSaveTarget(const std::string& utf8FileName)
{
    const detail::SaveLocation location = detail::LocateSave(utf8FileName);
    // A refused path returns its errno alone; otherwise the folder is checked for writing and
    // searching with the effective user's rights (AT_EACCESS).
    if (location.refused)
        return {location.refused};
    // The file is made beside the name and renamed onto it: the folder must take both.
    if (::faccessat(location.folder.get(), ".", W_OK | X_OK, AT_EACCESS) != 0)
        return {errno};
    struct stat entry {};
    // No entry at the name yet: nothing more to check, and the second value stays unset.
    if (::fstatat(location.folder.get(), location.name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    // Only a regular file is checked for writing; any other entry at the name is reported present
    // with no error.
    if (S_ISREG(entry.st_mode) && ::faccessat(location.folder.get(), location.name.c_str(), W_OK, AT_EACCESS) != 0)
        return {errno, true};
    return {0, true};
}

} // namespace ui
