#include "tests/support/PassOver.h"
#include "tests/support/WordProcessorText.h"
#include "ui/RichLines.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

using ui::Alignment;

namespace {

// Whether `pid` still runs: one that ended stays a zombie until its parent, or the process
// that takes over orphans, reaps it.
bool Runs(pid_t pid)
{
    QFile state(QStringLiteral("/proc/%1/stat").arg(pid));
    return state.open(QIODevice::ReadOnly) && !state.readAll().contains(") Z ");
}

// Gives `pids` the ten seconds a stopped test run gives what it stops.
void AwaitEnd(const std::vector<pid_t>& pids)
{
    for (int waited = 0; waited < 100 && std::any_of(pids.begin(), pids.end(), Runs); ++waited)
        QThread::msleep(100);
}

// The inode of the socket that listens at `path`, as /proc/net/unix lists it; empty when none.
QByteArray ListeningSocketInode(const QString& path)
{
    QFile table(QStringLiteral("/proc/net/unix"));
    if (table.open(QIODevice::ReadOnly))
        for (const QByteArray& line : table.readAll().split('\n'))
            if (line.endsWith(' ' + QFile::encodeName(path)))
                if (const QList<QByteArray> fields = line.simplified().split(' '); fields.size() > 6)
                    return fields[6];
    return {};
}

// A duplicate, in this process, of the socket `inode` that `pid` holds: it keeps the socket
// after the process has ended, as a busy machine does while it tears a killed soffice.bin
// down for seconds. -1, with errno set, where the system does not allow it.
int HoldSocket(pid_t pid, const QByteArray& inode)
{
    const QByteArray wanted = "socket:[" + inode + "]";
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        if (::readlink(QFile::encodeName(folder + '/' + fd).constData(), target, sizeof target - 1) < 0 ||
            wanted != target)
            continue;
        const int process = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        if (process < 0)
            return -1;
        const int held = static_cast<int>(::syscall(SYS_pidfd_getfd, process, fd.toInt(), 0));
        const int error = errno;
        ::close(process);
        errno = error;
        return held;
    }
    errno = ENOENT;
    return -1;
}

} // namespace

TEST(RtfRoundTripTest, WordProcessorReadsEverySavedLineExactly)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("soffice").isEmpty()) << "LibreOffice is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    ui::RichLines lines;
    lines.setAlignment(Alignment::Center);
    lines.Add("");
    lines.Add(" Задание 1");
    lines.Add("");
    lines.Add(" Доказать det(AB)=det(BA)=detA*detB");
    lines.setAlignment(Alignment::Left);
    lines.Add("Вариант  03-205 №7  2002г.");
    lines.Add("ЁёЇїІіЄєЎўҐґ «кавычки» — тире… €");
    lines.Add("скобки {x} \\ обратная черта; ∑ ≤ ∞ 中 не из кодовой страницы");
    lines.Add("   (  12  -3   5 )   x=-7/3   y=+1");
    lines.Add(std::string(40, 'x') + " " + std::string(200, 'y'));
    lines.Add("");
    lines.Add("конец");

    // The program writes designation-named files: Cyrillic, blanks, two dots in a row.
    const std::string designation = dir.path().toStdString() + "/03-205 №7  2002г.";
    lines.SaveToFile(designation + ".lhw");
    lines.SaveToFile(designation + "otv.doc");
    std::vector<std::string> expected;
    for (const ui::TextLine& line : lines.lines())
        expected.push_back(line.text);

    // Hand soffice plain names: the point is the content, not its command line. Its
    // profile and output go in a folder whose path holds what a URL, a shell or
    // LibreOffice's own variables would read otherwise; the tester's session may have no
    // locale at all (a container's root) or the C one.
    const struct {
        const char* saved;
        const char* folder;
        std::vector<std::pair<const char*, const char*>> locale; // nullptr: unset
    } cases[] = {
        {"otv.doc", "x y/c++ %41 папка", {{"LANG", nullptr}, {"LC_ALL", nullptr}, {"LC_CTYPE", nullptr}}},
        {".lhw", "$HOME ${HOME} \\$LANG папка", {{"LANG", "C"}, {"LC_ALL", "POSIX"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString work = dir.filePath(c.folder);
        ASSERT_TRUE(QDir().mkpath(work));
        const QString saved = work + "/saved." + QFileInfo(QString::fromUtf8(c.saved)).suffix();
        ASSERT_TRUE(QFile::copy(QString::fromStdString(designation + c.saved), saved));
        std::vector<std::pair<QByteArray, std::optional<QByteArray>>> before;
        for (const auto& [name, value] : c.locale) {
            before.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            value ? qputenv(name, value) : qunsetenv(name);
        }
        const auto giveLocaleBack = qScopeGuard([&] {
            for (const auto& [name, value] : before)
                value ? qputenv(name.constData(), *value) : qunsetenv(name.constData());
        });
        const WordProcessorReading reading = ReadInWordProcessor(saved, work);
        EXPECT_EQ(reading.problem, "");
        EXPECT_EQ(reading.lines, expected);
        EXPECT_TRUE(QFileInfo(work + "/profile").isDir()) << "LibreOffice's profile went elsewhere";
        EXPECT_TRUE(QFileInfo(work + "/shared").isDir()) << "LibreOffice's shared extensions went elsewhere";
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"$HOME ${HOME} \\$LANG папка", "03-205 №7  2002г..lhw", "03-205 №7  2002г.otv.doc", "x y"}))
        << "something landed beside the saved files";
}

