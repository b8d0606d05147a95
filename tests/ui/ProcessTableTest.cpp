#include "tests/support/ProcessTable.h"
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <exception>
#include <gtest/gtest.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// /proc gives a process's name as the program's file is named, line breaks and ") " included:
// the RTF tests' watcher and the tests that wait for what soffice started must still find it,
// with its parent and its group.
TEST(ProcessTableTest, FindsAProcessWhoseNameHoldsALineBreak)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("a\n) 1 2"));
    ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), program));
    QProcess sleeper;
    sleeper.start(program, {QStringLiteral("30")});
    ASSERT_TRUE(sleeper.waitForStarted()) << sleeper.errorString().toStdString();
    const auto pid = static_cast<pid_t>(sleeper.processId());

    const std::optional<ProcessEntry> entry = ReadProcessEntry(pid);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->parent, ::getpid());
    EXPECT_EQ(entry->group, ::getpgrp());
    const std::vector<ProcessEntry> table = ProcessTable();
    EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const ProcessEntry& process) {
        return process.pid == pid && process.parent == ::getpid();
    }));
    sleeper.kill();
    sleeper.waitForFinished();
}

// A process may end between the opening of its entry and the reading of it, which the system
// then refuses ("No such process"): the table takes it for gone. Processes here come and go
// all the while, as on a machine that runs many tests at once; the RTF tests' watcher, which
// reads the table, must not end for it.
TEST(ProcessTableTest, TakesAProcessThatEndsWhileItIsReadForGone)
{
    std::atomic<bool> done{false};
    std::vector<std::thread> churn;
    for (int i = 0; i < 4; ++i)
        churn.emplace_back([&] {
            while (!done) {
                // A program that starts and ends, as most of them do, lives long enough to be
                // listed and opened.
                pid_t child = 0;
                char name[] = "true";
                char* arguments[] = {name, nullptr};
                if (::posix_spawn(&child, "/bin/true", nullptr, nullptr, arguments, environ) == 0)
                    ::waitpid(child, nullptr, 0);
            }
        });
    std::string problem;
    for (int i = 0; i < 1000 && problem.empty(); ++i) {
        try {
            ProcessTable();
        } catch (const std::exception& error) {
            problem = "reading " + std::to_string(i + 1) + ": " + error.what();
        }
    }
    done = true;
    for (std::thread& thread : churn)
        thread.join();
    EXPECT_EQ(problem, "");
}
