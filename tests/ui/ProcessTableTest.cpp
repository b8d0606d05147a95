#include "tests/support/ProcessTable.h"
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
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
