#pragma once
// The built linal-password itself, run with the machine's real locations under a home of
// the test's.
#include "tests/app/PasswordFiles.h"
#include "tests/support/OtherAccount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

struct ToolRun {
    int exitCode = 0;
    std::string out, err;
    int asked = 0;
};

class PasswordTool : public ::testing::Test {
protected:
    ToolRun Start(const QProcessEnvironment& environment, const QByteArray& input, const QStringList& arguments = {},
                  mode_t umaskInChild = 022)
    {
        QProcess tool;
        tool.setProcessEnvironment(environment);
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
        auto folder = std::make_unique<QTemporaryDir>();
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
            whyNoTool_ = "uid " + std::to_string(*account) + " cannot reach " + copy.toStdString() +
                         " (a folder on the way is closed to it): no place to start the tool from";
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
            noSystem_ = std::make_unique<QTemporaryDir>();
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

    QTemporaryDir home;
    std::optional<uid_t> account;

private:
    std::unique_ptr<QTemporaryDir> toolCopy_;
    std::unique_ptr<QTemporaryDir> noSystem_;
    std::string whyNoTool_;
};
