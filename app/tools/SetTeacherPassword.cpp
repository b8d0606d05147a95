// Sets or changes the teacher password: asks for it twice without echo and stores
// only its salted hash in the program's settings file.
#include "TeacherPassword.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

std::string readWithoutEcho(const char* prompt)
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
    std::getline(std::cin, line);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::cout << '\n';
    }
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::string first = readWithoutEcho("Новый пароль преподавателя: ");
    const std::string second = readWithoutEcho("Повторите пароль: ");
    if (!std::cin) {
        std::cerr << "Пароль не прочитан.\n";
        return 1;
    }
    if (first != second) {
        std::cerr << "Пароли не совпадают; пароль не изменён.\n";
        return 1;
    }
    teacher_password::store(QString::fromStdString(first));
    std::cout << "Пароль сохранён в " << teacher_password::settingsPath().toStdString() << '\n';
    return 0;
}
