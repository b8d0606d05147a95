#include "tests/support/PassOver.h"
#include "tests/support/ProcessTable.h"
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
#include <memory>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using ui::Alignment;

namespace {

// A process the test started, held by a pidfd: signalled and watched through it, a process
// that ended is never mistaken for one the system gave its number meanwhile.
class Process {
public:
    explicit Process(pid_t pid) : pid_(pid), handle_(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))) {}
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process()
    {
        if (handle_ >= 0)
            ::close(handle_);
    }
    pid_t pid() const { return pid_; }
    void Signal(int signal) const { ::syscall(SYS_pidfd_send_signal, handle_, signal, nullptr, 0); }
    // A zombie has ended too.
    bool Ended() const
    {
        pollfd ended{handle_, POLLIN, 0};
        return handle_ < 0 || ::poll(&ended, 1, 0) == 1;
    }
    // Its state as /proc shows it; 'Z' once it has ended.
    char State() const
    {
        const std::optional<ProcessEntry> entry = ReadProcessEntry(pid_);
        return Ended() || !entry ? 'Z' : entry->state;
    }
    QByteArray Name() const
    {
        QFile file(QStringLiteral("/proc/%1/comm").arg(pid_));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    }
    std::string CommandLine() const
    {
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid_));
        return file.open(QIODevice::ReadOnly) ? file.readAll().replace('\0', ' ').toStdString() : std::string();
    }
    // A duplicate, in this process, of its descriptor `fd`; -1, with errno set, where the
    // system does not allow it.
    int Duplicate(int fd) const { return static_cast<int>(::syscall(SYS_pidfd_getfd, handle_, fd, 0)); }

private:
    pid_t pid_;
    int handle_;
};

