#pragma once
// Another account for tests of who may see or own a file. Root passes every permission
// check, so under root such a test means something only in a child that drops to
// another uid; a uid with no account behind it serves, so no account is created.
#include "tests/support/UnusedUid.h"
#include <cstdio>
#include <functional>
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Takes `uid`, with the group of the same number and no other, as the only identity of
// the calling process; false when the system refuses.
inline bool BecomeAccount(uid_t uid)
{
    return setgroups(0, nullptr) == 0 && setgid(uid) == 0 && setuid(uid) == 0;
}

// Runs `work` in a forked child under `uid` and returns what it returned (0 to 254), or
// -1 when the child could not take the uid or did not end normally. The child leaves by
// _exit: the test's own objects are the parent's to clean up.
inline int RunAsAccount(uid_t uid, const std::function<int()>& work)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        _exit(BecomeAccount(uid) ? work() : 255);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}
