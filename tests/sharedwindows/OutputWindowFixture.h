#pragma once
// The four output windows as the settings window leaves them, opened as the user sees
// them, for the tests of what their saves and prints write.
#include "group/Group_zad.h"
#include "statements/Ind_zad.h"
#include "answers/Otv_group.h"
#include "answers/Otv_ind.h"
#include "sharedwindows/Report1.h"
#include "ui/RtfWriter.h"
#include "ui/SaveFault.h"
#include "tests/support/FileBytes.h"
#include "tests/support/UnusedUid.h"
#include "tests/support/SmallTmpfs.h"
#include "tests/support/FolderOpenToAll.h"
#include "engine/VariantDesignation.h"
#include "tests/app/ProgramFixture.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <sys/stat.h>

inline const StudentData kStudent{2002, 3, 2, 5};
inline const std::string kDesignation = "03-205 №7  2002г.";

// The old file of the measured fault: 200 bytes.
inline const QByteArray kOld = QByteArray("{\\rtf1 old}").leftJustified(200, 'x');

inline std::vector<std::string> ReportText()
{
    std::vector<std::string> texts;
    for (const ui::TextLine& line : Form_report1->QRRichText1.Lines.lines())
        texts.push_back(line.text);
    return texts;
}

// One output window as the settings window leaves it: vector algebra task 1 for student
// 7 (the group windows: students 7 and 8), and what "Сохранить" appends to the designation.
struct OutputWindow {
    const char* name;
    OutputForm& (*form)();
    ui::Edit& (*designation)();
    std::string saveSuffix;
    void (*prepare)();
    bool answers; // its files are the teacher's alone
};

template <class Window>
inline void Request(Window& w)
{
    VariantRequest request;
    request.topic = 1;
    request.tasks = {true};
    request.student = kStudent;
    request.variantNumber = VariantNumber(kStudent, 7);
    request.designation = kDesignation;
    w.Receive(request);
}

template <class Window>
inline void GroupRun(Window& w)
{
    Request(w);
    VariantRequest request = w.Request;
    request.range = {7, 8, RangeDesignation(kStudent, 7, 8)};
    w.Receive(request);
}

inline const OutputWindow kWindows[] = {
    {"individual assignment", []() -> OutputForm& { return *Form_ind_zad; },
     []() -> ui::Edit& { return Form_ind_zad->Edit1; }, ".lhw", [] { Request(*Form_ind_zad); }, false},
    {"individual answers", []() -> OutputForm& { return *Form_otv_ind; },
     []() -> ui::Edit& { return Form_otv_ind->Edit1; }, "otv.doc", [] { Request(*Form_otv_ind); }, true},
    {"group answers", []() -> OutputForm& { return *Form_otv_group; },
     []() -> ui::Edit& { return Form_otv_group->Edit1; }, "group.lhw", [] { GroupRun(*Form_otv_group); }, true},
    {"group assignment", []() -> OutputForm& { return *Form_group_zad; },
     []() -> ui::Edit& { return Form_group_zad->Edit1; }, "group.doc", [] { GroupRun(*Form_group_zad); }, false},
};

inline mode_t ModeOf(const QString& path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

enum class Command { Save, SaveAs };

class OutputWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(work.isValid());
        QDir::setCurrent(work.path());
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    // Opens the window as the user sees it: shown modeless, so that the menu is chosen
    // from the event loop and an error reaches the message box as in the program.
    static void Open(const OutputWindow& window)
    {
        window.prepare();
        window.form().Show();
        ASSERT_TRUE(window.form().Visible());
    }

    // Chooses the command; "Сохранить как" answers the dialog with `path`.
    void Choose(const OutputWindow& window, Command command, const QString& path)
    {
        if (command == Command::SaveAs) {
            script.AnswerSave(path.toStdString());
            ASSERT_TRUE(ui::UserChoose(window.form().N3));
        } else {
            ASSERT_TRUE(ui::UserChoose(window.form().N2));
        }
    }

    // The file a command writes: the designation's file in the current folder, or a
    // chosen name in `folder`.
    static QString Target(const OutputWindow& window, Command command, const QString& folder)
    {
        return command == Command::Save ? QDir(folder).filePath(QString::fromStdString(kDesignation + window.saveSuffix))
                                        : QDir(folder).filePath(QStringLiteral("chosen.doc"));
    }

    // One failed command: the error shown, the old file and the report's text kept, and
    // the text the report kept is the one the next save writes.
    // `error` opens the message, the system's `reason` ends it.
    void ExpectFailedSave(const OutputWindow& window, Command command, const QString& folder, const std::string& error,
                          const std::string& reason)
    {
        const QString target = Target(window, command, folder);
        const std::size_t boxesBefore = script.MessageBoxes().size();
        Choose(window, command, target);
        const auto boxes = script.MessageBoxes();
        ASSERT_EQ(boxes.size(), boxesBefore + 1) << "the error is shown";
        EXPECT_EQ(boxes.back().icon, ui::MessageIcon::Error);
        const std::string shownName = command == Command::Save ? kDesignation + window.saveSuffix : target.toStdString();
        EXPECT_EQ(boxes.back().text, error + " \"" + shownName + "\". " + reason);
        EXPECT_EQ(Contents(target), kOld) << "the old file byte for byte";
        EXPECT_FALSE(ReportText().empty()) << "the report keeps its text";
    }

    // Open to all: the sticky-folder cases save as another account.
    QTemporaryDir work{InFolderOpenToAll()};
    QString previousDir = QDir::currentPath();
};