// Waits at most `milliseconds` for `done`.
template <typename Done>
bool Await(Done done, int milliseconds)
{
    for (int waited = 0; !done(); waited += 20) {
        if (waited >= milliseconds)
            return false;
        QThread::msleep(20);
    }
    return true;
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

// The descriptor by which `pid` holds the socket `inode`; -1 when it holds none.
int SocketDescriptor(pid_t pid, const QByteArray& inode)
{
    const QByteArray wanted = "socket:[" + inode + "]";
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        if (::readlink(QFile::encodeName(folder + '/' + fd).constData(), target, sizeof target - 1) >= 0 &&
            wanted == target)
            return fd.toInt();
    }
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
// soffice.bin, which otherwise runs on after the test program. As soffice does, the first
// stand-in answers a TERM by killing what it started outright; what it started needs a
// moment to clean up, as soffice.bin removes its temporary folder. The second stand-in has
// ended by the time the conversion is stopped, and left soffice.bin listening at its socket
// in /tmp, converting for good: the watcher has adopted it, and a killed soffice.bin leaves
// its socket file behind.
TEST(RtfRoundTripTest, AWordProcessorThatHangsGoesWithAllItStarted)
{
    const struct {
        const char* name;
        const char* standIn; // %1: the socket soffice.bin listens at
        bool cleansUp;
    } rows[] = {
        {"soffice waits for what it started",
         "#!/bin/sh\n"
         "sh -c 'trap \"sleep 0.5; touch cleaned-up; exit\" TERM; while :; do sleep 0.1; done' &\n"
         "echo $! > started\n"
         "trap 'kill -KILL $!; exit 1' TERM\n"
         "wait\n",
         true},
        {"soffice has ended, soffice.bin listens and converts for good",
         "#!/bin/sh\n"
         "perl -MSocket -MIO::Socket::UNIX -e '\n"
         "  my $socket = IO::Socket::UNIX->new(Type => SOCK_STREAM, Local => $ARGV[0], Listen => 1) or die \"$ARGV[0]: $!\";\n"
         "  open(my $file, \">\", \"listening\") or die \"listening: $!\";\n"
         "  close($file);\n"
         "  sleep 1 while 1;' '%1' &\n"
         "echo $! > started\n"
         "while [ ! -e listening ] && kill -0 $! 2>/dev/null; do sleep 0.05; done\n",
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString socket = WordProcessorSockets(dir.filePath("profile")).front();
        QFile standIn(dir.filePath("soffice"));
        ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
        standIn.write(QString::fromLatin1(row.standIn).replace(QStringLiteral("%1"), socket).toLocal8Bit());
        standIn.close();
        ASSERT_TRUE(standIn.setPermissions(standIn.permissions() | QFileDevice::ExeOwner));

        // Named from the work folder, where it runs: env, which starts it, would take a path
        // with a '=', as the temporary folder's may be, for a variable.
        EXPECT_EQ(ReadInWordProcessor(dir.filePath("saved.lhw"), dir.path(), 3000, QStringLiteral("./soffice")).problem,
                  "LibreOffice did not end in time");
        QFile started(dir.filePath("started"));
        ASSERT_TRUE(started.open(QIODevice::ReadOnly));
        const Process process(started.readAll().trimmed().toInt());
        const auto tidy = qScopeGuard([&] {
            process.Signal(SIGKILL);
            QFile::remove(socket);
        });
        // The ten seconds a stopped test run gives what it stops.
        EXPECT_TRUE(Await([&] { return process.Ended(); }, 10000))
            << "what soffice started, pid " << process.pid() << ", runs on";
        if (row.cleansUp)
            EXPECT_TRUE(QFileInfo::exists(dir.filePath("cleaned-up")))
                << "soffice killed what it started before it cleaned up";
        else
            EXPECT_TRUE(QFileInfo::exists(dir.filePath("listening"))) << "soffice.bin never listened";
        EXPECT_FALSE(QFileInfo::exists(socket) || QFileInfo(socket).isSymLink()) << socket.toStdString() << " is left";
    }
}

// A test run stopped while LibreOffice converts (Ctrl-C, SIGTERM, a closed terminal, or a
// SIGKILL to the test command, which its guard turns into SIGTERM) signals every process
// of the run at once: the test program, the watcher, soffice and soffice.bin. soffice.bin
// ended so leaves its socket in /tmp, where TMPDIR does not reach, and on SIGHUP goes on
// with its file after soffice has gone, on a busy machine for longer than the ten seconds
// the run waits before it kills every process, and once killed, it may take the system as
// long again to tear down. A soffice.bin stopped while it converts, whose socket the test
// holds on to, stands in for both: the watcher must end it and remove the socket within
// those ten seconds.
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

    const std::vector<std::pair<int, bool>> stops{{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGHUP, true}};
    for (const auto& [signal, heldUp] : stops) {
        SCOPED_TRACE(std::string(strsignal(signal)) + (heldUp ? ", soffice.bin held up" : ""));
        // soffice.bin may end its conversion before it is held up: then the row is tried
        // again, and fails only if it never gets there.
        std::string notHeldUp;
        bool stopped = false;
        for (int attempt = 1; attempt <= 3 && !stopped; ++attempt) {
            if (!notHeldUp.empty())
                std::cout << "Try " << attempt - 1 << " held nothing up: " << notHeldUp << std::endl;
            const QString work =
                dir.filePath(QStringLiteral("x y/%1%2 папка/%3").arg(signal).arg(heldUp ? " held up" : "").arg(attempt));
            ASSERT_TRUE(QDir().mkpath(work));
            WordProcessorRun run = StartWordProcessor(QString::fromStdString(saved), work);
            ASSERT_EQ(run.problem, "");
            std::vector<std::unique_ptr<Process>> runProcesses;
            const Process* holder = nullptr;
            int heldSocket = -1;
            // A try that is given up leaves no process and no socket file either; one that got
            // to the stop is judged below.
            const auto stopAnyway = qScopeGuard([&] {
                if (heldSocket >= 0)
                    ::close(heldSocket);
                if (holder)
                    holder->Signal(SIGKILL);
                if (run.watcher->state() != QProcess::NotRunning)
                    StopWordProcessor(*run.watcher);
                if (!stopped) {
                    for (const QString& path : run.sockets)
                        EXPECT_FALSE(QFileInfo::exists(path) || QFileInfo(path).isSymLink())
                            << path.toStdString() << " is left by try " << attempt << ", given up";
                }
            });
            QString socket;
            QByteArray inode;
            Await(
                [&] {
                    for (const QString& candidate : run.sockets)
                        if (inode.isEmpty() && !(inode = ListeningSocketInode(candidate)).isEmpty())
                            socket = candidate;
                    return !inode.isEmpty() || run.watcher->state() != QProcess::Running;
                },
                60000);
            ASSERT_FALSE(inode.isEmpty()) << "soffice.bin never listened on a socket the watcher knows of: "
                                          << run.sockets.join(", ").toStdString();
            const auto watcher = static_cast<pid_t>(run.watcher->processId());
            runProcesses.push_back(std::make_unique<Process>(watcher));
            for (const pid_t pid : Descendants(watcher))
                runProcesses.push_back(std::make_unique<Process>(pid));

            if (heldUp) {
                // soffice.bin stopped while it converts, its socket in /tmp, listed and held
                // by the test, when soffice has ended on the signal: as the watcher finds it.
                // The watcher adopts soffice.bin once soffice has gone, so its group is not
                // orphaned, which would make the system wake it.
                int fd = -1;
                for (const auto& process : runProcesses)
                    if (!holder && (fd = SocketDescriptor(process->pid(), inode)) >= 0)
                        holder = process.get();
                const QString output = work + "/out/saved.txt";
                const Process* soffice = nullptr;
                for (const auto& process : runProcesses)
                    if (holder && process->pid() == ::getpgid(holder->pid()))
                        soffice = process.get();
                // A tracer, as strace, shows a stopped process as 't'.
                const auto stoppedNow = [&] { return holder->State() == 'T' || holder->State() == 't'; };
                const auto whyNotHeldUp = [&]() -> std::string {
                    if (!stoppedNow())
                        return "soffice.bin was not stopped";
                    if (ListeningSocketInode(socket) != inode)
                        return "soffice.bin's socket was no longer listed";
                    if (QFileInfo(socket).isSymLink() || !QFileInfo::exists(socket))
                        return "soffice.bin's socket file was gone";
                    if (QFileInfo::exists(output))
                        return "soffice.bin had written its output";
                    return {};
                };
                if (!holder || !soffice || holder->Name() != "soffice.bin") {
                    notHeldUp = "soffice.bin no longer held its socket";
                    continue;
                }
                holder->Signal(SIGSTOP);
                Await(stoppedNow, 5000);
                if (notHeldUp = whyNotHeldUp(); !notHeldUp.empty())
                    continue;
                heldSocket = holder->Duplicate(fd);
                if (heldSocket < 0 && (errno == EPERM || errno == EACCES || errno == ENOSYS)) {
                    PassOver("soffice.bin held up", std::string("this system lets no process hold another's socket: ") +
                                                         strerror(errno));
                    stopped = true;
                    continue;
                }
                ASSERT_GE(heldSocket, 0) << "soffice.bin's socket could not be held: " << strerror(errno);
                soffice->Signal(signal);
                if (!Await([&] { return soffice->Ended(); }, 10000)) {
                    notHeldUp = "soffice did not end on the signal";
                    continue;
                }
                if (notHeldUp = whyNotHeldUp(); !notHeldUp.empty()) {
                    notHeldUp = "once soffice had ended, " + notHeldUp;
                    continue;
                }
            }
            stopped = true;
            // The stop ends the test program too, and with it what reads the watcher's output.
            run.watcher->closeReadChannel(QProcess::StandardOutput);
            run.watcher->closeReadChannel(QProcess::StandardError);
            for (const auto& process : runProcesses)
                process->Signal(signal);
            EXPECT_TRUE(run.watcher->waitForFinished(10000)) << "the watcher did not end within the ten seconds";
            Await([&] { return std::all_of(runProcesses.begin(), runProcesses.end(), [](const auto& p) { return p->Ended(); }); },
                  10000);
            for (const auto& process : runProcesses)
                EXPECT_TRUE(process->Ended()) << "process " << process->pid() << " runs on: " << process->CommandLine();
            for (const QString& path : run.sockets)
                EXPECT_FALSE(QFileInfo::exists(path) || QFileInfo(path).isSymLink()) << path.toStdString() << " is left";
        }
        EXPECT_TRUE(stopped) << "soffice.bin was never held up while it converted: " << notHeldUp;
    }
}

// The watcher signals soffice's process group by its number, and the system hands a number
// on once its last process has ended and been reaped: the watcher must not signal it then,
// however its stop falls. Shown in a PID namespace of the test's own, where the number can
// be handed on at will: soffice's stand-in ends at once on the signal, while a socket the
// watcher knows of stays held (by the test), as a slowly torn down soffice.bin holds it; as
// soon as the number is free, a process unrelated to the conversion takes it.
TEST(RtfRoundTripTest, AStopSignalsNoProcessThatTookTheConversionsNumber)
{
    // In the abstract namespace, which /proc/net/unix lists with a leading '@': nothing on disk.
    const std::string socketName = "@linal-watcher-test-" + std::to_string(::getpid());
    const int held = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(held, 0) << strerror(errno);
    const auto closeSocket = qScopeGuard([&] { ::close(held); });
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, socketName.data() + 1, socketName.size() - 1);
    ASSERT_EQ(::bind(held, reinterpret_cast<const sockaddr*>(&address),
                     static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socketName.size())),
              0)
        << strerror(errno);
    ASSERT_EQ(::listen(held, 1), 0) << strerror(errno);

    // Root makes the namespace; another account, or a container's root, in a user namespace
    // of its own where the system allows one.
    QStringList unshare;
    QString whyNot;
    for (const QStringList& tried : {QStringList{"--pid", "--fork", "--mount-proc"},
                                     QStringList{"--user", "--map-root-user", "--pid", "--fork", "--mount-proc"}}) {
        QProcess probe;
        probe.start("unshare", tried + QStringList{"true"});
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0) {
            unshare = tried;
            break;
        }
        whyNot = QString::fromLocal8Bit(probe.readAllStandardError()).trimmed();
    }
    if (unshare.isEmpty())
        GTEST_SKIP() << "no PID namespace can be made here: " << whyNot.toStdString();

    // Inside the namespace: the watcher starts the stand-in, is signalled, and the number of
    // the stand-in's group goes to a new process as soon as nothing holds it any more.
    const char* scenario = R"sh(
