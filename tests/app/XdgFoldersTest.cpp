// A relative path in an XDG base-directory variable is ignored, as the XDG rules say:
// Qt took it from the current folder and wrote there.
#include "app/XdgFolders.h"
#include "tests/app/BriefProgramRun.h"
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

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

} // namespace
