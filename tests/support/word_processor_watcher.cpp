// word-processor-watcher SOCKET... -- COMMAND [ARGUMENT...]
//
// Starts the command in a process group of its own, with the signals a stopped test run
// sends taken as usual, and once the command and every holder of the sockets named have
// ended, removes those of them that are sockets of this account's. soffice.bin, which
// soffice starts, listens on a socket in /tmp and leaves it there when a signal ends it;
// on a SIGHUP soffice ends at once and soffice.bin goes on with its file, however long that
// takes on a busy machine. So a signal to the watcher asks the whole group to end, kills
// what is left after five seconds, well within the ten a stopped test run waits before it
// kills every process, and removes the sockets at once: a killed soffice.bin runs no more
// code, and the system may take longer than those ten seconds to tear it down.
//
// The group is signalled by its number, so the number must not pass to another process
// before the last signal: the watcher reaps neither the command nor what it adopts (it is
// the subreaper of what the command starts) until it has sent it. A process that has not
// been reaped keeps its number, and its group's.
#include "tests/support/ProcessTable.h"
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPoll = std::chrono::milliseconds(100);

std::vector<std::string> sockets;

// Whether one of the sockets is listed, that is, some process still holds it.
bool Held()
{
    std::ifstream table("/proc/net/unix");
    for (std::string line; std::getline(table, line);)
        for (const std::string& socket : sockets)
            if (line.size() > socket.size() && line.compare(line.size() - socket.size() - 1, std::string::npos,
                                                            " " + socket) == 0)
                return true;
    return false;
}

// Whether a process of the group runs still (a stopped one counts, a zombie does not). Each
// is the watcher's descendant, as it adopts what the command leaves.
bool GroupRuns(pid_t group)
{
    for (const pid_t pid : Descendants(::getpid()))
        if (const std::optional<ProcessEntry> process = ReadProcessEntry(pid))
            if (process->group == group && process->state != 'Z' && process->state != 'X')
                return true;
    return false;
}

void RemoveSockets()
{
    for (const std::string& socket : sockets) {
        struct stat info {};
        if (::lstat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == ::geteuid())
            ::unlink(socket.c_str());
    }
}

int StatusOf(const siginfo_t& ended)
{
    return ended.si_code == CLD_EXITED ? ended.si_status : 128 + ended.si_status;
}

[[noreturn]] void Stop(pid_t group, int signal)
{
    ::kill(-group, SIGTERM);
    for (const auto patience = Clock::now() + std::chrono::seconds(5); GroupRuns(group) && Clock::now() < patience;)
        std::this_thread::sleep_for(kPoll);
    ::kill(-group, SIGKILL);
    RemoveSockets();
    ::_exit(128 + signal);
}

} // namespace

int main(int argc, char** argv)
{
    int at = 1;
    for (; at < argc && std::strcmp(argv[at], "--") != 0; ++at)
        sockets.emplace_back(argv[at]);
    if (at + 1 >= argc) {
        std::fprintf(stderr, "usage: %s SOCKET... -- COMMAND [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    char** command = argv + at + 1;

    // Taken however the watcher was started, also where they were ignored: it is there to
    // clean up after a stop. A signal that comes before the command starts ends the watcher
    // alone, with nothing left to clean up.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD}) {
        std::signal(signal, SIG_DFL);
        sigaddset(&stops, signal);
    }
    sigset_t before;
    sigprocmask(SIG_BLOCK, &stops, &before);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);

    const pid_t group = ::fork();
    if (group < 0) {
        std::perror("fork");
        return 126;
    }
    if (group == 0) {
        ::setpgid(0, 0);
        sigprocmask(SIG_SETMASK, &before, nullptr);
        ::execvp(command[0], command);
        const int error = errno;
        std::fprintf(stderr, "%s: %s\n", command[0], std::strerror(error));
        ::_exit(error == ENOENT ? 127 : 126);
    }
    // Also here: a signal may come before the child has run at all.
    ::setpgid(group, group);

    const timespec poll{0, std::chrono::nanoseconds(kPoll).count()};
    siginfo_t ended{};
    for (;;) {
        if (ended.si_pid == 0)
            ::waitid(P_PID, static_cast<id_t>(group), &ended, WEXITED | WNOHANG | WNOWAIT);
        if (ended.si_pid != 0 && !Held())
            break;
        const int signal = sigtimedwait(&stops, nullptr, &poll);
        if (signal == SIGINT || signal == SIGTERM || signal == SIGHUP)
            Stop(group, signal);
    }
    RemoveSockets();
    return StatusOf(ended);
}
