// "Печать" in the preview of the output windows, printing into a file: every window
// writes it as it saves (never where another account's link leads, all or nothing,
// deciding everything from what stands at the name without opening it), the answers
// windows for the owner alone.
#include "tests/sharedwindows/PrintToFileFixture.h"
#include "ui/SavePath.h"
#include "tests/support/PassOver.h"
#include <sys/sysmacros.h>

namespace {

using OutputPrintToFileTest = PrintToFileTest;

// Printing where another account has a folder of its own, open to all, for its links to
// lead into; making them that account's needs root.
class PrintBesideAnotherAccountTest : public PrintToFileTest {
protected:
    void SetUp() override
    {
        PrintToFileTest::SetUp();
        if (geteuid() != 0 || !other)
            GTEST_SKIP() << "giving a link to another account needs root";
        ASSERT_TRUE(QDir(work.path()).mkdir("theirs"));
        ASSERT_EQ(chmod(QFile::encodeName(theirs).constData(), 0777), 0);
    }

    // Nothing of the teacher's was created where the links lead.
    QStringList InTheirFolder() const
    {
        return QDir(theirs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    const std::optional<uid_t> other = UnusedUid();
    const QString theirs = work.filePath("theirs");
};

// Every answers file printed is 0600, new or over a file left open to all, whatever the
// umask; the assignment windows print as they save: a new file gets the umask's mode, a
// replaced one keeps its own. The file is written whole where this account's own link
// leads.
TEST_F(OutputPrintToFileTest, AnswersPrintedToAFileAreTheOwnersAlone)
{
    const mode_t oldMask = umask(022);
    const QString notes = work.filePath("notes.pdf");
    for (const OutputWindow& window : kWindows) {
        Open(window);
        for (const char* before : {"nothing", "a file open to all", "an own link"}) {
            SCOPED_TRACE(std::string(window.name) + ", over " + before);
            const QString target = work.filePath(QStringLiteral("answers.pdf"));
            QFile::remove(target);
            QFile::remove(notes);
            const std::string kind = before;
            if (kind == "a file open to all") {
                Put(target, kOld);
                ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0666), 0);
            } else if (kind == "an own link") {
                Put(notes, kOld);
                ASSERT_TRUE(QFile::link(notes, target));
            }
            EXPECT_TRUE(PrintToFile(window, target));
            const QString written = kind == "an own link" ? notes : target;
            EXPECT_TRUE(Contents(written).value_or("").startsWith("%PDF"));
            ExpectTheReportIn(written);
            EXPECT_EQ(ModeOf(written), window.answers             ? 0600u
                                       : kind == "a file open to all" ? 0666u
                                                                      : 0644u);
            EXPECT_EQ(QFileInfo(target).isSymLink(), kind == "an own link");
        }
        window.form().Close();
    }
    umask(oldMask);
    EXPECT_TRUE(script.MessageBoxes().empty());
}

// Another account's link at the name, or a folder link of its on the way, would take the
// answers where that account reads them: the print dialog names it in the error box
// before Qt opens anything, and nothing is printed.
TEST_F(PrintBesideAnotherAccountTest, AnotherAccountsLinkIsRefusedBeforeAnythingIsWritten)
{
    const QString notes = work.filePath("notes.pdf");
    const QString throughFolder = work.filePath("sub/answers.pdf");
    ASSERT_TRUE(QFile::link(theirs, work.filePath("sub")));
    ASSERT_EQ(lchown(QFile::encodeName(work.filePath("sub")).constData(), *other, *other), 0);
    const struct {
        const char* name;
        QString target;
        QString link; // the link the box names
    } cases[] = {
        {"another's link to a file", work.filePath("answers.pdf"), work.filePath("answers.pdf")},
        {"another's link to nowhere", work.filePath("dangling.pdf"), work.filePath("dangling.pdf")},
        {"another's folder link on the way", throughFolder, work.filePath("sub")},
    };
    Put(notes, "notes");
    ASSERT_TRUE(QFile::link(notes, cases[0].target));
    ASSERT_TRUE(QFile::link(QDir(theirs).filePath("planted.pdf"), cases[1].target));
    for (const auto& c : cases)
        if (c.link == c.target) {
            ASSERT_EQ(lchown(QFile::encodeName(c.target).constData(), *other, *other), 0);
        }
    for (const OutputWindow& window : kWindows) {
        Open(window);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(window.name) + ", " + c.name);
            const std::size_t boxesBefore = script.MessageBoxes().size();
            EXPECT_FALSE(PrintToFile(window, c.target)) << "the preview stays for another name";
            const auto boxes = script.MessageBoxes();
            ASSERT_EQ(boxes.size(), boxesBefore + 1);
            EXPECT_EQ(boxes.back().caption, "Ошибка");
            EXPECT_EQ(boxes.back().icon, ui::MessageIcon::Error);
            EXPECT_EQ(boxes.back().text, OutputForm::ObstacleMessage(c.target.toStdString(),
                                                                     {ui::SaveObstacle::Kind::AnothersLink,
                                                                      c.link.toStdString()}));
            EXPECT_EQ(Contents(notes), QByteArray("notes"));
            EXPECT_EQ(InTheirFolder(), QStringList{}) << "nothing created where the links lead";
        }
        window.form().Close();
    }
}

