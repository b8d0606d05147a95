/*
 * Tests the password command in two ways. RunCommand runs it in this process, feeding typed lines
 * to its prompt and catching both output streams; the PasswordTool fixture starts it as a separate
 * tool with a real environment. Each case sets up the password files through PasswordFiles, runs
 * the command, and then checks the exit code, the text on the expected stream, which of the user
 * and system files exist, and which password opens afterwards. A refusal must come before any
 * prompt, which is shown by a count of zero questions asked. What a link points to must stay
 * untouched.
 */
#include "app/PasswordCommand.h"
#include "tests/app/PasswordTool.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PassOver.h"

#include <QFileInfo>
#include <deque>
#include <iostream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using teacher_password::Scope;

// The command runs in this process. Each prompt takes the next typed line and adds one to
// run.asked; once the lines run out, the prompt returns nullopt, as when input ends. The root flag
// goes to the command exactly as given, so root-only paths can run under any account.
ToolRun RunCommand(std::vector<std::string> arguments, std::deque<std::string> typed, bool root)
{
    ToolRun run;
    // These two streams stand in for the output and the error output, so each check can tell which
    // one a message went to.
    std::ostringstream out, err;
    // The prompt captures typed and run by reference; both outlive the command, which is used only
    // within this call.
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

// Letters of two bytes each, one character of the password field each.
const std::string kLongest = [] {
    std::string text;
    // The limit is counted in characters, not bytes: this text holds kMaxLength characters but
    // twice as many bytes, and the row "the longest" expects it to be stored.
    for (int i = 0; i < teacher_password::kMaxLength; ++i)
        text += "я";
    return text;
}();
// This is one character past the limit; the row "too long" expects the refusal to name 32767.
const std::string kTooLong = kLongest + "я";

TEST(PasswordCommand, WritesOnlyWhatItShouldAndSaysSo)
{
    // Each row runs the command once. Where nothing may be stored, written and opens are null.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::deque<std::string> typed;
        bool root;
        // When set, the user file's path is made empty, as when HOME is unset; the row "system as
        // root" sets it to show that the system file does not need it.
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
        // Root would write wherever the links of the account whose HOME it was given point.
        {"user as root", {}, {"Учитель", "Учитель"}, true, false, 1, "Пароль не сохранён: от имени root", nullptr,
         nullptr},
        // What the password field takes, and what it never could.
        {"the longest", {}, {kLongest, kLongest}, false, false, 0, "Пароль сохранён", "user", kLongest.c_str()},
        {"too long", {}, {kTooLong, kTooLong}, false, false, 1, "Пароль не сохранён: он длиннее 32767", nullptr,
         nullptr},
        {"NUL", {}, {std::string("a\0b", 3), std::string("a\0b", 3)}, false, false, 1,
         "Пароль не сохранён: в нём управляющий знак (код 0)", nullptr, nullptr},
        {"escape", {}, {"a\x1b[0m", "a\x1b[0m"}, false, false, 1, "управляющий знак (код 27)", nullptr, nullptr},
        {"tab", {}, {"a\tb", "a\tb"}, false, false, 1, "управляющий знак (код 9)", nullptr, nullptr},
        {"C1 control", {}, {"a\u0085b", "a\u0085b"}, false, false, 1, "управляющий знак (код 133)", nullptr, nullptr},
        {"system too long", {"--system"}, {kTooLong, kTooLong}, true, false, 1, "он длиннее", nullptr, nullptr},
    };
    // A trailing carriage return is dropped before the two lines are compared and stored, so
    // "Учитель\r" and "Учитель" match, and afterwards only "Учитель" opens.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A row that writes the system file as root is passed over when SystemFileOutOfReach says
        // so for that row.
        if (SystemFileOutOfReach(c.name, c.root && c.arguments == std::vector<std::string>{"--system"}))
            continue;
        // Constructed for each row, so every row starts from its own files.
        PasswordFiles files;
        // Only the user path is cleared; the system path stays the one these files give.
        if (c.homeless)
            teacher_password::setFilesForTests({files.files.system, {}});
        const ToolRun run = RunCommand(c.arguments, c.typed, c.root);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // A success message is looked for in the output, and a refusal in the error output.
        EXPECT_NE((c.exitCode == 0 ? run.out : run.err).find(c.says), std::string::npos) << run.out << run.err;
        // Only the file named in written may exist afterwards; a null written means neither file
        // exists.
        EXPECT_EQ(QFileInfo::exists(files.files.user), c.written && std::string(c.written) == "user");
        EXPECT_EQ(QFileInfo::exists(files.files.system), c.written && std::string(c.written) == "system");
        if (c.opens) {
            EXPECT_TRUE(teacher_password::matches(QString::fromUtf8(c.opens)));
            // The stored password has no trailing carriage return, even where one was typed.
            EXPECT_FALSE(teacher_password::matches(QString::fromUtf8(c.opens) + "\r"));
        }
        // A refusal must print nothing to the output, not even part of a success line.
        if (c.exitCode != 0) {
            EXPECT_EQ(run.out, "") << "no word of success";
        }
    }
}

