#include "app/tools/PasswordInput.h"
#include "app/TeacherPassword.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <termios.h>
#include <unistd.h>

namespace {

// The typed line as far as it can matter. A line longer than the password field could
// hold in any letters is refused anyway: beyond that only whole characters are counted,
// so the line stays too long whatever is erased, and a huge input costs no memory.
class Line {
public:
    void add(char c)
    {
        if (!cut_ && text_.size() < kKeptBytes) {
            text_ += c;
            return;
        }
        cut_ = true;
        if (!continuation(c))
            ++dropped_;
    }
    // Takes back the last character, all of its bytes.
    void erase()
    {
        if (dropped_ > 0) {
            --dropped_;
            return;
        }
        while (!text_.empty() && continuation(text_.back()))
            text_.pop_back();
        if (!text_.empty())
            text_.pop_back();
        cut_ = false;
    }
    void clear()
    {
        text_.clear();
        dropped_ = 0;
        cut_ = false;
    }
    bool empty() const { return text_.empty() && !cut_; }
    // What was kept; of a line cut short, only its whole characters, still too many.
    std::string text() const
    {
        if (!cut_)
            return text_;
        std::string whole = text_;
        while (!whole.empty() && continuation(whole.back()))
            whole.pop_back();
        if (!whole.empty() && static_cast<unsigned char>(whole.back()) >= 0xC0)
            whole.pop_back();
        return whole;
    }

private:
    static bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

    // Room for two characters more than the field takes at four bytes each.
    static constexpr std::size_t kKeptBytes = 4 * (std::size_t{teacher_password::kMaxLength} + 2);
    std::string text_;
    bool cut_ = false;         // bytes came beyond the room
    std::size_t dropped_ = 0;  // whole characters begun beyond the room
};

std::optional<std::string> readPiped()
{
    Line line;
    bool read = false;
    for (char c; std::cin.get(c);) {
        read = true;
        if (c == '\n')
            return line.text();
        line.add(c);
    }
    return read ? std::optional(line.text()) : std::nullopt;
}

// The terminal's modes before and while reading, for the signal handler.
termios saved{};
termios silent{};
volatile sig_atomic_t silenced = 0;

// SIGPIPE too: a prompt written to a pipe nobody reads (`linal-password | true`) ends the
// tool while the terminal is silent.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGPIPE};
struct sigaction previous[std::size(kSignals)];

extern "C" void putBackAndRaise(int number)
{
    const int error = errno;
    if (silenced) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        const ssize_t ignored = ::write(STDOUT_FILENO, "\n", 1);
        static_cast<void>(ignored);
    }
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(number, &byDefault, nullptr);
    sigset_t set;
    ::sigemptyset(&set);
    ::sigaddset(&set, number);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(number);
    // Only a stop comes back here: on continuing, the reading goes on as before.
    struct sigaction again {};
    again.sa_handler = putBackAndRaise;
    again.sa_flags = SA_RESTART;
    ::sigaction(number, &again, nullptr);
    if (silenced)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    errno = error;
}

// The terminal silent and uncooked while it lives; as it was again when it goes, or when a
// signal ends or stops the program.
class SilentTerminal {
public:
    SilentTerminal()
    {
        silent = saved;
        silent.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
        silent.c_cc[VMIN] = 1;
        silent.c_cc[VTIME] = 0;
        struct sigaction handler {};
        handler.sa_handler = putBackAndRaise;
        handler.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < std::size(kSignals); ++i) {
            ::sigaction(kSignals[i], nullptr, &previous[i]);
            // A signal ignored when the tool started stays ignored.
            if (previous[i].sa_handler != SIG_IGN)
                ::sigaction(kSignals[i], &handler, nullptr);
        }
        silenced = 1;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    }
    ~SilentTerminal()
    {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        silenced = 0;
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], &previous[i], nullptr);
    }
    SilentTerminal(const SilentTerminal&) = delete;
    SilentTerminal& operator=(const SilentTerminal&) = delete;
};

bool is(unsigned char c, cc_t key) { return key != _POSIX_VDISABLE && c == key; }

// A line typed on the terminal; nothing when the input ends before Enter, so a line is
// never taken in part.
std::optional<std::string> readTyped(const char* prompt)
{
    const SilentTerminal terminal;
    std::cout << prompt << std::flush;
    Line line;
    std::optional<std::string> result;
    for (;;) {
        unsigned char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (c == '\n' || c == '\r') {
            result = line.text();
            break;
        }
        if (is(c, saved.c_cc[VERASE]) || c == '\b' || c == 0x7f)
            line.erase();
        else if (is(c, saved.c_cc[VKILL]))
            line.clear();
        else if (is(c, saved.c_cc[VEOF])) {
            if (line.empty())
                break;
        } else
            line.add(static_cast<char>(c));
    }
    std::cout << '\n' << std::flush;
    return result;
}

} // namespace

std::optional<std::string> readPassword(const char* prompt)
{
    if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &saved) != 0) {
        std::cout << prompt << std::flush;
        return readPiped();
    }
    return readTyped(prompt);
}