watcher=$1 socket=$2
# The state and process group of a process that has not been reaped; fails once it has.
state() { local line; read -r line 2>/dev/null < "/proc/$1/stat" || return 1; set -- ${line##*) }; echo "$1 $3"; }
"$watcher" "$socket" -- sleep 60 &
watching=$!
group=
for _ in {1..500}; do
  for stat in /proc/[0-9]*/stat; do
    read -r line 2>/dev/null < "$stat" || continue
    set -- ${line##*) }
    [ "$2" != "$watching" ] || [ "$3" != "${stat//[^0-9]/}" ] || group=$3
  done
  [ -z "$group" ] || break
  sleep 0.01
done
[ -n "$group" ] || { echo "the stand-in never led a group of its own"; exit 1; }
kill -TERM "$watching"
for _ in {1..1000}; do state "$group" > /dev/null || break; sleep 0.01; done
echo $((group - 1)) > /proc/sys/kernel/ns_last_pid
setsid sleep 60 &
taker=$!
wait "$watching"
sleep 0.2
case $(state "$taker") in
  "S $taker") echo "process $taker, group $group: it runs on" ;;
  *) echo "process $taker, group $group: it was killed" ;;
esac
kill -KILL "$taker" 2>/dev/null
)sh";
    QProcess inNamespace;
    inNamespace.start("unshare", unshare + QStringList{"bash", "-c", scenario, "scenario", word_processor_detail::Watcher(),
                                                       QString::fromStdString(socketName)});
    ASSERT_TRUE(inNamespace.waitForFinished(60000)) << "the scenario did not end";
    const QString said = QString::fromUtf8(inNamespace.readAllStandardOutput()).trimmed();
    const QString number = said.section(',', 0, 0).section(' ', 1, 1);
    const QString group = said.section(',', 1, 1).section(':', 0, 0).section(' ', 2, 2);
    EXPECT_EQ(number, group) << "the new process did not get the group's number: " << said.toStdString()
                             << inNamespace.readAllStandardError().toStdString();
    EXPECT_TRUE(said.endsWith("it runs on")) << said.toStdString();
}