TEST(PasswordCommand, RefusesBeforeAskingWhenItCouldNotWriteAnyway)
{
    PasswordFiles files;
    // Asking for --system without root is refused with zero prompts.
    EXPECT_EQ(RunCommand({"--system"}, {"a", "a"}, false).asked, 0);
    teacher_password::setFilesForTests({files.files.system, {}});
    // With the user file's path cleared, the user scope is refused with zero prompts as well.
    EXPECT_EQ(RunCommand({}, {"a", "a"}, false).asked, 0);
}

TEST(PasswordCommand, AFailedWriteExitsNonZeroAndSaysWhy)
{
    PasswordFiles files;
    // The user file's folder is taken by a plain file, so nothing can be written.
    const QString folder = QFileInfo(files.files.user).absolutePath();
    // Only the parent of the user file's folder is made, so the plain file can take the folder's
    // own name.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
    QFile blocker(folder);
    // Opening the file for writing creates it as a plain file in the place where the folder should
    // be.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const ToolRun run = RunCommand({}, {"Учитель", "Учитель"}, false);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Пароль не сохранён: "), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    // The failed write leaves no password set at all.
    EXPECT_EQ(teacher_password::status(), teacher_password::Status::Unset);
}

// A folder or file of the password that is a link, or another account's, is refused
// before anything is asked, and what the link points to stays as it was.
TEST(PasswordCommand, RefusesALinkOrAnothersFolderBeforeAsking)
{
    // This is empty when no unused uid is found; the root-only rows are then passed over.
    const std::optional<uid_t> other = UnusedUid();
    const struct {
        const char* name;
        const char* says;
        bool needsRoot;
        std::function<void(const PasswordFiles& files, const QString& elsewhere)> prepare;
    } cases[] = {
        {"the folder a link", "символическая ссылка, а не папка", false,
         [](const PasswordFiles& files, const QString& elsewhere) {
             // The user file's folder itself becomes a link to elsewhere.
             ASSERT_TRUE(QFile::link(elsewhere, QFileInfo(files.files.user).absolutePath()));
         }},
        {"the file a link", "символическая ссылка, а не файл", false,
         [](const PasswordFiles& files, const QString& elsewhere) {
             ASSERT_TRUE(QDir().mkpath(QFileInfo(files.files.user).absolutePath()));
             // The folder is real, but the file is a link to notes.txt, whose contents must
             // survive.
             ASSERT_TRUE(QFile::link(elsewhere + "/notes.txt", files.files.user));
         }},
        {"another's folder", "принадлежит другому пользователю", true,
         [&](const PasswordFiles& files, const QString&) {
             const QString folder = QFileInfo(files.files.user).absolutePath();
             ASSERT_TRUE(QDir().mkpath(folder));
             // Only root can give the folder away.
             ASSERT_EQ(chown(QFile::encodeName(folder).constData(), *other, *other), 0);
         }},
        {"another's file", "принадлежит другому пользователю", true,
         [&](const PasswordFiles& files, const QString&) {
             // A record is written first, so there is a file to give to the other account.
             files.write(Scope::User, "[teacher]\n");
             ASSERT_EQ(chown(QFile::encodeName(files.files.user).constData(), *other, *other), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Root-only rows are passed over with a note instead of failing.
        if (c.needsRoot && (!RunningAsRoot() || !other)) {
            PassOver(c.name, "giving a file to another account needs root");
            continue;
        }
        PasswordFiles files;
        // elsewhere holds notes.txt; after the refusal it must still hold only that file, with the
        // same bytes.
        const QString elsewhere = files.dir.filePath("elsewhere");
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        Put(elsewhere + "/notes.txt", "notes");
        // The folder above the user file's folder is made, so prepare has a place to put a link or
        // a folder.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(QFileInfo(files.files.user).absolutePath()).absolutePath()));
        c.prepare(files, elsewhere);
        const ToolRun run = RunCommand({}, {"Учитель", "Учитель"}, false);
        EXPECT_EQ(run.exitCode, 1);
        // A count of zero shows that the refusal came before any prompt.
        EXPECT_EQ(run.asked, 0);
        EXPECT_NE(run.err.find("Пароль не сохранён: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Contents(elsewhere + "/notes.txt"), QByteArray("notes"));
        // Hidden entries are listed too, so a dotfile left behind by a write would show.
        EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"notes.txt"});
    }
}

// Through a link to the home itself, the line names the file that now holds the record.
TEST(PasswordCommand, TheSuccessLineNamesTheFileWritten)
{
    PasswordFiles files;
    const QString realHome = files.dir.filePath("real-home");
    ASSERT_TRUE(QDir().mkpath(realHome));
    // The home lies three folders above the user file, which sits at
    // .config/linal-course/linal.conf under it.
    const QString home = QFileInfo(QFileInfo(QFileInfo(files.files.user).absolutePath()).absolutePath()).absolutePath();
    // The home must not exist yet, or the link could not be made; from now on it leads to
    // realHome.
    ASSERT_TRUE(QFile::link(realHome, home));
    const ToolRun run = RunCommand({}, {"Учитель", "Учитель"}, false);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The expected path is built from realHome's canonical path, so the success line must name the
    // resolved file and not the path through the link.
    const QString written = QFileInfo(realHome).canonicalFilePath() + "/.config/linal-course/linal.conf";
    // Only the first line of the output is compared.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Пароль сохранён в " + written.toStdString());
    EXPECT_TRUE(QFileInfo(written).isFile());
}

// Bytes that are no UTF-8 would each become the same replacement character: "пароль"
// and "секрет" typed on a KOI8-R terminal would store one password. Refused, for a
// pipe as for a terminal.
TEST(PasswordCommand, RefusesBytesThatAreNotUtf8)
{
    // Each row is one line of bytes typed twice, so both lines match and only the encoding can
    // cause the refusal.
    const struct {
        const char* name;
        std::string typed;
    } cases[] = {
        {"\"пароль\" in KOI8-R", "\xD0\xC1\xD2\xCF\xCC\xD8"},
        {"\"секрет\" in KOI8-R", "\xD3\xC5\xCB\xD2\xC5\xD4"},
        {"\"пароль\" in CP1251", "\xEF\xE0\xF0\xEE\xEB\xFC"},
        {"Latin letters and one Latin-1 byte", "caf\xE9"},
        {"a letter cut in half", "пароль\xD1"},
        {"an overlong slash", "a\xC0\xAF" "b"},
        {"a UTF-16 surrogate", "a\xED\xA0\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row runs in both scopes, with root set for the system one.
        for (const bool system : {false, true}) {
            if (SystemFileOutOfReach(c.name, system))
                continue;
            PasswordFiles files;
            const ToolRun run = RunCommand(system ? std::vector<std::string>{"--system"} : std::vector<std::string>{},
                                           {c.typed, c.typed}, system);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_NE(run.err.find("Пароль не сохранён: он не в кодировке UTF-8"), std::string::npos) << run.err;
            EXPECT_EQ(run.out, "");
            // No password is set after the refusal, in either scope.
            EXPECT_EQ(teacher_password::status(), teacher_password::Status::Unset);
        }
    }
}

// The settings folder above the program's (~/.config) must be the account's own and no
// link, like the folder and the file: through a link to another account's folder, or in
// a folder of another account's, that account could put its record in place.
TEST(PasswordCommand, RefusesASettingsFolderThatIsALinkOrAnothers)
{
    // The owner for the root-only rows; when it is empty, those rows are passed over.
    const std::optional<uid_t> other = UnusedUid();
    const struct {
        const char* name;
        bool needsRoot;
        bool link; // a link to "elsewhere"; else "elsewhere" itself stands there
        const char* says;
    } cases[] = {
        {"a link to the account's own folder", false, true, "символическая ссылка на папку"},
        {"a link to another account's folder open to all", true, true, "символическая ссылка, а не папка"},
        {"another account's folder open to all", true, false, "принадлежит другому пользователю"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && (!RunningAsRoot() || !other)) {
            PassOver(c.name, "giving a folder to another account needs root");
            continue;
        }
        PasswordFiles files;
        // The settings folder above the program's own folder, two levels above the user file.
        const QString config = QFileInfo(QFileInfo(files.files.user).absolutePath()).absolutePath();
        // Only its parent is made, so config itself can become a link or a folder made below.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(config).absolutePath()));
        // Without a link, elsewhere is config itself, so the folder given away is the settings
        // folder.
        const QString elsewhere = c.link ? files.dir.filePath("elsewhere") : config;
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        if (c.needsRoot) {
            // Mode 01777 opens the folder to all with the sticky bit, so only the owner check, not
            // the permissions, can stop a write there.
            ASSERT_EQ(chmod(QFile::encodeName(elsewhere).constData(), 01777), 0);
            ASSERT_EQ(chown(QFile::encodeName(elsewhere).constData(), *other, *other), 0);
        }
        if (c.link) {
            ASSERT_TRUE(QFile::link(elsewhere, config));
        }
        // The refusal is checked three ways: obstacleToStore, store itself, and the whole command.
        // Each must name the same reason.
        EXPECT_NE(teacher_password::obstacleToStore(Scope::User).indexOf(QString::fromUtf8(c.says)), -1)
            << teacher_password::obstacleToStore(Scope::User).toStdString();
        EXPECT_NE(teacher_password::store(Scope::User, "Учитель").indexOf(QString::fromUtf8(c.says)), -1);
        const ToolRun run = RunCommand({}, {"Учитель", "Учитель"}, false);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.asked, 0);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        // Whatever the refusal, the folder the link leads to, or the settings folder itself, stays
        // empty.
        EXPECT_TRUE(QDir(elsewhere).isEmpty()) << "nothing written there";
    }
}

TEST(PasswordCommand, AUserPasswordUnderASystemOneIsSaidToBeIgnored)
{
    PasswordFiles files;
    // A system password is stored first; the user password is still written and the command exits
    // 0.
    files.store(Scope::System, "Админ");
    const ToolRun run = RunCommand({}, {"Учитель", "Учитель"}, false);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("действует общий пароль"), std::string::npos) << run.out;
    // matches follows the system password, so the user password just stored does not open.
    EXPECT_FALSE(teacher_password::matches("Учитель"));
}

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
    // Root writes into any home: as root, the tool runs under the home's own account.
    if (const std::string whyNot = AsTheHomesOwnAccount(); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    // The home is left readable and enterable only by its owner, so nothing can be made in it.
    ASSERT_TRUE(QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const ToolRun run = Start(Environment(), "Учитель\nУчитель\n");
    // Permissions are restored at once, before the checks, so the home can be removed afterwards
    // whatever they find.
    QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("Пароль не сохранён"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("сохранён в"), std::string::npos) << run.out;
}

TEST_F(PasswordTool, WritesThePrivateUserFileUnderHome)
{
    if (const std::string whyNot = AsTheHomesOwnAccount(); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    // The lines end in CR LF; Opens below shows that the stored password kept no carriage return.
    const ToolRun run = Start(Environment(), "Учитель 7\r\nУчитель 7\r\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QString file = home.filePath(".config/linal-course/linal.conf");
    EXPECT_NE(run.out.find(file.toStdString()), std::string::npos) << run.out;
    using P = QFileDevice::Permission;
    // Only the nine access bits are compared: the file must be 0600 and its folder 0700.
    const QFileDevice::Permissions mask = P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::WriteGroup |
                                          P::ExeGroup | P::ReadOther | P::WriteOther | P::ExeOther;
    EXPECT_EQ(QFile::permissions(file) & mask, P::ReadOwner | P::WriteOwner);
    EXPECT_EQ(QFile::permissions(QFileInfo(file).absolutePath()) & mask, P::ReadOwner | P::WriteOwner | P::ExeOwner);
    EXPECT_TRUE(Opens(file, "Учитель 7"));
}

// A relative XDG_CONFIG_HOME is ignored, as the XDG rules say: the record goes where the
// program, started from any folder, reads it, not under the folder the tool ran in.
TEST_F(PasswordTool, ARelativeXdgConfigHomeIsIgnored)
{
    if (const std::string whyNot = AsTheHomesOwnAccount(); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    const QString elsewhere = home.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // As root, elsewhere is given to the account the tool runs under, so that account may work in
    // it.
    if (account) {
        ASSERT_EQ(chown(QFile::encodeName(elsewhere).constData(), *account, *account), 0);
    }
    QProcessEnvironment environment = Environment();
    // A relative value, which must be ignored in favour of the home's .config.
    environment.insert("XDG_CONFIG_HOME", "settings");
    // The tool runs from elsewhere, the folder under which a relative settings folder would land.
    workingDirectory = elsewhere;
    const ToolRun run = Start(environment, "Учитель\nУчитель\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QString file = home.filePath(".config/linal-course/linal.conf");
    EXPECT_NE(run.out.find("Пароль сохранён в " + file.toStdString() + "\n"), std::string::npos) << run.out;
    EXPECT_TRUE(Opens(file, "Учитель"));
    EXPECT_TRUE(QDir(elsewhere).isEmpty()) << "nothing under the folder the tool ran in";
}

TEST_F(PasswordTool, AsRootWithoutSystemItRefusesAndWritesNothing)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "only root can be refused as root";
    const ToolRun run = Start(Environment(), "Учитель\nУчитель\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Пароль не сохранён: "), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("сохранён в"), std::string::npos) << run.out;
    // Not even the .config folder is made before the refusal.
    EXPECT_FALSE(QFileInfo::exists(home.filePath(".config")));
}

// The tool writes only into a real folder and file of its account's, and only a password
// the password window can take; a 50 MB line is refused like any line too long.
TEST_F(PasswordTool, RefusesALinkedFolderOrFileAndPasswordsTheWindowCannotTake)
{
    if (const std::string whyNot = AsTheHomesOwnAccount(); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    const QByteArray tooLong = QByteArray::fromStdString(kTooLong);
    // A single 50 MB line of one byte, which must be refused as too long, like kTooLong.
    const QByteArray huge(50 * 1024 * 1024, 'x');
    const struct {
        const char* name;
        const char* link; // what is made a link to the folder "elsewhere"
        QByteArray password;
        const char* says;
    } cases[] = {
        {"the folder a link", ".config/linal-course", "Учитель", "символическая ссылка"},
        {"the file a link", ".config/linal-course/linal.conf", "Учитель", "символическая ссылка"},
        {"too long", nullptr, tooLong, "длиннее"},
        {"50 MB", nullptr, huge, "длиннее"},
        {"escape", nullptr, "Учитель\x1b", "управляющий знак"},
    };
    // Each case gets its own numbered home, so the links made for one case cannot reach the next.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A home of its own for each case, under the account's.
        const QDir caseHome(home.filePath(QString::number(++n)));
        const QString elsewhere = caseHome.filePath("elsewhere");
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        ASSERT_TRUE(QDir().mkpath(caseHome.filePath(".config")));
        if (c.link) {
            ASSERT_TRUE(QDir().mkpath(caseHome.filePath(".config/linal-course")));
            // Whatever stands where the link goes is removed first, because the link cannot be
            // made over it.
            QDir(caseHome.filePath(c.link)).removeRecursively();
            // A link ending in .conf leads to notes.txt in elsewhere; any other link leads to
            // elsewhere itself.
            ASSERT_TRUE(QFile::link(std::string(c.link).ends_with(".conf") ? elsewhere + "/notes.txt" : elsewhere,
                                    caseHome.filePath(c.link)));
        }
        if (account) {
            // As root, every entry made here is given to the tool's account; the empty name, left
            // when a case has no link, is skipped.
            for (const QString& name : {QString("."), QString("elsewhere"), QString(".config"),
                                        QString(".config/linal-course"), QString(c.link)}) {
                const QFileInfo info(caseHome.filePath(name));
                // isSymLink also catches a link whose target does not exist, for which exists() is
                // false.
                if (!name.isEmpty() && (info.exists() || info.isSymLink())) {
                    // lchown changes the owner of the link itself, not of what it points to.
                    ASSERT_EQ(lchown(QFile::encodeName(info.filePath()).constData(), *account, *account), 0);
                }
            }
        }
        QProcessEnvironment environment = Environment();
        environment.insert("HOME", caseHome.path());
        const ToolRun run = Start(environment, c.password + "\n" + c.password + "\n");
        EXPECT_EQ(run.exitCode, 1);
        // Failure output is cut to 300 bytes, as one case feeds a 50 MB input.
        EXPECT_NE(run.err.find("Пароль не сохранён: "), std::string::npos) << run.err.substr(0, 300);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err.substr(0, 300);
        EXPECT_EQ(run.out.find("сохранён в"), std::string::npos) << run.out.substr(0, 300);
        EXPECT_TRUE(QDir(elsewhere).isEmpty()) << "nothing written where a link points";
        EXPECT_FALSE(QFileInfo(caseHome.filePath(".config/linal-course/linal.conf")).isFile());
    }
}

// The tool itself refuses a linked ~/.config: before, it wrote into another account's
// folder open to all through it, and that account then put its own record in place.
TEST_F(PasswordTool, RefusesASettingsFolderThatIsALinkOrAnothers)
{
    if (const std::string whyNot = AsTheHomesOwnAccount(); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    // As root, the folder open to all belongs to an account besides the tool's.
    const std::optional<uid_t> other = account ? UnusedUid(1) : std::nullopt;
    if (account && !other)
        GTEST_SKIP() << "no second unused uid for the folder's owner";
    const struct {
        const char* name;
        bool link;
        const char* says;
    } cases[] = {
        {"~/.config a link to a folder open to all", true, "символическая ссылка, а не папка"},
        {"~/.config another account's folder", false, "принадлежит другому пользователю"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row for another account's folder needs other; the link row runs either way.
        if (!c.link && !other) {
            PassOver(c.name, "giving a folder to another account needs root");
            continue;
        }
        const QDir caseHome(home.filePath(QString::number(++n)));
        ASSERT_TRUE(QDir().mkpath(caseHome.path()));
        // With a link, shared is a separate folder that .config will lead to; without one, shared
        // is .config itself.
        const QString shared = c.link ? caseHome.filePath("shared") : caseHome.filePath(".config");
        ASSERT_TRUE(QDir().mkpath(shared));
        // Open to all with the sticky bit, so only the link and owner checks can stop the write.
        ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 01777), 0);
        if (c.link) {
            ASSERT_TRUE(QFile::link(shared, caseHome.filePath(".config")));
        }
        // The home and the .config entry go to the tool's account and shared goes to the other
        // one; in the folder row .config is shared, so the last chown leaves it with the other
        // account.
        if (account && other) {
            const uid_t own = *account;
            const uid_t others = *other;
            ASSERT_EQ(chown(QFile::encodeName(caseHome.path()).constData(), own, own), 0);
            ASSERT_EQ(lchown(QFile::encodeName(caseHome.filePath(".config")).constData(), own, own), 0);
            ASSERT_EQ(chown(QFile::encodeName(shared).constData(), others, others), 0);
        }
        QProcessEnvironment environment = Environment();
        environment.insert("HOME", caseHome.path());
        const ToolRun run = Start(environment, "Учитель\nУчитель\n");
        // Without root the folder open to all is the account's own: the message then says
        // what to do instead.
        const char* says = c.link && !other ? "символическая ссылка на папку" : c.says;
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("Пароль не сохранён: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(says), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("сохранён в"), std::string::npos) << run.out;
        // The folder open to all must stay empty whichever refusal was given.
        EXPECT_TRUE(QDir(shared).isEmpty()) << "nothing written into the folder open to all";
    }
}

// A dotfile manager makes ~/.config the account's own link to a folder of its own. The
// link stays refused, as it could be swapped, but the teacher is told where it leads and
// what to do; the settings folder named in XDG_CONFIG_HOME then takes the record, and
// it too must be no link.
TEST_F(PasswordTool, ALinkedSettingsFolderIsNamedWithWhatToDo)
{
    if (const std::string whyNot = AsTheHomesOwnAccount(); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    const QDir teacher(home.filePath("teacher"));
    ASSERT_TRUE(QDir().mkpath(teacher.filePath("dotfiles/config")));
    // The link is relative, leading to dotfiles/config beside it.
    ASSERT_TRUE(QFile::link("dotfiles/config", teacher.filePath(".config")));
    if (account) {
        // The empty name is the teacher's home itself; lchown gives the link itself, not its
        // target, to the account.
        for (const char* name : {"", "dotfiles", "dotfiles/config", ".config"}) {
            ASSERT_EQ(lchown(QFile::encodeName(teacher.filePath(name)).constData(), *account, *account), 0) << name;
        }
    }
    const QString link = teacher.filePath(".config");
    // The canonical path of the folder the link leads to, which the refusal must name.
    const QString real = QFileInfo(teacher.filePath("dotfiles/config")).canonicalFilePath();
    // The whole error output is compared word for word, so any change to the wording breaks these
    // rows.
    const auto refusal = [&](const QString& named) {
        return "Пароль не сохранён: " + named.toStdString() + " — символическая ссылка на папку " + real.toStdString() +
               ", а через ссылку пароль не сохраняется и не читается: её можно подменить. Укажите эту папку в "
               "переменной окружения XDG_CONFIG_HOME для всего сеанса, чтобы её видели и linal-password, и "
               "программа, или замените ссылку самой папкой\n";
    };
    const struct {
        const char* name;
        QString configHome; // XDG_CONFIG_HOME, unset when empty
        std::string err;
    } cases[] = {
        {"~/.config a link", {}, refusal(link)},
        {"XDG_CONFIG_HOME naming the link", link, refusal(link)},
        {"XDG_CONFIG_HOME naming the folder it leads to", real, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = Environment();
        environment.insert("HOME", teacher.path());
        // An empty configHome leaves XDG_CONFIG_HOME unset, so the home's .config is used.
        if (!c.configHome.isEmpty())
            environment.insert("XDG_CONFIG_HOME", c.configHome);
        const ToolRun run = Start(environment, "Учитель\nУчитель\n");
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.exitCode, c.err.empty() ? 0 : 1);
        // With XDG_CONFIG_HOME naming the real folder, the record goes directly under it, not
        // under the .config link.
        const QString file = real + "/linal-course/linal.conf";
        if (c.err.empty()) {
            EXPECT_NE(run.out.find("Пароль сохранён в " + file.toStdString() + "\n"), std::string::npos) << run.out;
            EXPECT_TRUE(Opens(file, "Учитель"));
        } else {
            // After a refusal, nothing may appear in the folder the link leads to.
            EXPECT_TRUE(QDir(real).isEmpty()) << "nothing written where the link leads";
        }
    }
}

} // namespace
