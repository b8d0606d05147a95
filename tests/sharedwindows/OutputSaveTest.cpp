// "Сохранить" and "Сохранить как" of the four output windows: a save that fails on write,
// on the flush of the buffer or on the rename shows the error, keeps the report's text
// and leaves the file that was there byte for byte; a designation that names a folder is
// refused before anything is written.
#include "tests/sharedwindows/OutputWindowFixture.h"
#include "tests/support/EffectiveAccount.h"
#include "ui/SavePath.h"

namespace {

using OutputSaveTest = OutputWindowTest;

TEST_F(OutputSaveTest, AFailingStepShowsTheErrorAndLeavesTheOldFile)
{
    struct Step {
        ui::SaveStep step;
        const char* what;
        const char* error;
    };
    const Step steps[] = {{ui::SaveStep::Write, "write", "Cannot write file"},
                          {ui::SaveStep::Flush, "flush", "Cannot write file"},
                          {ui::SaveStep::Rename, "rename", "Cannot create file"}};
    for (const OutputWindow& window : kWindows) {
        Open(window);
        for (const Command command : {Command::Save, Command::SaveAs}) {
            for (const auto& [step, what, error] : steps) {
                SCOPED_TRACE(std::string(window.name) + (command == Command::Save ? ", Сохранить" : ", Сохранить как") +
                             ", fails on " + what);
                const QString target = Target(window, command, work.path());
                Put(target, kOld);
                {
                    const ui::SaveFault fault(step, "Input/output error");
                    ExpectFailedSave(window, command, work.path(), error, "Input/output error");
                }
                EXPECT_EQ(QDir(work.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
                    << "no temporary file left";
                const std::string kept = ui::rtf::document(Form_report1->QRRichText1.Lines.lines());
                Choose(window, command, target);
                EXPECT_EQ(Contents(target), QByteArray::fromStdString(kept)) << "the next save writes the kept text";
                EXPECT_TRUE(ReportText().empty());
                QFile::remove(target);
            }
        }
        window.form().Close();
    }
}

// The measured fault on a real file system that runs full: every save of every window
// shows the system's "No space left on device" and leaves the 200-byte file as it was.
TEST_F(OutputSaveTest, AFullDiskShowsTheErrorAndLeavesTheOldFile)
{
    SmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no small tmpfs to fill: " << disk.WhyNot();
    QDir::setCurrent(disk.Path());
    for (const OutputWindow& window : kWindows)
        for (const Command command : {Command::Save, Command::SaveAs})
            Put(Target(window, command, disk.Path()), kOld);
    disk.FillUp();
    const QStringList before = QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden);
    // The program's translation of the system's reason.
    const std::string kNoSpace = QCoreApplication::translate("QIODevice", "No space left on device").toStdString();
    for (const OutputWindow& window : kWindows) {
        Open(window);
        for (const Command command : {Command::Save, Command::SaveAs}) {
            SCOPED_TRACE(std::string(window.name) + (command == Command::Save ? ", Сохранить" : ", Сохранить как"));
            ExpectFailedSave(window, command, disk.Path(), "Cannot write file", kNoSpace);
        }
        window.form().Close();
    }
    EXPECT_EQ(QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden), before) << "no temporary file left";
    QDir::setCurrent(work.path());
}

// The file lies in the current folder: a designation naming a folder gets the error box,
// writes nothing anywhere and opens no dialog; names without a separator are saved.
TEST_F(OutputSaveTest, ADesignationWithAFolderIsRefused)
{
    ASSERT_TRUE(QDir(work.path()).mkdir("current"));
    const QString current = QDir(work.path()).filePath("current");
    QDir::setCurrent(current);
    const std::string absolute = work.filePath("abs").toStdString();
    // A pasted line break, tab or escape would become part of the file's name.
    const struct {
        std::string designation;
        const char* says;
    } refused[] = {
        {"../x", OutputForm::FolderInDesignation},    {"sub/x", OutputForm::FolderInDesignation},
        {"x/", OutputForm::FolderInDesignation},      {absolute, OutputForm::FolderInDesignation},
        {"..\\x", OutputForm::FolderInDesignation},   {"a\\b", OutputForm::FolderInDesignation},
        {"a\nb", OutputForm::ControlInDesignation},   {"a\tb", OutputForm::ControlInDesignation},
        {"a\x1b[2Jb", OutputForm::ControlInDesignation}, {"a\rb", OutputForm::ControlInDesignation},
        {"a\x7f", OutputForm::ControlInDesignation},  {"a\u0085b", OutputForm::ControlInDesignation},
    };
    for (const OutputWindow& window : kWindows) {
        Open(window);
        for (const Command command : {Command::Save, Command::SaveAs}) {
            for (const auto& [designation, says] : refused) {
                SCOPED_TRACE(std::string(window.name) + (command == Command::Save ? ", Сохранить" : ", Сохранить как") +
                             ", " + designation);
                window.designation().SetText(designation);
                Form_report1->QRRichText1.Lines.Clear();
                Form_report1->QRRichText1.Lines.Add("kept");
                window.form().SaveFileName = "before";
                const std::size_t logBefore = script.Log().size();
                if (command == Command::Save)
                    ASSERT_TRUE(ui::UserChoose(window.form().N2));
                else
                    ASSERT_TRUE(ui::UserChoose(window.form().N3));
                const auto log = script.Log();
                ASSERT_EQ(log.size(), logBefore + 1) << "only the error box, no save dialog";
                EXPECT_EQ(log.back().kind, ui::Shown::Kind::MessageBox);
                EXPECT_EQ(log.back().caption, "Ошибка");
                EXPECT_EQ(log.back().icon, ui::MessageIcon::Error);
                EXPECT_EQ(log.back().text, says);
                EXPECT_EQ(ReportText(), std::vector<std::string>{"kept"});
                EXPECT_EQ(window.form().SaveFileName, "before");
            }
        }
        // A name without a separator, dots or not, is a file of the current folder.
        for (const std::string designation : {"..", "a.b", "Иванов И.И."}) {
            window.designation().SetText(designation);
            ASSERT_TRUE(ui::UserChoose(window.form().N2));
            EXPECT_TRUE(QFile::exists(QDir(current).filePath(QString::fromStdString(designation + window.saveSuffix))))
                << window.name << ", " << designation;
        }
        window.form().Close();
    }
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"current"})
        << "nothing written beside the current folder";
    EXPECT_EQ(QDir(current).entryList(QDir::Files | QDir::Hidden).size(), 12) << "only the accepted names";
}

