// "Печать" in the preview of the answers windows when something goes wrong: a full
// temporary folder or disk, a Qt whose preview or print dialog is built otherwise than
// the program knows, no printer. Nothing is reported as printed that was not, and nothing
// is printed into a file unchecked.
#include "tests/sharedwindows/PrintToFileFixture.h"
#include <QPrinterInfo>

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
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(disk.Path()));
    // The program's translation of the system's reason.
    const std::string kNoSpace = QCoreApplication::translate("QIODevice", "No space left on device").toStdString();
    for (const OutputWindow& window : kWindows) {
        if (!window.answers)
            continue;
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
    qputenv("TMPDIR", oldTemporary);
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
        if (!window.answers)
            continue;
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
        if (!window.answers)
            continue;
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
        EXPECT_EQ(boxes.back().text, ui::QuickReport::NoPrinterMessage);
        window.form().Close();
    }
}

} // namespace
