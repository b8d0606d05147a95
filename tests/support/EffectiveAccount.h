#pragma once
// Root acting as another account inside this very process, for a window test of what
// that account may do with a file: the effective ids change, the real ones stay root's,
// so they come back when the scope ends.
#include <sys/types.h>
#include <unistd.h>

class EffectiveAccount {
public:
    explicit EffectiveAccount(uid_t uid) : root_(::geteuid() == 0)
    {
        taken_ = root_ && ::setegid(uid) == 0 && ::seteuid(uid) == 0;
    }
    ~EffectiveAccount()
    {
        // A test program left acting as another account would judge nothing right.
        if (root_ && (::seteuid(0) != 0 || ::setegid(0) != 0))
            _exit(125);
    }
    EffectiveAccount(const EffectiveAccount&) = delete;
    EffectiveAccount& operator=(const EffectiveAccount&) = delete;

    bool Taken() const { return taken_; }

private:
    bool root_;
    bool taken_ = false;
};