// A LibreOffice that does not end is stopped with what it started: soffice starts
// soffice.bin, which otherwise runs on after the test program. As soffice does, the stand-in
// answers a TERM by killing what it started outright; what it started needs a moment to
// clean up, as soffice.bin removes its temporary folder.
TEST(RtfRoundTripTest, AWordProcessorThatHangsGoesWithAllItStarted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile standIn(dir.filePath("soffice"));
    ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
    standIn.write("#!/bin/sh\n"
                  "sh -c 'trap \"sleep 0.5; touch cleaned-up; exit\" TERM; while :; do sleep 0.1; done' &\n"
                  "echo $! > started\n"
                  "trap 'kill -KILL $!; exit 1' TERM\n"
                  "wait\n");
    standIn.close();
    ASSERT_TRUE(standIn.setPermissions(standIn.permissions() | QFileDevice::ExeOwner));

    // Named from the work folder, where it runs: env, which starts it, would take a path
    // with a '=', as the temporary folder's may be, for a variable.
    EXPECT_EQ(ReadInWordProcessor(dir.filePath("saved.lhw"), dir.path(), 1000, QStringLiteral("./soffice")).problem,
              "LibreOffice did not end in time");
    QFile started(dir.filePath("started"));
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    const pid_t pid = started.readAll().trimmed().toInt();
    AwaitEnd({pid});
    EXPECT_FALSE(Runs(pid)) << "what soffice started, pid " << pid << ", runs on";
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("cleaned-up"))) << "soffice killed what it started before it cleaned up";
}

