// A relative path in an XDG base-directory variable is ignored, as the XDG rules say:
// Qt took it from the current folder and wrote there.
#include "app/XdgFolders.h"
#include "tests/app/BriefProgramRun.h"
#include "tests/support/PassOver.h"
#include "tests/support/UnusedUid.h"
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetVariable(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

TEST(XdgFolders, RelativePathsAreIgnored)
{
    const struct {
        const char* name;
        std::optional<std::string> value;
        std::optional<std::string> kept;
    } cases[] = {
        {"XDG_CONFIG_HOME", "rel", std::nullopt},
        {"XDG_CONFIG_HOME", "./rel", std::nullopt},
        {"XDG_CONFIG_HOME", "", std::nullopt},
        {"XDG_CONFIG_HOME", "/home/t/.config", "/home/t/.config"},
        {"XDG_CONFIG_HOME", std::nullopt, std::nullopt},
        {"XDG_RUNTIME_DIR", "run", std::nullopt},
        {"XDG_RUNTIME_DIR", "/run/user/1000", "/run/user/1000"},
        {"XDG_CACHE_HOME", "cache", std::nullopt},
        {"XDG_DATA_HOME", "share", std::nullopt},
        {"XDG_STATE_HOME", "state", std::nullopt},
        {"XDG_DATA_DIRS", "/usr/local/share:share:/usr/share", "/usr/local/share:/usr/share"},
        {"XDG_DATA_DIRS", "/usr/share", "/usr/share"},
        {"XDG_CONFIG_DIRS", "xdg:", std::nullopt},
        {"XDG_CONFIG_DIRS", "::/etc/xdg", "/etc/xdg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value.value_or("(unset)"));
        const std::optional<std::string> before = Variable(c.name);
        SetVariable(c.name, c.value);
        IgnoreRelativeXdgFolders();
        EXPECT_EQ(Variable(c.name), c.kept);
        SetVariable(c.name, before);
    }
}

// Started in a folder with relative XDG variables, the whole program leaves that folder
// as it was: Qt made its runtime folder there at the start, and wrote its file-dialog
// settings there later. Qt's own runtime folder, for want of one, goes in TMPDIR: one of
// the test's, so the run leaves nothing.
TEST(XdgFolders, TheProgramWritesNothingWhereItIsStarted)
{
    QTemporaryDir folder;
    QTemporaryDir temporary;
    const auto run = RunProgramBriefly(folder.path(), {},
                                       {{"XDG_RUNTIME_DIR", "run"}, {"XDG_CONFIG_HOME", "config"}, {"TMPDIR", temporary.path()}});
    if (!run)
        GTEST_SKIP() << "the program is not built";
    EXPECT_TRUE(run->ranOn) << run->ending;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
}

// The build's picture tool lends Qt a runtime folder for the run unless it is given one Qt
// takes as it is. Otherwise Qt left a runtime folder of its own in TMPDIR for good, or
// made the folder named, a relative one in the folder the tool was started in.
TEST(XdgFolders, ThePictureToolLeavesEveryRuntimeFolderAsItWas)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString missing = work.filePath("missing");
    const QString ownOpen = work.filePath("own, 0755");
    const QString anothers = work.filePath("another's");
    ASSERT_TRUE(QDir().mkpath(ownOpen) && QDir().mkpath(anothers));
    ASSERT_EQ(chmod(QFile::encodeName(ownOpen).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(anothers).constData(), 0700), 0);
    const std::optional<uid_t> other = UnusedUid();
    const bool anothersMade = geteuid() == 0 && other && chown(QFile::encodeName(anothers).constData(), *other, *other) == 0;
    const struct {
        const char* name;
        std::optional<QString> runtime;
    } cases[] = {
        {"none", std::nullopt},
        {"relative", "run"},
        {"missing", missing},
        {"missing, and the folder above it", work.filePath("gone/run")},
        {"own, open to others", ownOpen},
        {"another account's, as sudo -E hands it on", anothers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.runtime == anothers && !anothersMade) {
            PassOver(c.name, "giving a folder to another account needs root");
            continue;
        }
        QTemporaryDir started;
        QTemporaryDir temporary;
        QTemporaryDir pictures;
        QProcess tool;
        tool.setWorkingDirectory(started.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", temporary.path());
        environment.remove("XDG_RUNTIME_DIR");
        if (c.runtime)
            environment.insert("XDG_RUNTIME_DIR", *c.runtime);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(LINAL_PICTURES_TOOL), {pictures.path()});
        ASSERT_TRUE(tool.waitForFinished());
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        const auto entries = [](const QString& folder) {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        EXPECT_EQ(entries(temporary.path()), QStringList{});
        EXPECT_EQ(entries(started.path()), QStringList{});
        EXPECT_EQ(entries(work.path()), (QStringList{"another's", "own, 0755"}));
        EXPECT_EQ(entries(ownOpen), QStringList{});
        EXPECT_EQ(QFileInfo(ownOpen).permissions() & QFileDevice::ReadOther, QFileDevice::ReadOther);
        EXPECT_EQ(entries(anothers), QStringList{});
    }
}

} // namespace
