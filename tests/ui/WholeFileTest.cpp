// A save either writes the whole file or raises and leaves the file that was there byte
// for byte: failures on write, on the flush of Qt's buffer and on the rename, made by the
// writer's fault seam and by a real tmpfs that runs full.
#include "ui/Error.h"
#include "ui/SaveFault.h"
#include "tests/support/FileBytes.h"
#include "tests/support/SmallTmpfs.h"
#include "ui/WholeFile.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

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
        EXPECT_EQ(error, "Cannot write file \"" + path.toStdString() + "\". No space left on device");
        EXPECT_EQ(Contents(path), kOld);
        EXPECT_EQ(QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
            << "only the old file and the filler";
    }
}

} // namespace
