// What every window test runs in, whatever the session that starts it names: offscreen,
// with no desktop theme, in a home of its own. ctest also runs these with GTK's theme
// asked for and no display, as a desktop's session over ssh has it; there the theme's
// start ended the process before any test ran.
#include "tests/support/LoadedLibraries.h"
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

TEST(OffscreenSessionTest, DrawsOffscreenWithNoDesktopTheme)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_FALSE(LibraryLoaded("/platformthemes/"));
}

TEST(OffscreenSessionTest, KeepsEverythingOutOfTheAccountsHome)
{
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    const QString accountHome = QDir(QString::fromLocal8Bit(account->pw_dir)).canonicalPath();
    const QString home = QDir::homePath();
    EXPECT_NE(QDir(home).canonicalPath(), accountHome);
    for (const auto location : {QStandardPaths::ConfigLocation, QStandardPaths::GenericCacheLocation,
                                QStandardPaths::GenericDataLocation, QStandardPaths::RuntimeLocation})
        EXPECT_TRUE(QStandardPaths::writableLocation(location).startsWith(home + '/'))
            << QStandardPaths::writableLocation(location).toStdString();
}

} // namespace
