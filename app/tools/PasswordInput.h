#pragma once
#include <optional>
#include <string>

// A line of the standard input for linal-password, nothing at the end of the input. On a
// terminal it is read without echo and without the terminal's line editing, which
// cuts a line at 4095 bytes: every password the password field takes arrives whole.
// Enter (CR or LF) ends the line, the erase key takes back one whole character, the
// kill key the whole line, and the end-of-file key on an empty line ends the input. The
// terminal is put back as it was on every way out, a signal's too.
std::optional<std::string> readPassword(const char* prompt);
