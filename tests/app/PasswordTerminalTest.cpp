#include "tests/app/PasswordTool.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

constexpr const char* kFirst = "Новый пароль преподавателя: ";
constexpr const char* kSecond = "Повторите пароль: ";

std::string Repeated(const std::string& piece, std::size_t characters, std::size_t perPiece)
{
    std::string text;
    for (std::size_t i = 0; i < characters / perPiece; ++i)
        text += piece;
    return text;
}

// A password typed on a terminal arrives whole, however long: the terminal's own line
// editing would hand over only its first 4095 bytes, and the tool stored that prefix.
TEST_F(PasswordTool, OnATerminalEveryLengthTheFieldTakesIsStoredWhole)
{
    if (const std::string whyNot = AsTheHomesOwnAccount(); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    const struct {
        const char* name;
        std::string password;
    } cases[] = {
        {"5,000 characters, Latin and Cyrillic", Repeated("Пароль-pw ", 5000, 10)},
        {"20,000 Cyrillic letters, 40,000 bytes", Repeated("Учитель 7 ", 20000, 10)},
        {"32,767 characters, the longest the field takes", Repeated("Учитель 7 ", 32760, 10) + "Учитель"},
        // Letters of four bytes count two characters each in the field.
        {"the longest the field takes, letters of four bytes", Repeated("\U0001D538", 16383, 1) + "я"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype length = QString::fromStdString(c.password).size();
        ASSERT_LE(length, teacher_password::kMaxLength);
        ASSERT_GE(length, 5000);
        const QDir caseHome(home.filePath(QString::number(++n)));
        ASSERT_TRUE(QDir().mkpath(caseHome.path()));
        if (account) {
            ASSERT_EQ(chown(QFile::encodeName(caseHome.path()).constData(), *account, *account), 0);
        }
        QProcessEnvironment environment = Environment();
        environment.insert("HOME", caseHome.path());
        const TerminalRun run = OnATerminal(environment, {{kFirst, c.password + "\r"}, {kSecond, c.password + "\r"}});
        ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output.substr(0, 500);
        EXPECT_NE(run.output.find("Пароль сохранён в "), std::string::npos) << run.output.substr(0, 500);
        EXPECT_EQ(run.output.find(c.password.substr(0, 20)), std::string::npos) << "nothing typed is shown";
        const QString file = caseHome.filePath(".config/linal-course/linal.conf");
        EXPECT_TRUE(Opens(file, QString::fromStdString(c.password)));
        EXPECT_FALSE(Opens(file, QString::fromStdString(c.password.substr(0, 4095))));
    }
}

// Longer than the field takes, a password is read whole too and refused: no prefix of it
// is ever stored.
TEST_F(PasswordTool, OnATerminalAPasswordLongerThanTheFieldIsRefusedWhole)
{
    if (const std::string whyNot = AsTheHomesOwnAccount(); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    const struct {
        const char* name;
        std::string password;
    } cases[] = {
        {"40,000 characters", Repeated("Учитель 7 ", 40000, 10)},
        {"32,768 characters", Repeated("Учитель 7 ", 32760, 10) + "Учитель!"},
        {"200,000 letters of four bytes", Repeated("\U0001D538", 200000, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TerminalRun run = OnATerminal(Environment(), {{kFirst, c.password + "\r"}, {kSecond, c.password + "\r"}});
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.output.substr(0, 500);
        EXPECT_NE(run.output.find("Пароль не сохранён: он длиннее 32767 знаков"), std::string::npos)
            << run.output.substr(0, 500);
        EXPECT_FALSE(QFileInfo::exists(home.filePath(".config/linal-course/linal.conf")));
    }
}

// The erase key takes back a whole letter, however many bytes it has; the kill key the
// whole line; the end-of-file key on an empty line ends the input and nothing is stored.
TEST_F(PasswordTool, OnATerminalTheEditingKeysWork)
{
    if (const std::string whyNot = AsTheHomesOwnAccount(); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    const QString file = home.filePath(".config/linal-course/linal.conf");
    const TerminalRun edited =
        OnATerminal(Environment(), {{kFirst, "Учитеxя\x7f\x7fль\r"}, {kSecond, "мусор\x15Учитель\r"}});
    ASSERT_TRUE(WIFEXITED(edited.status) && WEXITSTATUS(edited.status) == 0) << edited.output;
    EXPECT_TRUE(Opens(file, "Учитель"));

    const TerminalRun ended = OnATerminal(Environment(), {{kFirst, "\x04"}});
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 1) << ended.output;
    EXPECT_NE(ended.output.find("Пароль не прочитан"), std::string::npos) << ended.output;
    EXPECT_TRUE(Opens(file, "Учитель")) << "the password set before stays";
}

// A terminal set to KOI8-R hands over bytes that are no UTF-8: refused, so that "пароль"
// and "секрет" do not store the same password.
TEST_F(PasswordTool, OnATerminalBytesThatAreNotUtf8AreRefused)
{
    if (const std::string whyNot = AsTheHomesOwnAccount(); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    const std::string koi8 = "\xD0\xC1\xD2\xCF\xCC\xD8"; // "пароль"
    const TerminalRun run = OnATerminal(Environment(), {{kFirst, koi8 + "\r"}, {kSecond, koi8 + "\r"}});
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.output;
    EXPECT_NE(run.output.find("Пароль не сохранён: он не в кодировке UTF-8"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("сохранён в"), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(home.filePath(".config/linal-course/linal.conf")));
}

// Interrupted while the terminal is silent, the tool gives the terminal back as it found
// it: echo and line editing on. Stopped and continued, it goes on reading, silent again.
TEST_F(PasswordTool, OnATerminalASignalGivesTheTerminalBack)
{
    if (const std::string whyNot = AsTheHomesOwnAccount(); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    const struct {
        const char* name;
        std::vector<Keys> keys;
    } cases[] = {
        {"Ctrl-C at the first question", {{kFirst, "Учит\x03"}}},
        {"Ctrl-C at the second question", {{kFirst, "Учитель\r"}, {kSecond, "Уч\x03"}}},
        {"Ctrl-\\ at the first question", {{kFirst, "Учит\x1c"}}},
        {"SIGTERM", {{kFirst, "Учит", SIGTERM}}},
        {"SIGHUP", {{kFirst, "Учитель\r"}, {kSecond, "Уч", SIGHUP}}},
        {"SIGPIPE", {{kFirst, "Учит", SIGPIPE}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TerminalRun run = OnATerminal(Environment(), c.keys);
        EXPECT_TRUE(WIFSIGNALED(run.status)) << run.output;
        EXPECT_NE(run.after.c_lflag & ECHO, 0u) << "echo is back";
        EXPECT_NE(run.after.c_lflag & ICANON, 0u) << "line editing is back";
        EXPECT_FALSE(QFileInfo::exists(home.filePath(".config/linal-course/linal.conf")));
    }
    const TerminalRun stopped =
        OnATerminal(Environment(), {{kFirst, "Учи", SIGTSTP}, {"", "тель\r"}, {kSecond, "Учитель\r"}});
    EXPECT_TRUE(WIFEXITED(stopped.status) && WEXITSTATUS(stopped.status) == 0) << stopped.output;
    EXPECT_TRUE(Opens(home.filePath(".config/linal-course/linal.conf"), "Учитель"));
}

// `linal-password | true`: the prompt meets a pipe nobody reads, and the tool ends there
// by SIGPIPE with the terminal silent. A shell such as dash does not put the terminal
// back for it: without echo the teacher would type the next commands blind.
TEST_F(PasswordTool, OnATerminalAnOutputNobodyReadsGivesTheTerminalBack)
{
    if (const std::string whyNot = AsTheHomesOwnAccount(); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    const TerminalRun run = OnATerminal(Environment(), {}, true);
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGPIPE) << run.status << ": " << run.output;
    EXPECT_NE(run.after.c_lflag & ECHO, 0u) << "echo is back";
    EXPECT_NE(run.after.c_lflag & ICANON, 0u) << "line editing is back";
    EXPECT_FALSE(QFileInfo::exists(home.filePath(".config/linal-course/linal.conf")));
}

} // namespace
