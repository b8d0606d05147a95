// "Помощь" finds "Help.hlp" like every data file and hands it to the desktop; when the
// file is nowhere, or nothing opens it, an error box says so and where it was looked for.
#include "sharedwindows/DataFiles.h"
#include "sharedwindows/HelpFile.h"
#include "tests/app/SettingsFixture.h"
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

class HelpTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(Started()));
        ASSERT_TRUE(QDir().mkpath(Program()));
        QDir::setCurrent(Started());
        data_files::SetProgramFolderForTests(Program());
        Start();
    }

    void TearDown() override
    {
        help_file::setOpenerForTests({});
        data_files::SetProgramFolderForTests({});
        QDir::setCurrent(previous);
        qputenv("PATH", path);
    }

    QString Started() const { return root.filePath("home"); }
    QString Program() const { return root.filePath("bin"); }

    void PutHelpBesideTheProgram() { ASSERT_TRUE(QFile(HelpBesideTheProgram()).open(QIODevice::WriteOnly)); }
    QString HelpBesideTheProgram() const { return QDir(Program()).filePath("Help.hlp"); }

    void PressHelp() { ASSERT_TRUE(ui::UserClick(S().Button2)); }

    void ExpectOneError(const std::string& text)
    {
        const auto boxes = script.MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Ошибка");
        EXPECT_EQ(boxes[0].icon, ui::MessageIcon::Error);
        EXPECT_EQ(boxes[0].text, text);
    }

    // A stand-in for the desktop's opener: it notes the file it was given and ends with
    // the given status, as xdg-open does (0 opened, 3 nothing to open it with).
    QString FakeXdgOpen(int status)
    {
        return XdgOpenRunning(QStringLiteral("printf '%s' \"$1\" > %1\nexit %2\n")
                                  .arg(ShellWord(root.filePath("given")), QString::number(status)));
    }

    // `path` as one word of shell code, whatever it holds.
    static QString ShellWord(QString path) { return '\'' + path.replace('\'', QStringLiteral("'\\''")) + '\''; }

    // The folder of a stand-in xdg-open that runs the shell script given, as PATH names it:
    // from the folder the program is started in, as PATH cannot hold a ':' that the
    // temporary folder's path may hold.
    QString XdgOpenRunning(const QString& body)
    {
        const QString folder = root.filePath("path");
        QDir().mkpath(folder);
        QFile opener(QDir(folder).filePath("xdg-open"));
        EXPECT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write(("#!/bin/sh\n" + body).toUtf8());
        opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
        return QDir(Started()).relativeFilePath(folder);
    }

    // Runs the event loop until every launched opener has ended and been answered.
    static void AwaitOpeners()
    {
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && !qApp->findChildren<QProcess*>().isEmpty()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ASSERT_TRUE(qApp->findChildren<QProcess*>().isEmpty()) << "the opener never ended";
    }

    QString GivenToOpener() const
    {
        QFile given(root.filePath("given"));
        return given.open(QIODevice::ReadOnly) ? QString::fromUtf8(given.readAll()) : QString();
    }

    QTemporaryDir root;
    QString previous = QDir::currentPath();
    QByteArray path = qgetenv("PATH");
};

TEST_F(HelpTest, AHelpFileThatIsNowhereIsReportedWithTheFoldersSearched)
{
    std::vector<QString> opened;
    help_file::setOpenerForTests([&](const QString& file) {
        opened.push_back(file);
        return true;
    });
    PressHelp();
    EXPECT_TRUE(opened.empty());
    const QStringList folders = data_files::SearchFolders();
    ASSERT_EQ(folders.size(), 3);
    ExpectOneError(help_file::missingMessage(folders));
    const std::string text = script.MessageBoxes().at(0).text;
    EXPECT_NE(text.find("Help.hlp"), std::string::npos);
    for (const QString& folder : folders)
        EXPECT_NE(text.find(folder.toStdString()), std::string::npos) << folder.toStdString();
    EXPECT_TRUE(S().Visible());
}

TEST_F(HelpTest, TheHelpFileBesideTheProgramOpensWhenStartedElsewhere)
{
    PutHelpBesideTheProgram();
    std::vector<QString> opened;
    help_file::setOpenerForTests([&](const QString& file) {
        opened.push_back(file);
        return true;
    });
    PressHelp();
    EXPECT_EQ(opened, std::vector<QString>{HelpBesideTheProgram()});
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(HelpTest, AHelpFileNothingOpensIsReportedWithWhereItLies)
{
    PutHelpBesideTheProgram();
    help_file::setOpenerForTests([](const QString&) { return false; });
    PressHelp();
    ExpectOneError(help_file::notOpenedMessage(HelpBesideTheProgram()));
    EXPECT_NE(script.MessageBoxes().at(0).text.find(HelpBesideTheProgram().toStdString()), std::string::npos);
}

// The desktop's own opener, with a stand-in for xdg-open: its exit status decides.
TEST_F(HelpTest, TheDesktopOpenersAnswerDecides)
{
    PutHelpBesideTheProgram();
    for (int status : {0, 3}) {
        SCOPED_TRACE(status);
        qputenv("PATH", FakeXdgOpen(status).toLocal8Bit());
        const std::size_t before = script.MessageBoxes().size();
        PressHelp();
        AwaitOpeners();
        EXPECT_EQ(GivenToOpener(), HelpBesideTheProgram());
        const auto boxes = script.MessageBoxes();
        if (status == 0) {
            EXPECT_EQ(boxes.size(), before);
        } else {
            ASSERT_EQ(boxes.size(), before + 1);
            EXPECT_EQ(boxes.back().text, help_file::notOpenedMessage(HelpBesideTheProgram()));
        }
    }
}

// xdg-open runs as long as the viewer it started: the user quits the program meanwhile.
// The program ends as usual, shows nothing more, and the viewer stays open.
TEST_F(HelpTest, QuittingWhileTheViewerIsOpenEndsTheProgramAndLeavesTheViewer)
{
    const QString viewerClosed = root.filePath("viewer closed");
    // It answers "nothing opened it" only after the user has quit.
    const QString opener = XdgOpenRunning(QStringLiteral("sleep 3\ntouch %1\nexit 3\n").arg(ShellWord(viewerClosed)));
    ASSERT_TRUE(QFile(QDir(Started()).filePath("Help.hlp")).open(QIODevice::WriteOnly));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", opener + ":" + QString::fromLocal8Bit(path));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(Started());
    program.start(QStringLiteral(QUIT_WITH_HELP_OPEN), {});
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
    EXPECT_FALSE(errors.contains("QProcess: Destroyed")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("QApplication")) << errors.toStdString();
    ASSERT_FALSE(QFile::exists(viewerClosed)) << "the viewer closed before the user quit: nothing was tested";

    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() && !QFile::exists(viewerClosed))
        QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(viewerClosed)) << "quitting ended the viewer";
}

TEST_F(HelpTest, NoOpenerOnTheMachineIsReported)
{
    PutHelpBesideTheProgram();
    qputenv("PATH", root.filePath("empty").toLocal8Bit());
    PressHelp();
    AwaitOpeners();
    ExpectOneError(help_file::notOpenedMessage(HelpBesideTheProgram()));
}

} // namespace
