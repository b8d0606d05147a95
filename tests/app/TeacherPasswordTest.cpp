#include "tests/app/PasswordFiles.h"
#include "app/PasswordHash.h"
#include "tests/support/FileBytes.h"
#include "tests/support/OtherAccount.h"
#include "tests/support/PassOver.h"
#include "tests/support/SmallTmpfs.h"

#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/stat.h>

namespace {

using teacher_password::Scope;
using teacher_password::Status;

class TeacherPasswordTest : public ::testing::Test {
protected:
    PasswordFiles files;
};

TEST_F(TeacherPasswordTest, NothingMatchesWhileUnset)
{
    EXPECT_EQ(teacher_password::status(), Status::Unset);
    EXPECT_FALSE(teacher_password::matches(""));
    EXPECT_FALSE(teacher_password::matches("anything"));
}

TEST_F(TeacherPasswordTest, OnlyTheExactTextMatches)
{
    files.store(Scope::User, "Учитель 7");
    ASSERT_EQ(teacher_password::status(), Status::Ready);
    const struct {
        const char* typed;
        bool right;
    } cases[] = {{"Учитель 7", true}, {"учитель 7", false}, {"Учитель 7 ", false}, {" Учитель 7", false},
                 {"", false},         {"Учитель", false},   {"Учитель 7\r", false}};
    for (const auto& c : cases)
        EXPECT_EQ(teacher_password::matches(QString::fromUtf8(c.typed)), c.right) << c.typed;
}

// While the administrator's file exists, a student's own record opens nothing.
TEST_F(TeacherPasswordTest, TheSystemPasswordWinsOverTheUsersOwn)
{
    const struct {
        const char* name;
        const char* system; // nullptr: no file
        const char* user;
        Status status;
        const char* opens; // nullptr: nothing typed opens
    } cases[] = {
        {"system wins", "Администратор", "Студент", Status::Ready, "Администратор"},
        {"system only", "Администратор", nullptr, Status::Ready, "Администратор"},
        {"user only", nullptr, "Учитель", Status::Ready, "Учитель"},
        {"none", nullptr, nullptr, Status::Unset, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PasswordFiles scoped;
        if (c.system)
            scoped.store(Scope::System, c.system);
        if (c.user)
            scoped.store(Scope::User, c.user);
        EXPECT_EQ(teacher_password::status(), c.status);
        for (const char* typed : {c.system, c.user}) {
            if (!typed)
                continue;
            EXPECT_EQ(teacher_password::matches(typed), c.opens && std::string(typed) == c.opens) << typed;
        }
    }
}

TEST_F(TeacherPasswordTest, FilesGetTheirModesAndFoldersTheirs)
{
    using P = QFileDevice::Permission;
    const QFileDevice::Permissions userFile = P::ReadOwner | P::WriteOwner;
    const QFileDevice::Permissions userFolder = userFile | P::ExeOwner;
    const QFileDevice::Permissions systemFile = userFile | P::ReadGroup | P::ReadOther;
    const QFileDevice::Permissions systemFolder = userFolder | P::ReadGroup | P::ExeGroup | P::ReadOther | P::ExeOther;
    const QFileDevice::Permissions everything = systemFolder | P::WriteGroup | P::WriteOther;
    const QFileDevice::Permissions mask = P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::WriteGroup |
                                          P::ExeGroup | P::ReadOther | P::WriteOther | P::ExeOther;
    const struct {
        Scope scope;
        bool leftOpenBefore; // an older program left the folder and file open to everyone
        QFileDevice::Permissions file, folder;
    } cases[] = {{Scope::User, false, userFile, userFolder},
                 {Scope::User, true, userFile, userFolder},
                 {Scope::System, false, systemFile, systemFolder},
                 {Scope::System, true, systemFile, systemFolder}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scope == Scope::User ? "user" : "system") + (c.leftOpenBefore ? ", open before" : ""));
        PasswordFiles scoped;
        const QString path = scoped.path(c.scope);
        const QString folder = QFileInfo(path).absolutePath();
        if (c.leftOpenBefore) {
            scoped.write(c.scope, "[teacher]\n");
            ASSERT_TRUE(QFile::setPermissions(path, everything & ~(P::ExeOwner | P::ExeGroup | P::ExeOther)));
            ASSERT_TRUE(QFile::setPermissions(folder, everything));
        }
        scoped.store(c.scope, "пароль");
        EXPECT_EQ(QFile::permissions(path) & mask, c.file);
        EXPECT_EQ(QFile::permissions(folder) & mask, c.folder);
        EXPECT_EQ(teacher_password::status(), Status::Ready);
    }
}

