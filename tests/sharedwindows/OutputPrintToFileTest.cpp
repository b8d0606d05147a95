// "Печать" in the preview of the output windows, printing into a file: the answers
// windows write it as they save (for the owner alone, never where another account's link
// leads, all or nothing); the assignment windows leave it to Qt.
#include "tests/sharedwindows/OutputWindowFixture.h"
#include "ui/PreviewPrint.h"
#include "ui/SavePath.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

namespace {

// Sets the print dialog to print into `path` and presses its OK, as the user would; Qt's
// own question whether to replace a file is answered "Да".
void PrintInto(QDialog& dialog, const QString& path)
{
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr);
    printers->setCurrentIndex(printers->count() - 1); // "Печать в файл (PDF)" comes last
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->isEnabled());
    file->setText(path);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QTimer replace;
    replace.setInterval(0);
    QObject::connect(&replace, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    replace.start();
    buttons->button(QDialogButtonBox::Ok)->click();
}

// The text a PDF reader finds in the file.
std::string PdfText(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    reader.waitForFinished(60000);
    return reader.readAllStandardOutput().toStdString();
}

class OutputPrintToFileTest : public OutputWindowTest {
protected:
    // "Предварительный просмотр", then its "Печать" into `path`; true when the preview
    // closed itself, which it does once the pages went out.
    bool PrintToFile(const OutputWindow& window, const QString& path)
    {
        bool printed = false;
        script.AnswerDialog([&](QDialog& dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
            ASSERT_NE(preview, nullptr);
            QAction* print = ui::detail::PreviewPrintCommand(*preview);
            ASSERT_NE(print, nullptr);
            if (window.answers) {
                script.AnswerDialog([&](QDialog& printDialog) { PrintInto(printDialog, path); });
            } else {
                // Qt runs its own dialog there, outside the program's windows.
                QTimer::singleShot(0, [&] {
                    if (auto* printDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
                        PrintInto(*printDialog, path);
                });
            }
            print->trigger();
            printed = !preview->isVisible();
        });
        EXPECT_TRUE(ui::UserChoose(window.form().N5));
        return printed;
    }

    // The lines of the report that a reader must find in the printed file.
    static void ExpectTheReportIn(const QString& path)
    {
        const std::string text = PdfText(path);
        for (const std::string& line : ReportText())
            if (line.find_first_not_of(' ') != std::string::npos && line.find("  ") == std::string::npos) {
                EXPECT_NE(text.find(line.substr(line.find_first_not_of(' '))), std::string::npos) << line;
            }
    }
};

// Every answers file printed is 0600, new or over a file left open to all, whatever the
// umask; it is written whole where this account's own link leads. The assignment windows
// print as Qt does: a new file gets the umask's mode, a replaced one keeps its own.
TEST_F(OutputPrintToFileTest, AnswersPrintedToAFileAreTheOwnersAlone)
{
    const mode_t oldMask = umask(022);
    const QString notes = work.filePath("notes.pdf");
    for (const OutputWindow& window : kWindows) {
        Open(window);
        for (const char* before : {"nothing", "a file open to all", "an own link"}) {
            if (!window.answers && std::string(before) == "an own link")
                continue;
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
            EXPECT_EQ(ModeOf(written), window.answers ? 0600u : kind == "nothing" ? 0644u : 0666u);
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
TEST_F(OutputPrintToFileTest, AnotherAccountsLinkIsRefusedBeforeAnythingIsWritten)
{
    const std::optional<uid_t> other = UnusedUid();
    if (geteuid() != 0 || !other)
        GTEST_SKIP() << "giving a link to another account needs root";
    const QString notes = work.filePath("notes.pdf");
    const QString theirs = work.filePath("theirs");
    const QString throughFolder = work.filePath("sub/answers.pdf");
    ASSERT_TRUE(QDir(work.path()).mkdir("theirs"));
    ASSERT_EQ(chmod(QFile::encodeName(theirs).constData(), 0777), 0);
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
        if (!window.answers)
            continue;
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
            EXPECT_EQ(QDir(theirs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{})
                << "nothing created where the links lead";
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
        if (!window.answers)
            continue;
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

} // namespace
