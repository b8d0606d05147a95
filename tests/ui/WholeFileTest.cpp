// A save either writes the whole file or raises and leaves the file that was there byte
// for byte: failures on write, on the flush of Qt's buffer and on the rename, made by the
// writer's fault seam and by a real tmpfs that runs full.
#include "ui/Error.h"
#include "ui/SaveFault.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SmallTmpfs.h"
#include "tests/support/OtherAccount.h"
#include "tests/support/FolderOpenToAll.h"
#include "ui/SavePath.h"
#include "ui/WholeFile.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The old file of the measured fault: 200 bytes under a designation's name.
const QByteArray kOld = QByteArray("{\\rtf1 old}").leftJustified(200, 'x');
const QString kName = QStringLiteral("03-205 №7  2002г..lhw");

// Saves `bytes` over `path` expecting the failure; returns the error's text.
std::string FailedSave(const QString& path, const std::string& bytes)
{
    try {
        ui::WriteWholeFile(path.toStdString(), bytes);
    } catch (const ui::Error& e) {
        return e.what();
    }
    ADD_FAILURE() << "the save reported success";
    return {};
}

TEST(WholeFileTest, WritesEveryByteAndReplacesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kName);
    Put(path, kOld);
    // Larger than Qt's write buffer as well as within it.
    for (const std::size_t size : {std::size_t{1}, std::size_t{200}, std::size_t{100000}}) {
        const std::string bytes(size, 'n');
        ui::WriteWholeFile(path.toStdString(), bytes);
        EXPECT_EQ(Contents(path), QByteArray::fromStdString(bytes));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{kName}) << "no temporary file left behind";
}

TEST(WholeFileTest, AFailedStepRaisesAndLeavesTheFileAsItWas)
{
    struct Case {
        ui::SaveStep step;
        const char* what;
        const char* error;
    };
    const Case cases[] = {
        {ui::SaveStep::Write, "write", "Cannot write file"},
        {ui::SaveStep::Flush, "flush", "Cannot write file"},
        {ui::SaveStep::Rename, "rename", "Cannot create file"},
    };
    for (const Case& c : cases) {
        for (const bool existing : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (existing ? ", over an old file" : ", no old file"));
            QTemporaryDir dir;
            const QString path = dir.filePath(kName);
            if (existing)
                Put(path, kOld);
            {
                const ui::SaveFault fault(c.step, "No space left on device");
                for (const std::size_t size : {std::size_t{300}, std::size_t{100000}}) {
                    const std::string error = FailedSave(path, std::string(size, 'n'));
                    EXPECT_EQ(error, c.error + (" \"" + path.toStdString() + "\". No space left on device"));
                }
            }
            EXPECT_EQ(Contents(path), existing ? std::optional(kOld) : std::nullopt);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), existing ? 1 : 0)
                << "the temporary file is removed";

            ui::WriteWholeFile(path.toStdString(), "new");
            EXPECT_EQ(Contents(path), QByteArray("new")) << "the fault ends with its scope";
        }
    }
}