TEST_F(TeacherPasswordTest, TheFileHoldsAnArgon2idRecordAndNeverThePassword)
{
    files.store(Scope::User, "secret-word");
    QFile file(files.files.user);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_FALSE(content.contains("secret-word"));
    EXPECT_FALSE(content.contains(QByteArray("secret-word").toBase64()));
    EXPECT_TRUE(content.contains("hash=$argon2id$v=19$m=19456,t=2,p=1$")) << content.toStdString();
}

// A record a check cannot afford, or that is not ours, counts as no password at all:
// nothing is checked against it.
TEST_F(TeacherPasswordTest, AnInsaneRecordIsMalformed)
{
    const std::string good = *password_hash::hash("пароль");
    const std::string tail = good.substr(good.find("p=1$") + 3); // "$salt$hash"
    const auto costs = [&](const char* m, const char* t, const char* p = "1") {
        return "hash=$argon2id$v=19$m=" + std::string(m) + ",t=" + t + ",p=" + p + tail + "\n";
    };
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"twenty million passes", costs("19456", "20000000")},
        {"a huge memory", costs("4194304", "2")},
        {"passes above the range", costs("19456", "5")},
        {"memory above the range", costs("65536", "2")},
        {"memory below the range", costs("8", "2")},
        {"no passes", costs("19456", "0")},
        {"several lanes", costs("19456", "2", "4")},
        {"a number too long for any type", costs("19456", "999999999999999999999999")},
        {"Argon2i", "hash=" + std::string(good).replace(0, 9, "$argon2i") + "\n"},
        {"an older version", "hash=" + std::string(good).replace(good.find("v=19"), 4, "v=16") + "\n"},
        {"the former PBKDF2 form", "[teacher]\nhash=c2FsdA==\nsalt=c2FsdA==\niterations=200000\n"},
        {"no record", "[teacher]\n"},
        {"an empty file", ""},
        {"two records", "hash=" + good + "\nhash=" + good + "\n"},
        {"garbage", "hash=$argon2id$v=19$m=19456,t=2,p=1$!!!$???\n"},
        {"a file too big to be ours", "hash=" + good + "\n" + std::string(5000, '#') + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PasswordFiles scoped;
        scoped.write(Scope::User, QByteArray::fromStdString(c.content));
        EXPECT_EQ(teacher_password::status(), Status::Malformed);
        EXPECT_FALSE(teacher_password::matches("пароль"));
    }
    PasswordFiles control;
    control.write(Scope::User, QByteArray::fromStdString(costs("19456", "2")));
    EXPECT_EQ(teacher_password::status(), Status::Ready) << "the same record with our own costs";
    EXPECT_TRUE(teacher_password::matches("пароль"));
}

// A damaged system file must not hand the decision back to the student's own file.
TEST_F(TeacherPasswordTest, AMalformedSystemFileOpensNothingEvenWithAGoodUserOne)
{
    files.store(Scope::User, "Студент");
    files.write(Scope::System, "[teacher]\nhash=что-то\n");
    EXPECT_EQ(teacher_password::status(), Status::Malformed);
    EXPECT_FALSE(teacher_password::matches("Студент"));
    EXPECT_EQ(teacher_password::fileInForce(), files.files.system);
}

