// "Печать" in the preview of the output windows when something goes wrong: a full
// temporary folder or disk, a Qt whose preview or print dialog is built otherwise than
// the program knows, no printer. Nothing is reported as printed that was not, and nothing
// is printed into a file unchecked.
#include "tests/sharedwindows/PrintToFileFixture.h"
#include <QAbstractButton>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <sys/stat.h>

namespace {

using OutputPrintFaultsTest = PrintToFileTest;

// The bytes a PDF writer ends a whole file with.
bool WholePdf(const QString& path)
{
    const QByteArray bytes = Contents(path).value_or(QByteArray());
    return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF");
}

// With the temporary folder on a full file system, a print elsewhere is whole; a print
// onto the full file system fails with the system's reason, leaves the old file byte for
// byte and no temporary file, and the preview stays.
TEST_F(OutputPrintFaultsTest, AFullTemporaryFolderNeitherCutsNorHidesAPrint)
{
    SmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no small tmpfs to fill: " << disk.WhyNot();
    const QString onFullDisk = disk.FilePath(QStringLiteral("answers.pdf"));
    const QString elsewhere = work.filePath(QStringLiteral("answers.pdf"));
    Put(onFullDisk, kOld);
    disk.FillUp();
    // Given back however the test ends: a later test's temporary folder would otherwise
    // lie on the unmounted disk's folder, gone by then.
    const bool hadTemporary = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    const auto giveBack = qScopeGuard([&] {
        if (hadTemporary)
            qputenv("TMPDIR", oldTemporary);
        else
            qunsetenv("TMPDIR");
    });
    qputenv("TMPDIR", QFile::encodeName(disk.Path()));
    // The program's translation of the system's reason.
    const std::string kNoSpace = QCoreApplication::translate("QIODevice", "No space left on device").toStdString();
    for (const OutputWindow& window : kWindows) {
        SCOPED_TRACE(window.name);
        Open(window);
        Put(elsewhere, kOld);
        EXPECT_TRUE(PrintToFile(window, elsewhere));
        EXPECT_TRUE(WholePdf(elsewhere));
        ExpectTheReportIn(elsewhere);

        const std::size_t boxesBefore = script.MessageBoxes().size();
        EXPECT_FALSE(PrintToFile(window, onFullDisk));
        const auto boxes = script.MessageBoxes();
        ASSERT_EQ(boxes.size(), boxesBefore + 1);
        EXPECT_EQ(boxes.back().icon, ui::MessageIcon::Error);
        EXPECT_EQ(boxes.back().text, "Cannot write file \"" + onFullDisk.toStdString() + "\". " + kNoSpace);
        EXPECT_EQ(Contents(onFullDisk), kOld);
        EXPECT_EQ(QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QStringLiteral(".filler"), QStringLiteral("answers.pdf")}));
        window.form().Close();
    }
}

// Onto a file system with some room left, but less than the PDF needs, a print from every
// window fails with the system's reason (Qt's print wrote a cut PDF over the old file and
// closed the preview as printed; the saves said "Unknown error"), the old file stays
// byte for byte, and the preview stays for another try.
TEST_F(OutputPrintFaultsTest, TooLittleRoomNamesTheReasonAndKeepsTheOldFile)
{
    SmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no small tmpfs to fill: " << disk.WhyNot();
    const QString target = disk.FilePath(QStringLiteral("task.pdf"));
    Put(target, kOld);
    disk.FillUp(4096);
    const std::string kNoSpace = qt_error_string(ENOSPC).toStdString();
    for (const OutputWindow& window : kWindows) {
        SCOPED_TRACE(window.name);
        Open(window);
        const std::size_t boxesBefore = script.MessageBoxes().size();
        EXPECT_FALSE(PrintToFile(window, target));
        const auto boxes = script.MessageBoxes();
        ASSERT_EQ(boxes.size(), boxesBefore + 1);
        EXPECT_EQ(boxes.back().icon, ui::MessageIcon::Error);
        EXPECT_EQ(boxes.back().text, "Cannot write file \"" + target.toStdString() + "\". " + kNoSpace);
        EXPECT_EQ(Contents(target), kOld);
        EXPECT_EQ(QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QStringLiteral(".filler"), QStringLiteral("task.pdf")}));
        window.form().Close();
    }
}