// The measured fault: on a 64 KB file system with the 200-byte file, "Сохранить" left a
// 0-byte file and reported success. A text within Qt's buffer fails on its flush, a
// longer one on the write itself.
TEST(WholeFileTest, AFullFileSystemRaisesAndLeavesTheFileAsItWas)
{
    SmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no small tmpfs to fill: " << disk.WhyNot();
    const QString path = disk.FilePath(kName);
    Put(path, kOld);
    disk.FillUp();
    for (const std::size_t size : {std::size_t{300}, std::size_t{5000}, std::size_t{100000}}) {
        SCOPED_TRACE(size);
        const std::string error = FailedSave(path, std::string(size, 'n'));
        EXPECT_EQ(error, "Cannot write file \"" + path.toStdString() + "\". " + qt_error_string(ENOSPC).toStdString());
        EXPECT_EQ(Contents(path), kOld);
        EXPECT_EQ(QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
            << "only the old file and the filler";
    }
}

// With some room left but less than the file needs, the system writes what fits and says
// nothing of why; the next write says "No space left on device", and that is the reason
// shown (it was "Unknown error").
TEST(WholeFileTest, SomeRoomLeftButTooLittleNamesTheSystemsReason)
{
    SmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no small tmpfs to fill: " << disk.WhyNot();
    const QString path = disk.FilePath(kName);
    Put(path, kOld);
    disk.FillUp(8192);
    const std::string error = FailedSave(path, std::string(100000, 'n'));
    EXPECT_EQ(error, "Cannot write file \"" + path.toStdString() + "\". " + qt_error_string(ENOSPC).toStdString());
    EXPECT_EQ(Contents(path), kOld);
    EXPECT_EQ(QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "only the old file and the filler";
    EXPECT_NO_THROW(ui::WriteWholeFile(path.toStdString(), std::string(4000, 's'))) << "what fits is saved";
}

mode_t ModeOf(const QString& path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Sets the umask for one test and puts the old one back.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(umask(mask)) {}
    ~Umask() { umask(old_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t old_;
};

// A file for its owner alone is 0600 whatever stood there, even a file left open to all;
// otherwise a new file gets the umask's mode and a replaced one keeps its own.
TEST(WholeFileTest, TheOwnersAloneOrTheUsualMode)
{
    const Umask mask(022);
    const struct {
        ui::FileAccess access;
        mode_t before; // 0: no file before
        mode_t after;
    } cases[] = {
        {ui::FileAccess::Usual, 0, 0644},       {ui::FileAccess::Usual, 0666, 0666},
        {ui::FileAccess::Usual, 0640, 0640},    {ui::FileAccess::OwnerOnly, 0, 0600},
        {ui::FileAccess::OwnerOnly, 0666, 0600}, {ui::FileAccess::OwnerOnly, 0644, 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.access == ui::FileAccess::Usual ? "usual" : "owner only") + ", before " +
                     std::to_string(c.before));
        QTemporaryDir dir;
        const QString path = dir.filePath(kName);
        if (c.before) {
            Put(path, kOld);
            ASSERT_EQ(chmod(QFile::encodeName(path).constData(), c.before), 0);
        }
        ui::WriteWholeFile(path.toStdString(), "new", c.access);
        EXPECT_EQ(Contents(path), QByteArray("new"));
        EXPECT_EQ(ModeOf(path), c.after);
    }
}

// In a shared folder another account may put a link where a save writes: to the teacher's
// notes, or to a place of its own where the file would be created for it to read. The
// save raises and nothing is written there; the account's own links (root's count as its
// own) are followed as the account made them.
TEST(WholeFileTest, NeverWritesThroughAnotherAccountsLink)
{
    const std::optional<uid_t> other = UnusedUid();
    // Giving a link to another uid needs root; the uid needs no account.
    if (geteuid() != 0 || !other)
        GTEST_SKIP() << "giving a link to another account needs root";
    const struct {
        const char* name;
        bool anothers;     // the link at the name
        bool toAnothers;   // the link leads on through another's link
        bool targetExists; // the last link leads to an existing file
    } cases[] = {
        {"another's link to a file", true, false, true},
        {"another's link to nowhere", true, false, false},
        {"an own link to another's link", false, true, true},
        {"an own link to a file", false, false, true},
        {"an own link to nowhere", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString notes = dir.filePath("notes.txt");
        if (c.targetExists)
            Put(notes, "notes");
        const QString name = dir.filePath(kName);
        const QString middle = dir.filePath("middle");
        if (c.toAnothers) {
            ASSERT_TRUE(QFile::link(notes, middle));
            ASSERT_EQ(lchown(QFile::encodeName(middle).constData(), *other, *other), 0);
        }
        ASSERT_TRUE(QFile::link(c.toAnothers ? middle : notes, name));
        if (c.anothers) {
            ASSERT_EQ(lchown(QFile::encodeName(name).constData(), *other, *other), 0);
        }
        const bool refused = c.anothers || c.toAnothers;
        EXPECT_EQ(ui::ObstacleToSave(name.toStdString()).kind == ui::SaveObstacle::Kind::AnothersLink, refused);
        if (refused) {
            EXPECT_EQ(FailedSave(name, "answers"),
                      "Cannot create file \"" + name.toStdString() + "\". " + qt_error_string(EPERM).toStdString());
            EXPECT_EQ(Contents(notes), c.targetExists ? std::optional<QByteArray>("notes") : std::nullopt);
        } else {
            ui::WriteWholeFile(name.toStdString(), "answers", ui::FileAccess::OwnerOnly);
            EXPECT_EQ(Contents(notes), QByteArray("answers"));
            EXPECT_EQ(ModeOf(notes), 0600u);
        }
        EXPECT_TRUE(QFileInfo(name).isSymLink()) << "the link stays as it was";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
                  1u + (c.toAnothers ? 1u : 0u) + (QFileInfo::exists(notes) ? 1u : 0u))
            << "no temporary file left";
    }
}

// A link of another account on the way to the name, a folder link included, would put
// the file where that account chose: the save is refused before anything is written and
// the obstacle names the link. The account's own links on the way are followed.
TEST(WholeFileTest, EveryLinkOnTheWayIsFollowedOnlyWhileItIsTrusted)
{
    const std::optional<uid_t> other = UnusedUid();
    if (geteuid() != 0 || !other)
        GTEST_SKIP() << "giving a link to another account needs root";
    const struct {
        const char* name;
        bool anothersFolderLink; // sub -> theirs belongs to another account
        bool anothersLinkInside; // theirs/answers.doc is another account's link to notes
    } cases[] = {
        {"another's folder link", true, false},
        {"an own folder link", false, false},
        {"an own folder link to another's link", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString theirs = dir.filePath("theirs");
        const QString sub = dir.filePath("sub");
        const QString notes = dir.filePath("notes.txt");
        ASSERT_TRUE(QDir(dir.path()).mkdir("theirs"));
        ASSERT_TRUE(QFile::link(theirs, sub));
        Put(notes, "notes");
        if (c.anothersFolderLink) {
            ASSERT_EQ(lchown(QFile::encodeName(sub).constData(), *other, *other), 0);
        }
        const QString inside = QDir(theirs).filePath("answers.doc");
        if (c.anothersLinkInside) {
            ASSERT_TRUE(QFile::link(notes, inside));
            ASSERT_EQ(lchown(QFile::encodeName(inside).constData(), *other, *other), 0);
        }
        const QString name = QDir(sub).filePath("answers.doc");
        const ui::SaveObstacle obstacle = ui::ObstacleToSave(name.toStdString());
        if (c.anothersFolderLink || c.anothersLinkInside) {
            EXPECT_EQ(obstacle.kind, ui::SaveObstacle::Kind::AnothersLink);
            EXPECT_EQ(obstacle.where, (c.anothersFolderLink ? sub : inside).toStdString());
            EXPECT_EQ(FailedSave(name, "answers"),
                      "Cannot create file \"" + name.toStdString() + "\". " + qt_error_string(EPERM).toStdString());
            EXPECT_EQ(Contents(notes), QByteArray("notes"));
            EXPECT_EQ(QDir(theirs).entryList(QDir::Files | QDir::Hidden).size(), c.anothersLinkInside ? 1 : 0);
        } else {
            EXPECT_EQ(obstacle.kind, ui::SaveObstacle::Kind::None);
            ui::WriteWholeFile(name.toStdString(), "answers", ui::FileAccess::OwnerOnly);
            EXPECT_EQ(Contents(inside), QByteArray("answers"));
        }
    }
}

// In a sticky folder (such as /tmp) only its owner, the entry's owner or root may replace
// an entry: another account's file, FIFO or folder at the name is the obstacle, named
// with what it is. Elsewhere, or the account's own entry, stands in no save's way.
TEST(WholeFileTest, AnotherAccountsEntryInAStickyFolderIsTheObstacle)
{
    const std::optional<uid_t> owner = UnusedUid();
    const std::optional<uid_t> saver = UnusedUid(1);
    if (geteuid() != 0 || !owner || !saver)
        GTEST_SKIP() << "entries of two other accounts need root";
    if (const std::string& closed = FolderOpenToAll().whyNot; !closed.empty())
        GTEST_SKIP() << "no folder another account can reach: " << closed;
    using Kind = ui::SaveObstacle::Kind;
    using Entry = ui::SaveObstacle::Entry;
    const struct {
        const char* name;
        mode_t folderMode;
        bool saversOwn;
        mode_t type; // S_IFREG, S_IFIFO or S_IFDIR
        Kind kind;
        Entry entry;
    } cases[] = {
        {"another's file in a sticky folder", 01777, false, S_IFREG, Kind::AnothersEntry, Entry::File},
        {"another's FIFO in a sticky folder", 01777, false, S_IFIFO, Kind::AnothersEntry, Entry::Fifo},
        {"another's folder in a sticky folder", 01777, false, S_IFDIR, Kind::AnothersEntry, Entry::Folder},
        {"an own file in a sticky folder", 01777, true, S_IFREG, Kind::None, Entry::File},
        {"another's file in a folder open to all", 0777, false, S_IFREG, Kind::None, Entry::File},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir(InFolderOpenToAll());
        ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString shared = dir.filePath("shared");
        ASSERT_TRUE(QDir(dir.path()).mkdir("shared"));
        ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), c.folderMode), 0);
        const QString name = QDir(shared).filePath("answers.doc");
        const QByteArray native = QFile::encodeName(name);
        if (c.type == S_IFDIR) {
            ASSERT_EQ(mkdir(native.constData(), 0755), 0);
        } else {
            ASSERT_EQ(mknod(native.constData(), c.type | 0666, 0), 0);
        }
        const uid_t entryOwner = c.saversOwn ? *saver : *owner;
        ASSERT_EQ(chown(native.constData(), entryOwner, entryOwner), 0);
        const int seen = RunAsAccount(*saver, [&] {
            const ui::SaveObstacle obstacle = ui::ObstacleToSave(name.toStdString());
            return static_cast<int>(obstacle.kind) * 10 + static_cast<int>(obstacle.entry) +
                   (obstacle.kind == Kind::None || obstacle.where == name.toStdString() ? 0 : 100);
        });
        EXPECT_EQ(seen, static_cast<int>(c.kind) * 10 + static_cast<int>(c.entry));
    }
}

} // namespace
