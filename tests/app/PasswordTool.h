#pragma once
// The built linal-password itself, run with the machine's real locations under a home of
// the test's: through pipes, or on a pseudo-terminal as a teacher types.
#include "tests/app/PasswordFiles.h"
#include "tests/support/OtherAccount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/stat.h>
#include <termios.h>
#include <utmp.h>
#include <vector>

struct ToolRun {
    int exitCode = 0;
    std::string out, err;
    int asked = 0;
};

// What the tool did on a terminal: how it ended, all it wrote there, and the terminal's
// modes once it had gone.
struct TerminalRun {
    int status = 0; // as waitpid gives it
    std::string output;
    termios after{};
};

// A step of typing: wait until the terminal shows `prompt` (after the earlier ones), then
// type `keys`, then send the tool `signal` unless it is 0.
struct Keys {
    std::string prompt;
    std::string keys;
    int signal = 0;
};

class PasswordTool : public ::testing::Test {
protected:
    ToolRun Start(const QProcessEnvironment& environment, const QByteArray& input, const QStringList& arguments = {},
                  mode_t umaskInChild = 022)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        if (!workingDirectory.isEmpty())
            tool.setWorkingDirectory(workingDirectory);
        const std::optional<uid_t> uid = account;
        tool.setChildProcessModifier([uid, umaskInChild] {
            ::umask(umaskInChild);
            if (uid && !BecomeAccount(*uid))
                _exit(126);
        });
        tool.start(Tool(), arguments);
        EXPECT_TRUE(tool.waitForStarted()) << Tool().toStdString();
        tool.write(input);
        tool.closeWriteChannel();
        EXPECT_TRUE(tool.waitForFinished(60000));
        return {tool.exitCode(), tool.readAllStandardOutput().toStdString(), tool.readAllStandardError().toStdString()};
    }

    // The tool on a fresh pseudo-terminal of its own, the keys typed as `steps` say; the
    // test keeps the terminal open to read its modes after the tool has gone. With
    // `outputToAClosedPipe`, the standard output goes to a pipe nobody reads, as in
    // `linal-password | true`, and the prompts never reach the terminal.
    TerminalRun OnATerminal(const QProcessEnvironment& environment, const std::vector<Keys>& steps,
                            bool outputToAClosedPipe = false)
    {
        TerminalRun run;
        int master = -1;
        int terminal = -1;
        if (openpty(&master, &terminal, nullptr, nullptr, nullptr) != 0) {
            ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
            return run;
        }
        int output[2] = {-1, -1};
        if (outputToAClosedPipe) {
            if (::pipe2(output, O_CLOEXEC) != 0) {
                ADD_FAILURE() << "no pipe: " << std::strerror(errno);
                return run;
            }
            ::close(output[0]);
        }
        // Everything the child needs is made before the fork: after it, a child of a
        // program with threads may only call what a signal handler may.
        const std::string path = QFile::encodeName(Tool()).toStdString();
        std::vector<std::string> variables;
        for (const QString& variable : environment.toStringList())
            variables.push_back(variable.toStdString());
        std::vector<char*> envp;
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
        const std::optional<uid_t> uid = account;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            ::close(master);
            if (login_tty(terminal) != 0)
                _exit(125);
            if (output[1] >= 0 && ::dup2(output[1], STDOUT_FILENO) < 0)
                _exit(125);
            // QProcess leaves SIGPIPE ignored in this program once it has started one; a
            // shell starts the tool with it at its default, as QProcess does its children.
            struct sigaction byDefault {};
            byDefault.sa_handler = SIG_DFL;
            ::sigaction(SIGPIPE, &byDefault, nullptr);
            if (uid && !BecomeAccount(*uid))
                _exit(126);
            ::execve(argv[0], argv, envp.data());
            _exit(127);
        }
        if (output[1] >= 0)
            ::close(output[1]);
        std::size_t seen = 0;
        const auto readSome = [&](int milliseconds) {
            pollfd ready{master, POLLIN, 0};
            if (::poll(&ready, 1, milliseconds) <= 0)
                return false;
            char buffer[4096];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0)
                run.output.append(buffer, static_cast<std::size_t>(n));
            return n > 0;
        };
        for (const Keys& step : steps) {
            while (run.output.find(step.prompt, seen) == std::string::npos)
                if (!readSome(20000)) {
                    ADD_FAILURE() << "the terminal never showed \"" << step.prompt << "\"; it showed: "
                                  << run.output.substr(0, 500);
                    break;
                }
            seen = run.output.find(step.prompt, seen);
            seen = seen == std::string::npos ? run.output.size() : seen + step.prompt.size();
            // Typed in pieces, as the terminal takes them; what the tool writes meanwhile
            // is read, so neither side waits for the other.
            for (std::size_t typed = 0; typed < step.keys.size();) {
                pollfd ready{master, POLLOUT, 0};
                if (::poll(&ready, 1, 20000) <= 0) {
                    ADD_FAILURE() << "the terminal took " << typed << " of " << step.keys.size() << " bytes";
                    break;
                }
                const ssize_t n = ::write(master, step.keys.data() + typed, std::min<std::size_t>(step.keys.size() - typed, 1024));
                if (n > 0)
                    typed += static_cast<std::size_t>(n);
                readSome(0);
            }
            if (step.signal != 0)
                ::kill(child, step.signal);
        }
        // The tool ends by itself; the terminal stays open here, so it gives no end of input.
        for (int waited = 0; waited < 600; ++waited) {
            if (::waitpid(child, &run.status, WNOHANG) == child)
                break;
            readSome(100);
        }
        if (::waitpid(child, &run.status, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &run.status, 0);
            ADD_FAILURE() << "the tool did not end; the terminal showed: " << run.output.substr(0, 500);
        }
        while (readSome(50)) {
        }
        ::tcgetattr(terminal, &run.after);
        ::close(master);
        ::close(terminal);
        return run;
    }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("XDG_CONFIG_HOME");
        environment.insert("HOME", home.path());
        return environment;
    }

    // Root is refused a password of its own: as root, the tool then runs under another
    // uid that owns the home. Empty when that is done, else why it cannot be.
    std::string AsTheHomesOwnAccount()
    {
        if (!RunningAsRoot())
            return {};
        account = UnusedUid();
        if (!account)
            return "no account other than root to run the tool as";
        if (chown(QFile::encodeName(home.path()).constData(), *account, *account) != 0)
            return "cannot give the home to uid " + std::to_string(*account);
        if (Tool().isEmpty())
            return whyNoTool_;
        return {};
    }

    // The tool as `account` can start it. The build tree may lie in a folder closed to
    // other accounts (root's home is 0700), so for another account the tool is copied
    // into a folder open to all; it links the project's libraries statically and needs
    // nothing of the build tree. Empty, with whyNoTool_ set, when no such place is found.
    QString Tool()
    {
        if (!account)
            return QStringLiteral(LINAL_PASSWORD_TOOL);
        if (toolCopy_)
            return toolCopy_->filePath("linal-password");
        auto folder = std::make_unique<QTemporaryDir>(InFolderOpenToAll());
        const QString copy = folder->filePath("linal-password");
        using P = QFileDevice::Permission;
        const QFileDevice::Permissions open = P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup |
                                              P::ReadOther | P::ExeOther;
        if (!folder->isValid() || !QFile::setPermissions(folder->path(), open) ||
            !QFile::copy(QStringLiteral(LINAL_PASSWORD_TOOL), copy) || !QFile::setPermissions(copy, open)) {
            whyNoTool_ = "cannot copy the tool into a temporary folder";
            return {};
        }
        const QByteArray native = QFile::encodeName(copy);
        if (RunAsAccount(*account, [&] { return ::access(native.constData(), X_OK) == 0 ? 0 : 1; }) != 0) {
            whyNoTool_ = "uid " + std::to_string(*account) + " cannot reach " + copy.toStdString() + " (" +
                         FolderOpenToAll().whyNot + "): no place to start the tool from";
            return {};
        }
        toolCopy_ = std::move(folder);
        return copy;
    }

    // A system file that does not exist, in a folder every account may search, for checks
    // of the user file alone in this process.
    QString NoSystemFile()
    {
        if (!noSystem_) {
            noSystem_ = std::make_unique<QTemporaryDir>(InFolderOpenToAll());
            ::chmod(QFile::encodeName(noSystem_->path()).constData(), 0755);
        }
        return noSystem_->filePath("linal.conf");
    }

    // Whether `typed` opens the record in `userFile`, checked by the account that wrote it.
    bool Opens(const QString& userFile, const QString& typed)
    {
        teacher_password::setFilesForTests({NoSystemFile(), userFile});
        const auto check = [&] { return teacher_password::matches(typed) ? 1 : 0; };
        const bool opens = account ? RunAsAccount(*account, check) == 1 : check() == 1;
        teacher_password::clearTestFiles();
        return opens;
    }

    QTemporaryDir home{InFolderOpenToAll()};
    std::optional<uid_t> account;
    QString workingDirectory; // the tool's; the test's own when empty

private:
    std::unique_ptr<QTemporaryDir> toolCopy_;
    std::unique_ptr<QTemporaryDir> noSystem_;
    std::string whyNoTool_;
};
