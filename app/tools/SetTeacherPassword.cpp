// Sets or changes the teacher password: asks for it twice without echo and stores
// only its Argon2id hash, in this account's settings file or, with --system run as
// root, in the program's system-wide one.
#include "app/PasswordCommand.h"

#include <QCoreApplication>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace {

std::optional<std::string> readWithoutEcho(const char* prompt)
{
    std::cout << prompt << std::flush;
    termios saved{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios silent = saved;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    }
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::cout << '\n';
    }
    if (!read)
        return std::nullopt;
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const PasswordCommand command{{argv + 1, argv + argc}, readWithoutEcho, geteuid() == 0, std::cout, std::cerr};
    return command.run();
}
