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
// the RTF tests' watcher and the tests that wait for what soffice started must still find it
// among its parent's children, with its parent and its group.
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
    const std::vector<pid_t> children = Children(::getpid());
    EXPECT_NE(std::find(children.begin(), children.end(), pid), children.end());
    sleeper.kill();
    sleeper.waitForFinished();
}

// A process may end between the opening of its entry and the reading of it, which the system
// then refuses ("No such process"): the entry is taken for gone. On a machine that runs many
// tests at once it happens all the while, and the RTF tests' watcher, which reads the table,
// must not end for it. Here one program after another starts and ends, and each is read
// over and over while it does.
TEST(ProcessTableTest, TakesAProcessThatEndsWhileItIsReadForGone)
{
    std::atomic<bool> done{false};
    std::atomic<pid_t> latest{0};
    std::thread churn([&] {
        char name[] = "true";
        char* arguments[] = {name, nullptr};
        while (!done) {
            pid_t child = 0;
            if (::posix_spawn(&child, "/bin/true", nullptr, nullptr, arguments, environ) != 0)
                break;
            latest = child;
            ::waitpid(child, nullptr, 0);
        }
    });
    std::string problem;
    for (int i = 0; i < 30000 && problem.empty(); ++i) {
        try {
            ReadProcessEntry(latest);
        } catch (const std::exception& error) {
            problem = "reading " + std::to_string(i + 1) + ": " + error.what();
        }
    }
    done = true;
    churn.join();
    EXPECT_EQ(problem, "");
}