TEST_F(TeacherPasswordTest, AnUnreadableSystemFileIsMalformed)
{
    files.store(Scope::System, "Администратор");
    ASSERT_TRUE(QFile::setPermissions(files.files.system, QFileDevice::WriteOwner));
    const auto check = [] {
        return (teacher_password::status() == Status::Malformed ? 1 : 0) |
               (teacher_password::matches("Администратор") ? 2 : 0);
    };
    if (!RunningAsRoot()) {
        EXPECT_EQ(check(), 1);
        return;
    }
    // Root reads any file: another uid checks, with the folders open to it.
    const std::optional<uid_t> other = UnusedUid();
    if (!other)
        GTEST_SKIP() << "no unused uid to check as";
    ASSERT_TRUE(QFile::setPermissions(files.dir.path(), QFile::permissions(files.dir.path()) | QFileDevice::ExeOther));
    EXPECT_EQ(RunAsAccount(*other, check), 1);
}

// What an account other than the files' owner gets from the check: the status, whether
// the user's password opens and whether the system file is in force.
struct SeenByAnother {
    Status status;
    bool userPasswordOpens;
    bool systemInForce;
};

constexpr const char* kStudentsOwn = "Студент";

// The system file behind a folder the checking account may not search: the folder itself
// closed (0750 with the file readable, as an administrator hides the hash) or the one
// above it (0700). That account's own password file must then open nothing: the system
// file may well exist. Only where the system says "no such file" does the own file count.
TEST(TeacherPasswordUnseen, ASystemFileThisAccountCannotSeeOpensNothing)
{
    const struct {
        const char* name;
        bool systemFile;
        const char* closed; // "folder", "parent" or nothing
        mode_t mode;
        SeenByAnother seen;
    } cases[] = {
        {"no system file, folders open", false, nullptr, 0755, {Status::Ready, true, false}},
        {"system folder 0750", true, "folder", 0750, {Status::Malformed, false, true}},
        {"system folder 0750, no file in it", false, "folder", 0750, {Status::Malformed, false, true}},
        {"folder above 0700", true, "parent", 0700, {Status::Malformed, false, true}},
        {"folder above 0700, no file", false, "parent", 0700, {Status::Malformed, false, true}},
    };
    const std::optional<uid_t> other = UnusedUid();
    if (RunningAsRoot() && !other)
        GTEST_SKIP() << "no unused uid to check as";
    if (const std::string& closed = FolderOpenToAll().whyNot; RunningAsRoot() && !closed.empty())
        GTEST_SKIP() << "no folder another account can reach: " << closed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PasswordFiles files;
        files.store(Scope::User, kStudentsOwn);
        const QString systemFolder = QFileInfo(files.files.system).absolutePath();
        if (c.systemFile)
            files.store(Scope::System, "Администратор");
        else
            ASSERT_TRUE(QDir().mkpath(systemFolder));
        const QString closed = c.closed == nullptr             ? QString()
                               : std::string(c.closed) == "folder" ? systemFolder
                                                                  : QFileInfo(systemFolder).absolutePath();
        const auto check = [&] {
            const SeenByAnother seen{teacher_password::status(), teacher_password::matches(kStudentsOwn),
                                     teacher_password::fileInForce() == files.files.system};
            return (seen.status == Status::Ready ? 1 : seen.status == Status::Malformed ? 2 : 0) |
                   (seen.userPasswordOpens ? 4 : 0) | (seen.systemInForce ? 8 : 0);
        };
        int result = 0;
        if (RunningAsRoot()) {
            // Root searches any folder, so another uid checks: one that owns the user's
            // files and is neither the owner nor in the group of the system folders.
            ASSERT_TRUE(QFile::setPermissions(files.dir.path(), QFile::permissions(files.dir.path()) |
                                                                    QFileDevice::ExeOther | QFileDevice::ReadOther));
            for (QString path = files.files.user; path != files.dir.path(); path = QFileInfo(path).absolutePath())
                ASSERT_EQ(lchown(QFile::encodeName(path).constData(), *other, *other), 0) << path.toStdString();
            if (!closed.isEmpty()) {
                ASSERT_EQ(chmod(QFile::encodeName(closed).constData(), c.mode), 0);
            }
            result = RunAsAccount(*other, check);
            ASSERT_NE(result, -1) << "the child could not become uid " << *other;
        } else {
            // An ordinary owner is bound by the owner's bits: without them the folder is
            // as closed to it as 0750 or 0700 is to the others.
            if (!closed.isEmpty()) {
                ASSERT_EQ(chmod(QFile::encodeName(closed).constData(), c.mode & 0077), 0);
            }
            result = check();
        }
        if (!closed.isEmpty())
            chmod(QFile::encodeName(closed).constData(), 0755);
        const Status status = (result & 3) == 1   ? Status::Ready
                              : (result & 3) == 2 ? Status::Malformed
                                                  : Status::Unset;
        const SeenByAnother seen{status, (result & 4) != 0, (result & 8) != 0};
        EXPECT_EQ(seen.status, c.seen.status);
        EXPECT_EQ(seen.userPasswordOpens, c.seen.userPasswordOpens);
        EXPECT_EQ(seen.systemInForce, c.seen.systemInForce);
    }
}

