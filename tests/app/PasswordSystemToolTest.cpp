#include "tests/app/PasswordTool.h"
#include "tests/support/FileBytes.h"

#include <QDirIterator>
#include <cstdlib>
#include <sys/mount.h>

namespace {

// /etc as this test process and its children see it, with xdg as a case makes it: a
// folder of links to the entries of the real /etc is bound over /etc in a mount
// namespace of the test process's own, so the machine's /etc stays as it is whatever
// happens to the test. Needs root; WhyNot() says what failed.
class StandInEtc {
public:
    StandInEtc()
    {
        if (!RunningAsRoot()) {
            whyNot_ = "standing in for /etc needs root";
            return;
        }
        if (const std::string& refused = PrivateMounts(); !refused.empty()) {
            whyNot_ = "no mount namespace of its own: " + refused;
            return;
        }
        // The real /etc stays reachable under a folder of its own, which is only ever
        // unmounted and removed empty, never emptied.
        QByteArray real = QFile::encodeName(FolderOpenToAll().path) + "/linal-real-etc-XXXXXX";
        if (!mkdtemp(real.data()) || mount("/etc", real.constData(), nullptr, MS_BIND | MS_REC, nullptr) != 0) {
            whyNot_ = std::string("cannot bind /etc elsewhere: ") + std::strerror(errno);
            return;
        }
        real_ = real;
        folder_.setAutoRemove(true);
        ::chmod(QFile::encodeName(folder_.path()).constData(), 0755);
        QDirIterator entries(QFile::decodeName(real_), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        while (entries.hasNext()) {
            entries.next();
            if (entries.fileName() != QLatin1String("xdg"))
                QFile::link(entries.filePath(), folder_.filePath(entries.fileName()));
        }
    }
    ~StandInEtc()
    {
        if (bound_)
            umount2("/etc", MNT_DETACH);
        if (!real_.isEmpty() && umount2(real_.constData(), MNT_DETACH) == 0)
            ::rmdir(real_.constData());
    }
    StandInEtc(const StandInEtc&) = delete;
    StandInEtc& operator=(const StandInEtc&) = delete;

    const std::string& WhyNot() const { return whyNot_; }
    // Where the stand-in's xdg is made, before Bind().
    QString Xdg() const { return folder_.filePath("xdg"); }
    void Bind()
    {
        ASSERT_EQ(mount(QFile::encodeName(folder_.path()).constData(), "/etc", nullptr, MS_BIND, nullptr), 0)
            << std::strerror(errno);
        bound_ = true;
    }

private:
    QTemporaryDir folder_{InFolderOpenToAll()};
    QByteArray real_;
    bool bound_ = false;
    std::string whyNot_;
};

mode_t ModeOf(const char* path)
{
    struct stat info {};
    return ::stat(path, &info) == 0 ? info.st_mode & 07777 : 0;
}

// linal-password --system writes only where root alone can change the record: /etc/xdg
// and every folder above it must be root's and closed to others' writing, and a link there
// counts only if root's and leading to such a folder; and only where every account can
// read it. Before, with /etc/xdg a student's
// folder or a link to one, the tool said "Пароль сохранён" and the student swapped in
// their own record.
TEST_F(PasswordTool, TheSystemStoreRefusesAnEtcXdgSomeoneElseCouldChange)
{
    const std::optional<uid_t> student = UnusedUid();
    if (!student)
        GTEST_SKIP() << "no unused uid for the student";
    const struct {
        const char* name;
        std::function<QString(const StandInEtc& etc, const QString& students)> make; // returns the folder written into
        const char* says;
    } cases[] = {
        {"/etc/xdg a student's folder",
         [&](const StandInEtc& etc, const QString&) {
             QDir().mkpath(etc.Xdg());
             ::chown(QFile::encodeName(etc.Xdg()).constData(), *student, *student);
             return etc.Xdg();
         },
         "папка /etc/xdg принадлежит пользователю с uid"},
        {"/etc/xdg a link to a student's folder",
         [&](const StandInEtc& etc, const QString& students) {
             QFile::link(students, etc.Xdg());
             return students;
         },
         "принадлежит пользователю с uid"},
        {"/etc/xdg a student's link to root's folder",
         [&](const StandInEtc& etc, const QString& students) {
             const QString roots = QFileInfo(students).absolutePath() + "/roots";
             QDir().mkpath(roots);
             ::chmod(QFile::encodeName(roots).constData(), 0755);
             QFile::link(roots, etc.Xdg());
             ::lchown(QFile::encodeName(etc.Xdg()).constData(), *student, *student);
             return roots;
         },
         "символическая ссылка /etc/xdg принадлежит пользователю с uid"},
        {"/etc/xdg root's, open to all",
         [&](const StandInEtc& etc, const QString&) {
             QDir().mkpath(etc.Xdg());
             ::chmod(QFile::encodeName(etc.Xdg()).constData(), 0777);
             return etc.Xdg();
         },
         "в папку /etc/xdg может писать не только root"},
        {"/etc/xdg root's, closed to others as umask 077 made it",
         [&](const StandInEtc& etc, const QString&) {
             QDir().mkpath(etc.Xdg());
             ::chmod(QFile::encodeName(etc.Xdg()).constData(), 0700);
             return etc.Xdg();
         },
         "папка /etc/xdg закрыта для других учётных записей (права 700)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInEtc etc;
        if (!etc.WhyNot().empty())
            GTEST_SKIP() << etc.WhyNot();
        const QTemporaryDir studentsHome(InFolderOpenToAll());
        ::chmod(QFile::encodeName(studentsHome.path()).constData(), 0755);
        const QString students = studentsHome.filePath("xdg");
        ASSERT_TRUE(QDir().mkpath(students));
        ASSERT_EQ(::chown(QFile::encodeName(students).constData(), *student, *student), 0);
        const QString target = c.make(etc, students);
        etc.Bind();
        const ToolRun run = Start(Environment(), "Администратор\nАдминистратор\n", {"--system"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("Пароль не сохранён: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("сохранён в"), std::string::npos) << run.out;
        EXPECT_TRUE(QDir(target).isEmpty()) << "nothing written into " << target.toStdString();
        EXPECT_FALSE(QFileInfo::exists("/etc/xdg/linal-course/linal.conf"));
    }
}

// The folders the tool has to make are 0755 whatever root's umask, so every account
// reaches the file. Before, under umask 077 /etc/xdg was made 0700, and every account
// but root got "задан неправильно".
TEST_F(PasswordTool, TheSystemStoreMakesItsFoldersOpenToAllWhateverTheUmask)
{
    const std::optional<uid_t> other = UnusedUid();
    if (!other)
        GTEST_SKIP() << "no unused uid to check as";
    for (const bool xdgThere : {false, true}) {
        SCOPED_TRACE(xdgThere ? "/etc/xdg there" : "no /etc/xdg");
        StandInEtc etc;
        if (!etc.WhyNot().empty())
            GTEST_SKIP() << etc.WhyNot();
        if (xdgThere) {
            ASSERT_TRUE(QDir().mkpath(etc.Xdg()));
            ASSERT_EQ(::chmod(QFile::encodeName(etc.Xdg()).constData(), 0755), 0);
        }
        etc.Bind();
        const ToolRun run = Start(Environment(), "Администратор\nАдминистратор\n", {"--system"}, 077);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("Пароль сохранён в /etc/xdg/linal-course/linal.conf"), std::string::npos) << run.out;
        EXPECT_EQ(ModeOf("/etc/xdg"), 0755u);
        EXPECT_EQ(ModeOf("/etc/xdg/linal-course"), 0755u);
        EXPECT_EQ(ModeOf("/etc/xdg/linal-course/linal.conf"), 0644u);
        // Another account's password window, with the program's own locations.
        teacher_password::clearTestFiles();
        const int seen = RunAsAccount(*other, [] {
            return (teacher_password::status() == teacher_password::Status::Ready ? 1 : 0) |
                   (teacher_password::matches("Администратор") ? 2 : 0);
        });
        EXPECT_EQ(seen, 3) << "another account checks the password";
    }
}

} // namespace
