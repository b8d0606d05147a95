#pragma once
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What linal-password does: sets the teacher password for this account, or with
// --system for every account of the machine; root sets only the latter. It writes only
// into a folder and file of the account's own, never through a symbolic link, and only
// a password the password window can take, in UTF-8. Its messages go to `out` and `err`; it
// returns the exit code, non-zero whenever nothing was written.
struct PasswordCommand {
    std::vector<std::string> arguments;                      // without the program name
    std::function<std::optional<std::string>(const char* prompt)> ask; // a line, nothing at end of input
    bool runAsRoot = false;
    std::ostream& out;
    std::ostream& err;

    int run() const;
};