std::string Repeated(const std::string& letter, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += letter;
    return text;
}

// Names as long as the file system takes are saved by both commands, in Latin or Cyrillic
// letters; a longer one fails with the system's reason and writes nothing.
TEST_F(OutputSaveTest, ANameAsLongAsTheFileSystemTakesIsSaved)
{
    for (const OutputWindow& window : kWindows) {
        Open(window);
        const std::size_t suffix = window.saveSuffix.size();
        const struct {
            std::string designation;
            bool fits;
        } names[] = {
            {std::string(255 - suffix, 'a'), true},
            {Repeated("ж", (255 - suffix) / 2), true}, // two bytes each
            {std::string(256 - suffix, 'b'), false},
        };
        for (const Command command : {Command::Save, Command::SaveAs}) {
            for (const auto& [designation, fits] : names) {
                const std::string fileName = designation + window.saveSuffix;
                SCOPED_TRACE(std::string(window.name) + (command == Command::Save ? ", Сохранить" : ", Сохранить как") +
                             ", " + std::to_string(fileName.size()) + " bytes");
                window.designation().SetText(designation);
                const QString path = work.filePath(QString::fromStdString(fileName));
                const std::size_t boxesBefore = script.MessageBoxes().size();
                Choose(window, command, path);
                const std::string shown = command == Command::Save ? fileName : path.toStdString();
                if (fits) {
                    EXPECT_EQ(script.MessageBoxes().size(), boxesBefore);
                    EXPECT_TRUE(Contents(path).value_or("").startsWith("{\\rtf1"));
                    QFile::remove(path);
                } else {
                    const auto boxes = script.MessageBoxes();
                    ASSERT_EQ(boxes.size(), boxesBefore + 1);
                    EXPECT_EQ(boxes.back().text,
                              "Cannot create file \"" + shown + "\". " + qt_error_string(ENAMETOOLONG).toStdString());
                    EXPECT_FALSE(ReportText().empty()) << "the report keeps its text";
                }
                EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                          QStringList{});
            }
        }
        window.form().Close();
    }
}

