#pragma once
// A uid for tests of who owns a file: one that no account of this machine uses, so a file
// given to it is another account's without creating one. Apart from OtherAccount.h, as
// <grp.h> clashes with the project's namespace `group`.
#include <optional>
#include <pwd.h>
#include <sys/types.h>

// The first such uid, or with `skip` the one after `skip` others, for a test that needs
// two accounts besides root.
inline std::optional<uid_t> UnusedUid(int skip = 0)
{
    for (uid_t uid = 61000; uid < 62000; ++uid)
        if (!getpwuid(uid) && skip-- == 0)
            return uid;
    return std::nullopt;
}
