/*
 * Checks how RichLines::SaveToFile treats its target. An existing file is replaced by RTF without
 * asking and with no temporary file left. A target that cannot be created raises ui::Error, whose
 * message quotes that target. A failed save into a read-only folder leaves the old content intact.
 * Two helpers read and write files by UTF-8 name through QFile.
 */
#include "ui/Error.h"
#include "ui/RichLines.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Returns "<missing>" instead of an empty string when the file cannot be opened, so a failed
// comparison shows the file was absent.
std::string readAll(const std::string& utf8Name)
{
    QFile f(QString::fromStdString(utf8Name));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
}

void writeAll(const std::string& utf8Name, const std::string& content)
{
    QFile f(QString::fromStdString(utf8Name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content.data(), static_cast<qint64>(content.size()));
}

} // namespace

TEST(RtfSaveTest, OverwritesAnExistingFileWithoutAsking)
{
    QTemporaryDir dir;
    const std::string name = dir.path().toStdString() + "/Вариант.lhw";
    writeAll(name, "old text");
    ui::RichLines lines;
    lines.Add("новый текст");
    lines.SaveToFile(name);
    const std::string saved = readAll(name);
    // The saved file must start with the RTF header, and the Cyrillic text must appear as \'hh
    // byte escapes, not raw UTF-8.
    EXPECT_EQ(saved.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(saved.find("\\'ed\\'ee\\'e2\\'fb\\'e9"), std::string::npos);
    // Exactly one file may be in the folder: the save left nothing beside its target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file left behind";
}

TEST(RtfSaveTest, UnwritableTargetRaises)
{
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString();
    ui::RichLines lines;
    lines.Add("текст");

    // A directory named like a document, so that this target is a directory, not a file.
    ASSERT_EQ(mkdir((base + "/folder.doc").c_str(), 0755), 0);
    const struct {
        const char* what;
        std::string target;
    } cases[] = {
        {"missing directory", base + "/нет такой папки/a.lhw"},
        {"a directory", base + "/folder.doc"},
        {"a name longer than the file system takes", base + "/" + std::string(252, 'a') + ".lhw"},
        {"empty name", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            lines.SaveToFile(c.target);
            ADD_FAILURE() << "no error raised";
        } catch (const ui::Error& e) {
            // The message must quote the target exactly as given, including the empty name.
            EXPECT_NE(std::string(e.what()).find("Cannot create file \"" + c.target + "\""), std::string::npos)
                << e.what();
        }
    }
}

TEST(RtfSaveTest, ReadOnlyDirectoryKeepsTheExistingFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    QTemporaryDir dir;
    const std::string name = dir.path().toStdString() + "/a.doc";
    writeAll(name, "old text");
    // Mode 0555 takes write permission from the folder, so nothing can be created or replaced in
    // it; the old file must keep its content.
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0555), 0);
    ui::RichLines lines;
    lines.Add("текст");
    EXPECT_THROW(lines.SaveToFile(name), ui::Error);
    EXPECT_EQ(readAll(name), "old text");
    // Write permission is given back so the temporary folder and its file can be removed
    // afterwards.
    chmod(dir.path().toLocal8Bit().constData(), 0755);
}