// In a shared folder another account may put a link where a save writes, to the
// teacher's notes or to a place of its own where the file would be created for it to
// read. Both commands refuse such a name with the error box before anything is written;
// the account's own links are followed as before.
TEST_F(OutputSaveTest, AnotherAccountsLinkAtTheNameIsRefused)
{
    const std::optional<uid_t> other = UnusedUid();
    // Tests run as root: the link is given to a uid with no account, which needs no
    // account to be created. An ordinary user cannot give a link away.
    if (geteuid() != 0 || !other)
        GTEST_SKIP() << "giving a link to another account needs root";
    const QString notes = work.filePath("notes.txt");
    const QString nowhere = work.filePath("theirs/answers.doc");
    for (const OutputWindow& window : kWindows) {
        Open(window);
        for (const Command command : {Command::Save, Command::SaveAs}) {
            for (const bool anothers : {true, false}) {
                for (const bool dangling : {false, true}) {
                    SCOPED_TRACE(std::string(window.name) +
                                 (command == Command::Save ? ", Сохранить" : ", Сохранить как") +
                                 (anothers ? ", another's link" : ", own link") + (dangling ? " to nowhere" : ""));
                    Put(notes, "notes");
                    QDir(work.filePath("theirs")).removeRecursively();
                    ASSERT_TRUE(QDir(work.path()).mkdir("theirs"));
                    const QString target = Target(window, command, work.path());
                    QFile::remove(target);
                    ASSERT_TRUE(QFile::link(dangling ? nowhere : notes, target));
                    if (anothers) {
                        ASSERT_EQ(lchown(QFile::encodeName(target).constData(), *other, *other), 0);
                    }
                    const std::size_t boxesBefore = script.MessageBoxes().size();
                    Choose(window, command, target);
                    const auto boxes = script.MessageBoxes();
                    const QString reached = dangling ? nowhere : notes;
                    if (anothers) {
                        ASSERT_EQ(boxes.size(), boxesBefore + 1) << "the error is shown";
                        const std::string shownName =
                            command == Command::Save ? kDesignation + window.saveSuffix : target.toStdString();
                        EXPECT_EQ(boxes.back().caption, "Ошибка");
                        EXPECT_EQ(boxes.back().icon, ui::MessageIcon::Error);
                        EXPECT_EQ(boxes.back().text,
                                  OutputForm::ObstacleMessage(shownName, {ui::SaveObstacle::Kind::AnothersLink, shownName}));
                        EXPECT_EQ(Contents(notes), QByteArray("notes"));
                        EXPECT_FALSE(QFileInfo::exists(nowhere));
                    } else {
                        EXPECT_EQ(boxes.size(), boxesBefore);
                        EXPECT_TRUE(Contents(reached).value_or("").startsWith("{\\rtf1")) << "written where it leads";
                    }
                    EXPECT_TRUE(QFileInfo(target).isSymLink()) << "the link stays";
                    QFile::remove(target);
                }
            }
        }
        window.form().Close();
    }
    EXPECT_TRUE(script.Problems().empty());
}

// The answers are the teacher's alone: their files are 0600, also over a file another
// account left open to everyone; an assignment file gets the usual mode.
TEST_F(OutputSaveTest, AnswerFilesAreTheOwnersAlone)
{
    const mode_t oldMask = umask(022);
    for (const OutputWindow& window : kWindows) {
        Open(window);
        for (const Command command : {Command::Save, Command::SaveAs}) {
            for (const mode_t before : {mode_t{0}, mode_t{0666}}) {
                SCOPED_TRACE(std::string(window.name) + (command == Command::Save ? ", Сохранить" : ", Сохранить как") +
                             (before ? ", over a 0666 file" : ", a new file"));
                const QString target = Target(window, command, work.path());
                QFile::remove(target);
                if (before) {
                    Put(target, kOld);
                    ASSERT_EQ(chmod(QFile::encodeName(target).constData(), before), 0);
                }
                Choose(window, command, target);
                EXPECT_NE(Contents(target), kOld);
                EXPECT_EQ(ModeOf(target), window.answers ? 0600u : before ? before : 0644u);
            }
        }
        window.form().Close();
    }
    umask(oldMask);
    EXPECT_TRUE(script.MessageBoxes().empty());
    EXPECT_TRUE(script.Problems().empty());
}