// A test run stopped while LibreOffice converts (Ctrl-C, SIGTERM, a closed terminal, or a
// SIGKILL to the test command, which its guard turns into SIGTERM) signals every process
// of the run at once: the test program, soffice and soffice.bin. soffice.bin ended so
// leaves its socket in /tmp, where TMPDIR does not reach, and on SIGHUP goes on with its
// file after soffice has gone, on a busy machine for longer than the ten seconds the run
// waits before it kills every process, and once killed, it may take the system as long
// again to tear down. A stopped soffice.bin whose socket the test holds on to stands in for
// both: the watcher must end it and remove the socket within those ten seconds.
TEST(RtfRoundTripTest, AStoppedConversionLeavesNoSocketAndNoProcess)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("soffice").isEmpty()) << "LibreOffice is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Long enough to be converted still when the signal comes.
    ui::RichLines lines;
    for (int i = 0; i < 30000; ++i)
        lines.Add("строка " + std::to_string(i) + " с текстом, который надо прочесть");
    const std::string saved = dir.filePath("saved.lhw").toStdString();
    lines.SaveToFile(saved);

    const auto listening = [](const QStringList& sockets) {
        return std::any_of(sockets.begin(), sockets.end(),
                           [](const QString& socket) { return !ListeningSocketInode(socket).isEmpty(); });
    };
    const auto commandLine = [](pid_t pid) {
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
        return file.open(QIODevice::ReadOnly) ? file.readAll().replace('\0', ' ').toStdString() : std::string();
    };
    const std::vector<std::pair<int, bool>> stops{{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGHUP, true}};
    for (const auto& [signal, heldUp] : stops) {
        SCOPED_TRACE(std::string(strsignal(signal)) + (heldUp ? ", soffice.bin held up" : ""));
        const QString work = dir.filePath(QStringLiteral("x y/%1%2 папка").arg(signal).arg(heldUp ? " held up" : ""));
        ASSERT_TRUE(QDir().mkpath(work));
        WordProcessorRun run = StartWordProcessor(QString::fromStdString(saved), work);
        ASSERT_EQ(run.problem, "");
        std::optional<pid_t> stopped;
        int heldSocket = -1;
        const auto stopAnyway = qScopeGuard([&] {
            if (run.watcher->state() != QProcess::NotRunning)
                StopWordProcessor(*run.watcher);
            if (stopped && Runs(*stopped))
                ::kill(*stopped, SIGKILL);
            if (heldSocket >= 0)
                ::close(heldSocket);
        });
        bool listens = false;
        for (int waited = 0; waited < 600 && !listens && run.watcher->state() == QProcess::Running; ++waited) {
            listens = listening(run.sockets);
            if (!listens)
                QThread::msleep(100);
        }
        ASSERT_TRUE(listens) << "soffice.bin never listened on a socket the watcher knows of: "
                             << run.sockets.join(", ").toStdString();
        const auto watcher = static_cast<pid_t>(run.watcher->processId());
        std::vector<pid_t> runProcesses = word_processor_detail::Descendants(watcher);
        runProcesses.push_back(watcher);
        const auto named = [&](const QByteArray& name) {
            for (const pid_t pid : runProcesses)
                if (QFile file(QStringLiteral("/proc/%1/comm").arg(pid));
                    file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == name)
                    return std::optional<pid_t>(pid);
            return std::optional<pid_t>();
        };
        if (heldUp) {
            const std::optional<pid_t> soffice = named("oosplash");
            stopped = named("soffice.bin");
            ASSERT_TRUE(soffice && stopped) << "no oosplash and soffice.bin among the conversion's processes";
            QByteArray inode;
            for (const QString& socket : run.sockets)
                if (inode.isEmpty())
                    inode = ListeningSocketInode(socket);
            ASSERT_FALSE(inode.isEmpty()) << "soffice.bin no longer listens";
            heldSocket = HoldSocket(*stopped, inode);
            if (heldSocket < 0 && (errno == EPERM || errno == EACCES || errno == ENOSYS)) {
                PassOver("soffice.bin held up", std::string("this system lets no process hold another's socket: ") +
                                                     strerror(errno));
                continue;
            }
            ASSERT_GE(heldSocket, 0) << "soffice.bin's socket could not be held: " << strerror(errno);
            // Stopped only after soffice has gone: the system wakes the stopped processes of a
            // group that soffice's end leaves orphaned (SIGHUP, then SIGCONT).
            ::kill(*soffice, signal);
            AwaitEnd({*soffice});
            ::kill(*stopped, SIGSTOP);
        }
        // The stop ends the test program too, and with it what reads the watcher's output.
        run.watcher->closeReadChannel(QProcess::StandardOutput);
        run.watcher->closeReadChannel(QProcess::StandardError);
        for (const pid_t pid : runProcesses)
            ::kill(pid, signal);
        EXPECT_TRUE(run.watcher->waitForFinished(10000)) << "the watcher did not end within the ten seconds";
        AwaitEnd(runProcesses);
        for (const pid_t pid : runProcesses)
            EXPECT_FALSE(Runs(pid)) << "process " << pid << " runs on: " << commandLine(pid);
        for (const QString& socket : run.sockets)
            EXPECT_FALSE(QFileInfo::exists(socket) || QFileInfo(socket).isSymLink()) << socket.toStdString() << " is left";
    }
}