// A print that fails on its way to the disk shows the error as a failed save does and
// leaves the file that was there byte for byte, with no temporary file beside it.
TEST_F(OutputPrintToFileTest, AFailedWriteLeavesTheOldFile)
{
    const QString target = work.filePath(QStringLiteral("answers.pdf"));
    for (const OutputWindow& window : kWindows) {
        Open(window);
        for (const ui::SaveStep step : {ui::SaveStep::Write, ui::SaveStep::Rename}) {
            SCOPED_TRACE(window.name);
            Put(target, kOld);
            const std::size_t boxesBefore = script.MessageBoxes().size();
            {
                const ui::SaveFault fault(step, "Input/output error");
                PrintToFile(window, target);
            }
            const auto boxes = script.MessageBoxes();
            ASSERT_EQ(boxes.size(), boxesBefore + 1);
            const std::string error = step == ui::SaveStep::Write ? "Cannot write file" : "Cannot create file";
            EXPECT_EQ(boxes.back().text, error + " \"" + target.toStdString() + "\". Input/output error");
            EXPECT_EQ(Contents(target), kOld);
            EXPECT_EQ(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"answers.pdf"});
        }
        window.form().Close();
    }
}

// A FIFO or a device at the name, the account's own or, in a folder the group may write
// that is not sticky, another's, is never opened (a FIFO would hold the program until
// someone reads it): the dialog asks whether to replace it, and the PDF takes its place,
// 0600, as a save's file does.
TEST_F(OutputPrintToFileTest, AFifoOrDeviceAtTheNameIsReplacedWithoutBeingOpened)
{
    const std::optional<uid_t> other = UnusedUid();
    const bool root = geteuid() == 0 && other;
    const QString shared = work.filePath("shared");
    ASSERT_TRUE(QDir(work.path()).mkdir("shared"));
    ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 0777), 0);
    const struct {
        const char* name;
        QString target;
        mode_t type;
        bool another;
    } cases[] = {
        {"an own FIFO", work.filePath("answers.pdf"), S_IFIFO, false},
        {"another's FIFO in a folder all may write", QDir(shared).filePath("answers.pdf"), S_IFIFO, true},
        {"a device", work.filePath("device.pdf"), S_IFCHR, false},
    };
    for (const OutputWindow& window : kWindows) {
        Open(window);
        for (const auto& c : cases) {
            if (!root && (c.another || c.type == S_IFCHR)) {
                PassOver(c.name, "making it needs root");
                continue;
            }
            SCOPED_TRACE(std::string(window.name) + ", " + c.name);
            const QByteArray native = QFile::encodeName(c.target);
            ASSERT_EQ(mknod(native.constData(), c.type | 0666, c.type == S_IFCHR ? makedev(1, 3) : 0), 0);
            if (c.another) {
                ASSERT_EQ(lchown(native.constData(), *other, *other), 0);
            }
            PrintOutcome outcome;
            {
                const FifoWatchdog watchdog(c.target);
                outcome = Print(window, {c.target});
                EXPECT_FALSE(watchdog.Fired()) << "the print opened what stands at the name";
            }
            EXPECT_TRUE(outcome.previewClosed);
            EXPECT_EQ(outcome.asked, QStringList{ReplaceQuestion(c.target)});
            const QFileInfo written(c.target);
            EXPECT_TRUE(written.isFile() && !written.isSymLink());
            EXPECT_EQ(ModeOf(c.target), NewFileMode(window));
            ExpectTheReportIn(c.target);
            QFile::remove(c.target);
        }
        window.form().Close();
    }
    EXPECT_TRUE(script.MessageBoxes().empty());
}

// Another account's link put at the name while the dialog asks whether to replace the
// file there is not written through: the print fails as a save would, nothing appears
// where the link leads, and the preview stays for another try.
TEST_F(PrintBesideAnotherAccountTest, ALinkSwappedInDuringTheDialogIsNeverWrittenThrough)
{
    const QString target = work.filePath("answers.pdf");
    const QByteArray native = QFile::encodeName(target);
    for (const OutputWindow& window : kWindows) {
        SCOPED_TRACE(window.name);
        Open(window);
        QFile::remove(target);
        Put(target, kOld);
        const std::size_t boxesBefore = script.MessageBoxes().size();
        const PrintOutcome outcome = Print(window, {target, [&] {
                                                              QFile::remove(target);
                                                              QFile::link(QDir(theirs).filePath("planted.pdf"), target);
                                                              lchown(native.constData(), *other, *other);
                                                          }});
        EXPECT_EQ(outcome.asked, QStringList{ReplaceQuestion(target)});
        EXPECT_FALSE(outcome.previewClosed);
        const auto boxes = script.MessageBoxes();
        ASSERT_EQ(boxes.size(), boxesBefore + 1);
        EXPECT_EQ(boxes.back().text, "Cannot create file \"" + target.toStdString() + "\". Operation not permitted");
        EXPECT_EQ(InTheirFolder(), QStringList{}) << "nothing created where the link leads";
        EXPECT_TRUE(QFileInfo(target).isSymLink());
        window.form().Close();
    }
}