// A folder on the way to the chosen name may be another account's link to a folder of
// its own, open to all: "Сохранить как" refuses the name with the box that names the
// link, and nothing reaches that folder.
TEST_F(OutputSaveTest, AnotherAccountsFolderLinkOnTheWayIsRefused)
{
    const std::optional<uid_t> other = UnusedUid();
    if (geteuid() != 0 || !other)
        GTEST_SKIP() << "giving a link to another account needs root";
    const QString theirs = work.filePath("theirs");
    const QString sub = work.filePath("shared/sub");
    ASSERT_TRUE(QDir(work.path()).mkpath("theirs"));
    ASSERT_TRUE(QDir(work.path()).mkpath("shared"));
    ASSERT_EQ(chmod(QFile::encodeName(theirs).constData(), 0777), 0);
    ASSERT_TRUE(QFile::link(theirs, sub));
    ASSERT_EQ(lchown(QFile::encodeName(sub).constData(), *other, *other), 0);
    const QString target = QDir(sub).filePath("answers.doc");
    for (const OutputWindow& window : kWindows) {
        SCOPED_TRACE(window.name);
        Open(window);
        const std::size_t boxesBefore = script.MessageBoxes().size();
        Choose(window, Command::SaveAs, target);
        const auto boxes = script.MessageBoxes();
        ASSERT_EQ(boxes.size(), boxesBefore + 1);
        EXPECT_EQ(boxes.back().caption, "Ошибка");
        EXPECT_EQ(boxes.back().text, OutputForm::ObstacleMessage(target.toStdString(),
                                                                 {ui::SaveObstacle::Kind::AnothersLink, sub.toStdString()}));
        EXPECT_EQ(QDir(theirs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
        window.form().Close();
    }
}

// In a sticky folder such as /tmp, another account's file, FIFO or folder at the name
// cannot be replaced: both commands say so in the error box before anything is written,
// in place of the system's "Operation not permitted".
TEST_F(OutputSaveTest, AnotherAccountsEntryInAStickyFolderIsNamed)
{
    const std::optional<uid_t> owner = UnusedUid();
    const std::optional<uid_t> teacher = UnusedUid(1);
    if (geteuid() != 0 || !owner || !teacher)
        GTEST_SKIP() << "entries of two other accounts need root";
    if (const std::string& closed = FolderOpenToAll().whyNot; !closed.empty())
        GTEST_SKIP() << "no folder another account can reach: " << closed;
    using Entry = ui::SaveObstacle::Entry;
    ASSERT_EQ(chmod(QFile::encodeName(work.path()).constData(), 0755), 0);
    const QString shared = work.filePath("shared");
    ASSERT_TRUE(QDir(work.path()).mkdir("shared"));
    ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 01777), 0);
    QDir::setCurrent(shared);
    for (const OutputWindow& window : kWindows) {
        Open(window);
        for (const Command command : {Command::Save, Command::SaveAs}) {
            for (const Entry entry : {Entry::File, Entry::Fifo, Entry::Folder}) {
                SCOPED_TRACE(std::string(window.name) + (command == Command::Save ? ", Сохранить" : ", Сохранить как") +
                             ", entry " + std::to_string(static_cast<int>(entry)));
                const QString target = Target(window, command, shared);
                const QByteArray native = QFile::encodeName(target);
                if (entry == Entry::Folder) {
                    ASSERT_EQ(mkdir(native.constData(), 0777), 0);
                } else {
                    ASSERT_EQ(mknod(native.constData(), (entry == Entry::Fifo ? S_IFIFO : S_IFREG) | 0666, 0), 0);
                }
                ASSERT_EQ(chown(native.constData(), *owner, *owner), 0);
                const std::size_t boxesBefore = script.MessageBoxes().size();
                {
                    const EffectiveAccount asTeacher(*teacher);
                    ASSERT_TRUE(asTeacher.Taken());
                    Choose(window, command, target);
                }
                const auto boxes = script.MessageBoxes();
                ASSERT_EQ(boxes.size(), boxesBefore + 1);
                const std::string shownName =
                    command == Command::Save ? kDesignation + window.saveSuffix : target.toStdString();
                EXPECT_EQ(boxes.back().caption, "Ошибка");
                EXPECT_EQ(boxes.back().text, OutputForm::ObstacleMessage(
                                                 shownName, {ui::SaveObstacle::Kind::AnothersEntry, shownName, entry}));
                EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                          QStringList{QFileInfo(target).fileName()})
                    << "nothing else written";
                QFile::remove(target);
                QDir(shared).rmdir(QFileInfo(target).fileName());
            }
        }
        window.form().Close();
    }
}

} // namespace
