#pragma once
// A mount namespace of the test process's own: what it mounts there is seen only by it
// and the processes it starts, and goes when they end, whatever happens to the test.
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <string>
#include <sys/mount.h>

// Once per process: mounts made afterwards stay in this process. Empty when done, else
// the system's reason (it needs CAP_SYS_ADMIN). Only the calling thread moves: the GUI test
// programs make it first thing in main, before any thread starts.
inline const std::string& PrivateMounts()
{
    static const std::string refused = [] {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string(std::strerror(errno));
        return std::string();
    }();
    return refused;
}