// A link of another account's that comes and goes at the name while the teacher prints,
// as fast as it can, never gets a file of the teacher's where it leads, however the
// check, the question and the write meet it.
TEST_F(PrintBesideAnotherAccountTest, ALinkFlickeringAtTheNameGetsNothingWhereItLeads)
{
    // The link is made once, theirs from the start, and put at the name as a hard link.
    const QByteArray link = QFile::encodeName(work.filePath("their-link"));
    const QByteArray target = QFile::encodeName(work.filePath("answers.pdf"));
    ASSERT_EQ(symlink(QFile::encodeName(QDir(theirs).filePath("planted.pdf")).constData(), link.constData()), 0);
    ASSERT_EQ(lchown(link.constData(), *other, *other), 0);
    std::atomic<bool> stop = false;
    std::thread flicker([&] {
        while (!stop) {
            linkat(AT_FDCWD, link.constData(), AT_FDCWD, target.constData(), 0);
            unlink(target.constData());
        }
    });
    const OutputWindow& window = kWindows[1];
    ASSERT_TRUE(window.answers);
    Open(window);
    for (int print = 0; print < 20; ++print)
        Print(window, {QFile::decodeName(target)});
    stop = true;
    flicker.join();
    window.form().Close();
    EXPECT_EQ(InTheirFolder(), QStringList{});
}

// Qt's dialog writes a relative name into the home folder; that file is the one checked,
// asked about and written, whatever stands under the name in the current folder.
TEST_F(OutputPrintToFileTest, ARelativeNameIsCheckedAndWrittenInTheHomeFolder)
{
    const QByteArray oldHome = qgetenv("HOME");
    const QString home = work.filePath("home");
    ASSERT_TRUE(QDir(work.path()).mkdir("home"));
    ASSERT_TRUE(QDir(work.path()).mkdir("relative.pdf")); // in the current folder
    qputenv("HOME", QFile::encodeName(home));
    const QString target = QDir(home).filePath("relative.pdf");
    for (const OutputWindow& window : kWindows) {
        SCOPED_TRACE(window.name);
        Open(window);
        Put(target, kOld);
        const mode_t oldMode = ModeOf(target);
        const PrintOutcome outcome = Print(window, {QStringLiteral("relative.pdf")});
        EXPECT_TRUE(outcome.previewClosed);
        EXPECT_EQ(outcome.asked, QStringList{ReplaceQuestion(target)});
        EXPECT_EQ(ModeOf(target), window.answers ? 0600u : oldMode);
        ExpectTheReportIn(target);
        EXPECT_TRUE(QFileInfo(work.filePath("relative.pdf")).isDir());
        window.form().Close();
    }
    qputenv("HOME", oldHome);
    EXPECT_TRUE(script.MessageBoxes().empty());
}

// Names as long as the file system takes are printed, in Latin or Cyrillic letters; a
// longer one is refused in the dialog, and nothing is written.
TEST_F(OutputPrintToFileTest, ANameAsLongAsTheFileSystemTakesIsPrinted)
{
    const QString latin = work.filePath(QString(251, QLatin1Char('a')) + QStringLiteral(".pdf"));
    const QString cyrillic = work.filePath(QString(125, QChar(0x0436)) + QStringLiteral(".pdf"));
    const QString tooLong = work.filePath(QString(252, QLatin1Char('b')) + QStringLiteral(".pdf"));
    ASSERT_EQ(QFile::encodeName(QFileInfo(latin).fileName()).size(), 255);
    ASSERT_EQ(QFile::encodeName(QFileInfo(cyrillic).fileName()).size(), 254);
    for (const OutputWindow& window : kWindows) {
        SCOPED_TRACE(window.name);
        Open(window);
        for (const QString& name : {latin, cyrillic}) {
            EXPECT_TRUE(PrintToFile(window, name));
            EXPECT_EQ(ModeOf(name), NewFileMode(window));
            ExpectTheReportIn(name);
            QFile::remove(name);
        }
        const std::size_t boxesBefore = script.MessageBoxes().size();
        EXPECT_FALSE(PrintToFile(window, tooLong));
        const auto boxes = script.MessageBoxes();
        ASSERT_EQ(boxes.size(), boxesBefore + 1);
        EXPECT_EQ(boxes.back().text, "Файл \"" + tooLong.toStdString() + "\" нельзя записать: " +
                                         qt_error_string(ENAMETOOLONG).toStdString() + ".\nВыберите другое имя файла.");
        EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
        window.form().Close();
    }
}

} // namespace
