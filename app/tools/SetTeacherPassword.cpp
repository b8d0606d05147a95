// Sets or changes the teacher password: asks for it twice without echo and stores
// only its Argon2id hash, in this account's settings file or, with --system run as
// root, in the program's system-wide one.
#include "app/PasswordCommand.h"
#include "app/TeacherPassword.h"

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
    // A line longer than the password field could hold in any letters is refused
    // anyway: what is kept of it is enough to tell, and a huge input costs no memory.
    constexpr std::size_t kKeptBytes = 4 * std::size_t{teacher_password::kMaxLength} + 2;
    std::string line;
    bool read = false;
    for (char c; std::cin.get(c);) {
        read = true;
        if (c == '\n')
            break;
        if (line.size() < kKeptBytes)
            line += c;
    }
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
