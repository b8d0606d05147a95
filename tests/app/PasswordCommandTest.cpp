#include "app/PasswordCommand.h"
#include "tests/app/PasswordFiles.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <deque>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using teacher_password::Scope;

struct ToolRun {
    int exitCode = 0;
    std::string out, err;
    int asked = 0;
};

ToolRun RunCommand(std::vector<std::string> arguments, std::deque<std::string> typed, bool root)
{
    ToolRun run;
    std::ostringstream out, err;
    const PasswordCommand command{std::move(arguments),
                                  [&](const char*) -> std::optional<std::string> {
                                      ++run.asked;
                                      if (typed.empty())
                                          return std::nullopt;
                                      std::string line = typed.front();
                                      typed.pop_front();
                                      return line;
                                  },
                                  root, out, err};
    run.exitCode = command.run();
    run.out = out.str();
    run.err = err.str();
    return run;
}

TEST(PasswordCommand, WritesOnlyWhatItShouldAndSaysSo)
{
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::deque<std::string> typed;
        bool root;
        bool homeless;
        int exitCode;
        const char* says; // in the error output, or in the output on success
        const char* written; // in which file: "user", "system" or nothing
        const char* opens;   // the password that opens afterwards
    } cases[] = {
        {"user", {}, {"Учитель 7", "Учитель 7"}, false, false, 0, "Пароль сохранён в ", "user", "Учитель 7"},
        {"carriage returns", {}, {"Учитель\r", "Учитель\r"}, false, false, 0, "Пароль сохранён", "user", "Учитель"},
        {"one carriage return", {}, {"Учитель\r", "Учитель"}, false, false, 0, "Пароль сохранён", "user", "Учитель"},
        {"system as root", {"--system"}, {"Админ", "Админ"}, true, true, 0, "только этот пароль", "system", "Админ"},
        {"empty", {}, {"", ""}, false, false, 1, "Пустой пароль не принимается", nullptr, nullptr},
        {"only a carriage return", {}, {"\r", "\r"}, false, false, 1, "Пустой пароль не принимается", nullptr, nullptr},
        {"empty system", {"--system"}, {"", ""}, true, false, 1, "Пустой пароль", nullptr, nullptr},
        {"different", {}, {"один", "другой"}, false, false, 1, "Пароли не совпадают", nullptr, nullptr},
        {"input ends", {}, {"один"}, false, false, 1, "Пароль не прочитан", nullptr, nullptr},
        {"system not as root", {"--system"}, {"Админ", "Админ"}, false, false, 1, "от имени root", nullptr, nullptr},
        {"no HOME", {}, {"Учитель", "Учитель"}, false, true, 1, "Не задана переменная HOME", nullptr, nullptr},
        {"unknown option", {"--sistem"}, {"x", "x"}, true, false, 2, "Использование", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PasswordFiles files;
        if (c.homeless)
            teacher_password::setFilesForTests({files.files.system, {}});
        const ToolRun run = RunCommand(c.arguments, c.typed, c.root);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE((c.exitCode == 0 ? run.out : run.err).find(c.says), std::string::npos) << run.out << run.err;
        EXPECT_EQ(QFileInfo::exists(files.files.user), c.written && std::string(c.written) == "user");
        EXPECT_EQ(QFileInfo::exists(files.files.system), c.written && std::string(c.written) == "system");
        if (c.opens) {
            EXPECT_TRUE(teacher_password::matches(QString::fromUtf8(c.opens)));
            EXPECT_FALSE(teacher_password::matches(QString::fromUtf8(c.opens) + "\r"));
        }
        if (c.exitCode != 0) {
            EXPECT_EQ(run.out, "") << "no word of success";
        }
    }
}

TEST(PasswordCommand, RefusesBeforeAskingWhenItCouldNotWriteAnyway)
{
    PasswordFiles files;
    EXPECT_EQ(RunCommand({"--system"}, {"a", "a"}, false).asked, 0);
    teacher_password::setFilesForTests({files.files.system, {}});
    EXPECT_EQ(RunCommand({}, {"a", "a"}, false).asked, 0);
}

TEST(PasswordCommand, AFailedWriteExitsNonZeroAndSaysWhy)
{
    PasswordFiles files;
    // The user file's folder is taken by a plain file, so nothing can be written.
    const QString folder = QFileInfo(files.files.user).absolutePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const ToolRun run = RunCommand({}, {"Учитель", "Учитель"}, false);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Пароль не сохранён: "), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(teacher_password::status(), teacher_password::Status::Unset);
}

TEST(PasswordCommand, AUserPasswordUnderASystemOneIsSaidToBeIgnored)
{
    PasswordFiles files;
    files.store(Scope::System, "Админ");
    const ToolRun run = RunCommand({}, {"Учитель", "Учитель"}, false);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("действует общий пароль"), std::string::npos) << run.out;
    EXPECT_FALSE(teacher_password::matches("Учитель"));
}

// The installed tool itself, with the machine's real locations under a home of the test's.
class PasswordTool : public ::testing::Test {
protected:
    ToolRun Start(const QProcessEnvironment& environment, const QByteArray& input)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(LINAL_PASSWORD_TOOL), {});
        EXPECT_TRUE(tool.waitForStarted());
        tool.write(input);
        tool.closeWriteChannel();
        EXPECT_TRUE(tool.waitForFinished(60000));
        return {tool.exitCode(), tool.readAllStandardOutput().toStdString(), tool.readAllStandardError().toStdString()};
    }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("XDG_CONFIG_HOME");
        environment.insert("HOME", home.path());
        return environment;
    }

    QTemporaryDir home;
};

TEST_F(PasswordTool, WithoutHOMEItRefuses)
{
    QProcessEnvironment environment = Environment();
    environment.remove("HOME");
    const ToolRun run = Start(environment, "Учитель\nУчитель\n");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("HOME"), std::string::npos) << run.err;
    EXPECT_FALSE(QFileInfo::exists("//.config/linal-course/linal.conf"));
}

TEST_F(PasswordTool, AnUnwritableHomeExitsNonZeroWithoutAWordOfSuccess)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into any home; needs an ordinary user";
    ASSERT_TRUE(QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const ToolRun run = Start(Environment(), "Учитель\nУчитель\n");
    QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("Пароль не сохранён"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("сохранён в"), std::string::npos) << run.out;
}

TEST_F(PasswordTool, WritesThePrivateUserFileUnderHome)
{
    const ToolRun run = Start(Environment(), "Учитель 7\r\nУчитель 7\r\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QString file = home.filePath(".config/linal-course/linal.conf");
    EXPECT_NE(run.out.find(file.toStdString()), std::string::npos) << run.out;
    using P = QFileDevice::Permission;
    const QFileDevice::Permissions mask = P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::WriteGroup |
                                          P::ExeGroup | P::ReadOther | P::WriteOther | P::ExeOther;
    EXPECT_EQ(QFile::permissions(file) & mask, P::ReadOwner | P::WriteOwner);
    EXPECT_EQ(QFile::permissions(QFileInfo(file).absolutePath()) & mask, P::ReadOwner | P::WriteOwner | P::ExeOwner);
    teacher_password::setFilesForTests({home.filePath("no-system-file"), file});
    EXPECT_TRUE(teacher_password::matches("Учитель 7"));
    teacher_password::clearTestFiles();
}

} // namespace
