#pragma once
// A uid for tests of who owns a file: one that no account of this machine uses, so a file
// given to it is another account's without creating one. Apart from OtherAccount.h, as
// <grp.h> clashes with the project's namespace `group`.
#include <optional>
#include <pwd.h>
#include <sys/types.h>

// The first at or after `from`: a second account is UnusedUid(*UnusedUid() + 1).
inline std::optional<uid_t> UnusedUid(uid_t from = 61000)
{
    for (uid_t uid = from; uid < 62000; ++uid)
        if (!getpwuid(uid))
            return uid;
    return std::nullopt;
}