// A preview whose print command is named and wired otherwise, as another build of Qt
// might have it, offers no print at all and says so: the command does nothing, and no
// print dialog of Qt's own writes the answers anywhere.
TEST_F(OutputPrintFaultsTest, APrintCommandThatCannotBeFoundPrintsNothing)
{
    const ui::QtBuiltOtherwise otherwise([](QDialog& dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        if (!preview)
            return;
        QAction* print = ui::detail::PreviewPrintCommand(*preview);
        print->setText(QStringLiteral("Drucken"));
        QObject::disconnect(print, SIGNAL(triggered(bool)), preview, SLOT(_q_print()));
        QObject::connect(print, &QAction::triggered, print,
                         [preview] { QMetaObject::invokeMethod(preview, "_q_print"); });
    });
    const QString target = work.filePath(QStringLiteral("answers.pdf"));
    for (const OutputWindow& window : kWindows) {
        SCOPED_TRACE(window.name);
        Open(window);
        const std::size_t boxesBefore = script.MessageBoxes().size();
        script.AnswerDialog([&](QDialog& dialog) {
            QAction* print = nullptr;
            for (QAction* action : dialog.findChildren<QAction*>())
                if (action->text() == QStringLiteral("Drucken"))
                    print = action;
            ASSERT_NE(print, nullptr);
            EXPECT_FALSE(print->isEnabled());
            QStringList asked;
            QTimer::singleShot(0, [&] {
                if (auto* printDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
                    PressPrint(*printDialog, {target}, asked);
            });
            print->trigger();
            QCoreApplication::processEvents();
            EXPECT_TRUE(dialog.isVisible());
        });
        EXPECT_TRUE(ui::UserChoose(window.form().N5));
        EXPECT_FALSE(QFileInfo::exists(target));
        const auto boxes = script.MessageBoxes();
        ASSERT_EQ(boxes.size(), boxesBefore + 1);
        EXPECT_EQ(boxes.back().caption, "Ошибка");
        EXPECT_EQ(boxes.back().text, OutputForm::PrintCannotBeChecked);
        window.form().Close();
    }
}

// Wherever a Qt built otherwise wires its own file check (which opens the chosen name) to
// the print dialog's OK, only the program's check answers it: a FIFO at the name is
// never opened, the question comes once, and the PDF takes the FIFO's place.
TEST_F(OutputPrintFaultsTest, OnlyTheProgramsCheckAnswersOk)
{
    const auto qtCheck = [](QDialog* dialog) { QMetaObject::invokeMethod(dialog, "_q_checkFields"); };
    const struct {
        const char* name;
        std::function<void(QDialog&, QDialogButtonBox&)> wire;
    } wirings[] = {
        {"the box's accepted, to another receiver",
         [&](QDialog& dialog, QDialogButtonBox& buttons) {
             QObject::disconnect(&buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
             QObject::connect(&buttons, &QDialogButtonBox::accepted, &buttons, [&dialog, qtCheck] { qtCheck(&dialog); });
         }},
        {"the OK button itself",
         [&](QDialog& dialog, QDialogButtonBox& buttons) {
             QObject::disconnect(&buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
             QPushButton* ok = buttons.button(QDialogButtonBox::Ok);
             QObject::connect(ok, &QAbstractButton::clicked, ok, [&dialog, qtCheck] { qtCheck(&dialog); });
         }},
    };
    const QString target = work.filePath(QStringLiteral("task.pdf"));
    for (const auto& wiring : wirings) {
        const ui::QtBuiltOtherwise otherwise([&wiring](QDialog& dialog) {
            if (auto* buttons = dialog.findChild<QDialogButtonBox*>(); buttons && qobject_cast<QPrintDialog*>(&dialog))
                wiring.wire(dialog, *buttons);
        });
        for (const OutputWindow& window : kWindows) {
            SCOPED_TRACE(std::string(window.name) + ", " + wiring.name);
            Open(window);
            ASSERT_EQ(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
            PrintOutcome outcome;
            {
                const FifoWatchdog watchdog(target);
                outcome = Print(window, {target});
                EXPECT_FALSE(watchdog.Fired()) << "Qt's check opened the FIFO";
            }
            EXPECT_TRUE(outcome.previewClosed);
            EXPECT_EQ(outcome.asked, QStringList{ReplaceQuestion(target)});
            ExpectTheReportIn(target);
            QFile::remove(target);
            window.form().Close();
        }
    }
    EXPECT_TRUE(script.MessageBoxes().empty());
}

// A "..." that Qt names otherwise cannot be given the program's save dialog: Qt's would
// open, with Qt's listing, which opens what it lists. No file is offered then, and with
// it no "...".
TEST_F(OutputPrintFaultsTest, ABrowseButtonNamedOtherwiseIsNotOffered)
{
    const ui::QtBuiltOtherwise otherwise([](QDialog& dialog) {
        if (auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser")))
            browse->setObjectName(QStringLiteral("elsewhere"));
    });
    const QString fileEntry = QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
    for (const OutputWindow& window : kWindows) {
        SCOPED_TRACE(window.name);
        Open(window);
        script.AnswerDialog([&](QDialog& preview) {
            script.AnswerDialog([&](QDialog& dialog) {
                auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
                ASSERT_NE(printers, nullptr);
                EXPECT_EQ(printers->findText(fileEntry), -1) << "a file is offered";
                auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("elsewhere"));
                ASSERT_NE(browse, nullptr);
                EXPECT_FALSE(browse->isVisible());
            });
            ui::detail::PreviewPrintCommand(*qobject_cast<QPrintPreviewDialog*>(&preview))->trigger();
        });
        EXPECT_TRUE(ui::UserChoose(window.form().N5));
        window.form().Close();
    }
}

// A print dialog without the file field the check reads offers no file; with no printer
// either, OK prints nothing, and the program says there is no printer instead of closing
// the preview as printed.
TEST_F(OutputPrintFaultsTest, APrintThatPrintedNothingSaysThereIsNoPrinter)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed: OK would print on it";
    const ui::QtBuiltOtherwise otherwise([](QDialog& dialog) {
        if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
            field->setObjectName(QStringLiteral("elsewhere"));
    });
    for (const OutputWindow& window : kWindows) {
        SCOPED_TRACE(window.name);
        Open(window);
        const std::size_t boxesBefore = script.MessageBoxes().size();
        script.AnswerDialog([&](QDialog& preview) {
            script.AnswerDialog([&](QDialog& dialog) {
                auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
                ASSERT_NE(printers, nullptr);
                EXPECT_EQ(printers->count(), 0) << "no file is offered";
                QStringList asked;
                PressPrint(dialog, {}, asked);
                EXPECT_TRUE(asked.isEmpty());
            });
            ui::detail::PreviewPrintCommand(*qobject_cast<QPrintPreviewDialog*>(&preview))->trigger();
            EXPECT_TRUE(preview.isVisible()) << "the preview stays";
        });
        EXPECT_TRUE(ui::UserChoose(window.form().N5));
        const auto boxes = script.MessageBoxes();
        ASSERT_EQ(boxes.size(), boxesBefore + 1);
        EXPECT_EQ(boxes.back().caption, "Ошибка");
        EXPECT_EQ(boxes.back().text, ui::NoPrinterMessage);
        window.form().Close();
    }
}

} // namespace