// Whose password opens the answers.
enum class Opens { Administrator, Student, Nothing };

constexpr const char* kAdministrators = "Администратор";

// A system record set up as an administrator's mistake or a student's doing left it. The
// student's own password is in the user's file throughout, and in the student's folder,
// which the student owns.
struct SystemSetUp {
    PasswordFiles files;
    uid_t student = 0;
    QString file = files.files.system;
    QString folder = QFileInfo(file).absolutePath();
    QString above = QFileInfo(folder).absolutePath();
    QString studentsFolder = files.dir.filePath("student");

    void GiveToStudent(const QString& path) const
    {
        ASSERT_EQ(lchown(QFile::encodeName(path).constData(), student, student), 0) << path.toStdString();
    }
    void Mode(const QString& path, mode_t mode) const
    {
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
    }
    void Link(const QString& target, const QString& at) const
    {
        QDir(at).removeRecursively();
        QFile::remove(at);
        ASSERT_TRUE(QFile::link(target, at)) << at.toStdString();
    }
};

// The system record counts only while root alone can change it and every folder on the
// way: otherwise a student puts a record of their own in its place. Nor is a dangling
// link there "no system password", which would hand the decision to the student's own
// file. Anything else reads as malformed, naming what to mend, and nothing opens.
TEST(TeacherPasswordSetUp, TheSystemRecordCountsOnlyWhileRootAloneCanChangeIt)
{
    const std::optional<uid_t> student = UnusedUid();
    const struct {
        const char* name;
        bool needsStudent;
        std::function<void(const SystemSetUp&)> make;
        Status status;
        Opens opens;
        std::function<QString(const SystemSetUp&)> culprit; // named in the message
    } cases[] = {
        {"a sound set-up", false, [](const SystemSetUp&) {}, Status::Ready, Opens::Administrator, nullptr},
        {"no system folder", false, [](const SystemSetUp& s) { QDir(s.folder).removeRecursively(); }, Status::Ready,
         Opens::Student, nullptr},
        {"no system file", false, [](const SystemSetUp& s) { QFile::remove(s.file); }, Status::Ready, Opens::Student,
         nullptr},
        {"root's link to root's folder", false,
         [](const SystemSetUp& s) {
             ASSERT_TRUE(QDir().rename(s.folder, s.above + "/real"));
             s.Link("real", s.folder);
         },
         Status::Ready, Opens::Administrator, nullptr},
        {"a folder above sticky and open to all, as /tmp", false, [](const SystemSetUp& s) { s.Mode(s.above, 01777); },
         Status::Ready, Opens::Administrator, nullptr},
        {"the file a student's", true, [](const SystemSetUp& s) { s.GiveToStudent(s.file); }, Status::Malformed,
         Opens::Nothing, [](const SystemSetUp& s) { return s.file; }},
        {"the folder a student's", true, [](const SystemSetUp& s) { s.GiveToStudent(s.folder); }, Status::Malformed,
         Opens::Nothing, [](const SystemSetUp& s) { return s.folder; }},
        {"a folder above a student's", true, [](const SystemSetUp& s) { s.GiveToStudent(s.above); },
         Status::Malformed, Opens::Nothing, [](const SystemSetUp& s) { return s.above; }},
        {"the folder 0777", false, [](const SystemSetUp& s) { s.Mode(s.folder, 0777); }, Status::Malformed,
         Opens::Nothing, [](const SystemSetUp& s) { return s.folder; }},
        {"the folder writable by its group", false, [](const SystemSetUp& s) { s.Mode(s.folder, 0775); },
         Status::Malformed, Opens::Nothing, [](const SystemSetUp& s) { return s.folder; }},
        {"the file 0666", false, [](const SystemSetUp& s) { s.Mode(s.file, 0666); }, Status::Malformed, Opens::Nothing,
         [](const SystemSetUp& s) { return s.file; }},
        {"a folder above 0777, not sticky", false, [](const SystemSetUp& s) { s.Mode(s.above, 0777); },
         Status::Malformed, Opens::Nothing, [](const SystemSetUp& s) { return s.above; }},
        {"the folder a link to a student's folder", true,
         [](const SystemSetUp& s) { s.Link(s.studentsFolder, s.folder); }, Status::Malformed, Opens::Nothing,
         [](const SystemSetUp& s) { return s.studentsFolder; }},
        {"the file a link to a student's file", true,
         [](const SystemSetUp& s) { s.Link(s.studentsFolder + "/linal.conf", s.file); }, Status::Malformed,
         Opens::Nothing, [](const SystemSetUp& s) { return s.studentsFolder; }},
        {"the folder a student's link to root's folder", true,
         [](const SystemSetUp& s) {
             ASSERT_TRUE(QDir().rename(s.folder, s.above + "/real"));
             s.Link("real", s.folder);
             s.GiveToStudent(s.folder);
         },
         Status::Malformed, Opens::Nothing, [](const SystemSetUp& s) { return s.folder; }},
        {"the folder a link that leads nowhere", false, [](const SystemSetUp& s) { s.Link(s.above + "/gone", s.folder); },
         Status::Malformed, Opens::Nothing, [](const SystemSetUp& s) { return s.folder; }},
        {"the file a link that leads nowhere", false, [](const SystemSetUp& s) { s.Link(s.folder + "/gone", s.file); },
         Status::Malformed, Opens::Nothing, [](const SystemSetUp& s) { return s.file; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsStudent && (!RunningAsRoot() || !student)) {
            PassOver(c.name, "giving a file to another account needs root");
            continue;
        }
        SystemSetUp s;
        s.student = student.value_or(0);
        s.files.store(Scope::User, kStudentsOwn);
        s.files.store(Scope::System, kAdministrators);
        ASSERT_TRUE(QDir().mkpath(s.studentsFolder));
        Put(s.studentsFolder + "/linal.conf", QByteArray("hash=") + password_hash::hash(kStudentsOwn)->c_str() + "\n");
        if (c.needsStudent) {
            s.GiveToStudent(s.studentsFolder);
            s.GiveToStudent(s.studentsFolder + "/linal.conf");
        }
        c.make(s);
        EXPECT_EQ(teacher_password::status(), c.status);
        EXPECT_EQ(teacher_password::matches(kAdministrators), c.opens == Opens::Administrator);
        EXPECT_EQ(teacher_password::matches(kStudentsOwn), c.opens == Opens::Student);
        if (c.status == Status::Malformed) {
            const QString message = teacher_password::malformedMessage();
            EXPECT_TRUE(message.startsWith("Пароль преподавателя задан неправильно")) << message.toStdString();
            EXPECT_TRUE(message.contains(c.culprit(s) + " ") || message.contains(c.culprit(s) + ","))
                << message.toStdString();
            EXPECT_EQ(teacher_password::fileInForce(), s.file);
        }
    }
}

// The account's own record counts only when reached through folders of its own, none
// a link: through a linked or another account's settings folder (~/.config), another
// account could put its record in place of the teacher's.
TEST(TeacherPasswordSetUp, TheUserRecordCountsOnlyInFoldersOfTheAccountsOwn)
{
    const std::optional<uid_t> other = UnusedUid();
    const struct {
        const char* name;
        bool needsOther;
        const char* moved; // what is moved to "elsewhere" and linked back, or given to the other account
        bool link;
        Status status;
    } cases[] = {
        {"all the account's own", false, nullptr, false, Status::Ready},
        {"~/.config a link", false, "home/.config", true, Status::Malformed},
        {"the program's folder a link", false, "home/.config/linal-course", true, Status::Malformed},
        {"the file a link", false, "home/.config/linal-course/linal.conf", true, Status::Malformed},
        {"~/.config another account's", true, "home/.config", false, Status::Malformed},
        {"~/.config a link to another account's folder", true, "home/.config", true, Status::Malformed},
        {"the file another account's", true, "home/.config/linal-course/linal.conf", false, Status::Malformed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsOther && (!RunningAsRoot() || !other)) {
            PassOver(c.name, "giving a file to another account needs root");
            continue;
        }
        PasswordFiles files;
        files.store(Scope::User, kStudentsOwn);
        if (c.moved) {
            const QString moved = files.dir.filePath(c.moved);
            const QString elsewhere = files.dir.filePath("elsewhere");
            if (c.link) {
                ASSERT_TRUE(QDir().rename(moved, elsewhere));
                ASSERT_TRUE(QFile::link(elsewhere, moved));
            }
            if (c.needsOther) {
                ASSERT_EQ(chown(QFile::encodeName(c.link ? elsewhere : moved).constData(), *other, *other), 0);
            }
        }
        EXPECT_EQ(teacher_password::status(), c.status);
        EXPECT_EQ(teacher_password::matches(kStudentsOwn), c.status == Status::Ready);
        if (c.status == Status::Malformed) {
            EXPECT_TRUE(teacher_password::malformedMessage().contains(files.dir.filePath(c.moved)))
                << teacher_password::malformedMessage().toStdString();
        }
    }
}

// The status of the password files, or nothing when the check did not come back within a
// second (it waits on a FIFO): the FIFO then gets a writer, so the check ends after all.
std::optional<Status> StatusWithinASecond(const QString& fifo)
{
    std::future<Status> check = std::async(std::launch::async, [] { return teacher_password::status(); });
    if (check.wait_for(std::chrono::seconds(1)) == std::future_status::ready)
        return check.get();
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
    check.wait();
    return std::nullopt;
}

// A FIFO, a device or a folder at a password path holds no record and is never opened:
// reading a FIFO waits for a writer that never comes.
TEST(TeacherPasswordUnseen, ANonRegularFileIsMalformedAndNeverOpened)
{
    const struct {
        const char* name;
        std::function<bool(const QString& path)> make;
    } kinds[] = {
        {"a FIFO", [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"a link to a device", [](const QString& path) { return QFile::link("/dev/zero", path); }},
        {"a folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"a link that leads nowhere", [](const QString& path) { return QFile::link(path + ".gone", path); }},
    };
    for (const auto& kind : kinds) {
        for (const Scope scope : {Scope::User, Scope::System}) {
            SCOPED_TRACE(std::string(kind.name) + (scope == Scope::User ? " as the user file" : " as the system file"));
            PasswordFiles files;
            if (scope == Scope::System)
                files.store(Scope::User, kStudentsOwn);
            const QString path = files.path(scope);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
            ASSERT_TRUE(kind.make(path));
            EXPECT_EQ(StatusWithinASecond(path), std::optional(Status::Malformed));
            EXPECT_FALSE(teacher_password::matches(kStudentsOwn));
            EXPECT_EQ(teacher_password::fileInForce(), path);
        }
    }
}

// A store into the system file's folder as `breakIt` left it must fail, say why, and
// leave the password check as `after`.
void ExpectTheStoreFails(const std::function<void(const QString& folder)>& breakIt, Status after)
{
    PasswordFiles files;
    files.store(Scope::User, "старый");
    breakIt(QFileInfo(files.files.system).absolutePath());
    EXPECT_NE(teacher_password::store(Scope::System, "новый"), QString());
    EXPECT_FALSE(QFileInfo::exists(files.files.system));
    EXPECT_EQ(teacher_password::status(), after);
    EXPECT_EQ(teacher_password::matches("старый"), after == Status::Ready);
}

// A plain file in place of the system folder is an administrator's mistake: the check
// takes no guess that there is no system password, and the user's record opens nothing.
TEST(TeacherPasswordStore, AFolderTakenByAPlainFileFailsTheStore)
{
    ExpectTheStoreFails(
        [](const QString& folder) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
            QFile blocker(folder);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        },
        Status::Malformed);
}

// As under a home folder the account may not write into.
TEST(TeacherPasswordStore, AReadOnlyParentFolderFailsTheStore)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into any folder; needs an ordinary user";
    ExpectTheStoreFails(
        [](const QString& folder) {
            const QString parent = QFileInfo(folder).absolutePath();
            ASSERT_TRUE(QDir().mkpath(parent));
            ASSERT_TRUE(QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        },
        Status::Ready);
}

// A link in place of the folder or the file is refused, in both scopes, and what it
// points to stays as it was: a store writes and sets modes only where it says.
TEST(TeacherPasswordStore, NeverThroughASymbolicLink)
{
    for (const Scope scope : {Scope::User, Scope::System}) {
        for (const bool linkedFolder : {true, false}) {
            SCOPED_TRACE(std::string(scope == Scope::User ? "user" : "system") + (linkedFolder ? ", folder" : ", file"));
            PasswordFiles files;
            const QString path = files.path(scope);
            const QString folder = QFileInfo(path).absolutePath();
            const QString elsewhere = files.dir.filePath("elsewhere");
            ASSERT_TRUE(QDir().mkpath(elsewhere));
            ASSERT_TRUE(QFile::setPermissions(elsewhere, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                             QFileDevice::WriteOther | QFileDevice::ExeOther));
            const QString victim = elsewhere + "/notes.txt";
            Put(victim, "notes");
            ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
            if (linkedFolder) {
                ASSERT_TRUE(QFile::link(elsewhere, folder));
            } else {
                ASSERT_TRUE(QDir().mkpath(folder));
                ASSERT_TRUE(QFile::link(victim, path));
            }
            EXPECT_NE(teacher_password::obstacleToStore(scope), QString());
            const QString failure = teacher_password::store(scope, "пароль");
            EXPECT_TRUE(failure.contains("символическая ссылка")) << failure.toStdString();
            EXPECT_EQ(Contents(victim), QByteArray("notes"));
            EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      QStringList{"notes.txt"});
            EXPECT_EQ(QFileInfo(elsewhere).permissions() & QFileDevice::WriteOther, QFileDevice::WriteOther)
                << "the mode of what the link points to is left alone";
        }
    }
}

// Ownership, not access: an account's own password lives in a folder and file of its own;
// a system folder owned by an account is taken back, or that account could swap the record.
TEST(TeacherPasswordStore, TheUserStoreRefusesAnothersFolderOrFileTheSystemStoreTakesItsFolderBack)
{
    const std::optional<uid_t> other = UnusedUid();
    if (!RunningAsRoot() || !other)
        GTEST_SKIP() << "giving a file to another account needs root";
    for (const bool folderOnly : {true, false}) {
        SCOPED_TRACE(folderOnly ? "another's folder" : "another's file");
        PasswordFiles files;
        files.write(Scope::User, "[teacher]\n");
        const QString folder = QFileInfo(files.files.user).absolutePath();
        ASSERT_EQ(chown(QFile::encodeName(folderOnly ? folder : files.files.user).constData(), *other, *other), 0);
        EXPECT_TRUE(teacher_password::obstacleToStore(Scope::User).contains("другому пользователю"));
        EXPECT_TRUE(teacher_password::store(Scope::User, "пароль").contains("другому пользователю"));
        EXPECT_EQ(Contents(files.files.user), QByteArray("[teacher]\n"));
    }

    if (SystemFileOutOfReach("the system store takes its folder back", true))
        return;
    PasswordFiles files;
    const QString folder = QFileInfo(files.files.system).absolutePath();
    files.write(Scope::System, "[teacher]\n");
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0777), 0);
    ASSERT_EQ(chown(QFile::encodeName(folder).constData(), *other, *other), 0);
    ASSERT_EQ(chown(QFile::encodeName(files.files.system).constData(), *other, *other), 0);
    EXPECT_EQ(teacher_password::obstacleToStore(Scope::System), QString());
    ASSERT_EQ(teacher_password::store(Scope::System, "Администратор"), QString());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(info.st_gid, 0u);
    EXPECT_EQ(info.st_mode & 07777, 0755u);
    ASSERT_EQ(stat(QFile::encodeName(files.files.system).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    EXPECT_TRUE(teacher_password::matches("Администратор"));
}

// On a full disk the record stays in Qt's buffer until the commit, whose failed flush
// would still put an empty file in place of the old record and lock the teacher out.
TEST(TeacherPasswordStore, AFullDiskFailsTheStoreAndKeepsTheOldPassword)
{
    const SmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.WhyNot();
    teacher_password::setFilesForTests({disk.FilePath("etc/linal.conf"), disk.FilePath("home/linal.conf")});
    ASSERT_EQ(teacher_password::store(Scope::User, "старый"), QString());
    disk.FillUp();
    EXPECT_NE(teacher_password::store(Scope::User, "новый"), QString());
    EXPECT_TRUE(teacher_password::matches("старый"));
    EXPECT_FALSE(teacher_password::matches("новый"));
    teacher_password::clearTestFiles();
}

// The settings folder as the XDG rules give it: XDG_CONFIG_HOME when it is an absolute
// path, else ~/.config; a relative one is ignored (Qt took it from the current folder, so
// the tool and the program, started in different folders, used different records).
TEST(TeacherPasswordDefaults, TheStandardLocationsAndNoHomeWithoutHOME)
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    const struct {
        const char* home;        // unset when null
        const char* configHome;  // unset when null
        QString user;
    } cases[] = {
        {"/home/teacher", nullptr, "/home/teacher/.config/linal-course/linal.conf"},
        {"/home/teacher", "", "/home/teacher/.config/linal-course/linal.conf"},
        {"/home/teacher", "/srv/settings/", "/srv/settings/linal-course/linal.conf"},
        {"/home/teacher", "settings", "/home/teacher/.config/linal-course/linal.conf"},
        {"/home/teacher", "./settings", "/home/teacher/.config/linal-course/linal.conf"},
        {nullptr, nullptr, QString()},
        {nullptr, "/srv/settings", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.home ? c.home : "no HOME") + ", " + (c.configHome ? c.configHome : "no XDG_CONFIG_HOME"));
        c.home ? qputenv("HOME", c.home) : qunsetenv("HOME");
        c.configHome ? qputenv("XDG_CONFIG_HOME", c.configHome) : qunsetenv("XDG_CONFIG_HOME");
        const teacher_password::Files files = teacher_password::defaultFiles();
        EXPECT_EQ(files.system, "/etc/xdg/linal-course/linal.conf");
        EXPECT_EQ(files.user.toStdString(), c.user.toStdString());
    }
    qputenv("HOME", home);
    configHome.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", configHome);
}

} // namespace
