#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program takes no options: an argument that Qt would act on (here a platform
// that does not exist, which would end the start at once) must be ignored.
TEST(CommandLineTest, TheProgramIgnoresItsArguments)
{
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath("../app/linal");
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "the program is not built";
    QTemporaryDir folder;
    QProcess process;
    process.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(program, {"-platform", "none-such", "-reverse"});
    ASSERT_TRUE(process.waitForStarted());
    const bool ended = process.waitForFinished(2000);
    EXPECT_FALSE(ended) << "ended with " << process.exitCode() << ": "
                        << process.readAllStandardError().toStdString();
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace
