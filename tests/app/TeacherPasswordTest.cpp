#include "tests/app/PasswordFiles.h"
#include "app/PasswordHash.h"
#include "tests/support/SmallTmpfs.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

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
    if (RunningAsRoot())
        GTEST_SKIP() << "root reads any file; needs an ordinary user";
    files.store(Scope::System, "Администратор");
    ASSERT_TRUE(QFile::setPermissions(files.files.system, QFileDevice::WriteOwner));
    EXPECT_EQ(teacher_password::status(), Status::Malformed);
    EXPECT_FALSE(teacher_password::matches("Администратор"));
}

// A store into the system file's folder as `breakIt` left it must fail, say why, and
// leave the user's record in force.
void ExpectTheStoreFails(const std::function<void(const QString& folder)>& breakIt)
{
    PasswordFiles files;
    files.store(Scope::User, "старый");
    breakIt(QFileInfo(files.files.system).absolutePath());
    EXPECT_NE(teacher_password::store(Scope::System, "новый"), QString());
    EXPECT_FALSE(QFileInfo::exists(files.files.system));
    EXPECT_TRUE(teacher_password::matches("старый"));
}

TEST(TeacherPasswordStore, AFolderTakenByAPlainFileFailsTheStore)
{
    ExpectTheStoreFails([](const QString& folder) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    });
}

// As under a home folder the account may not write into.
TEST(TeacherPasswordStore, AReadOnlyParentFolderFailsTheStore)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into any folder; needs an ordinary user";
    ExpectTheStoreFails([](const QString& folder) {
        const QString parent = QFileInfo(folder).absolutePath();
        ASSERT_TRUE(QDir().mkpath(parent));
        ASSERT_TRUE(QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    });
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

TEST(TeacherPasswordDefaults, TheStandardLocationsAndNoHomeWithoutHOME)
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", "/home/teacher");
    const teacher_password::Files withHome = teacher_password::defaultFiles();
    qunsetenv("HOME");
    const teacher_password::Files withoutHome = teacher_password::defaultFiles();
    qputenv("HOME", home);
    if (!configHome.isNull())
        qputenv("XDG_CONFIG_HOME", configHome);
    EXPECT_EQ(withHome.system, "/etc/xdg/linal-course/linal.conf");
    EXPECT_EQ(withHome.user, "/home/teacher/.config/linal-course/linal.conf");
    EXPECT_EQ(withoutHome.system, "/etc/xdg/linal-course/linal.conf");
    EXPECT_EQ(withoutHome.user, QString());
}

} // namespace
