// The program's file dialogs list a folder as another account may have filled it, and
// open nothing in it: Qt's own listing opened the link's target to guess its type, and
// caught as a FIFO there, it held the whole program until someone wrote into the FIFO.
#include "tests/ui/OneLineReport.h"
#include "tests/ui/TrappedFolder.h"
#include "ui/Application.h"
#include "ui/SaveDialog.h"
#include "ui/Script.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Types as a user does, a key at a time, with the folders listed meanwhile. A character
// no key puts into a line, as a tab the temporary folder's path may hold, is pasted.
void Type(QLineEdit& field, const QString& text)
{
    for (const QChar c : text) {
        if (c.isPrint()) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&field, &press);
        } else {
            field.insert(QString(c));
        }
        Linger(40);
    }
}

class FileDialogListingTest : public ::testing::Test {
protected:
    void ExpectNothingOpened()
    {
        EXPECT_FALSE(folder.FifoWasOpened()) << "the dialog waited at a FIFO";
        EXPECT_EQ(folder.Opened(), std::set<std::string>{}) << "entries of the listed folder were opened";
    }

    ui::Application app{"Курс"};
    TrappedFolder folder;
};

// "Сохранить как" shows the folder of the proposed name, every entry in it, and opens none.
TEST_F(FileDialogListingTest, TheSaveDialogOpensNothingItLists)
{
    int listed = -1;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Linger();
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        listed = model->rowCount(model->index(folder.Listed()));
        dialog->reject();
    });
    ui::SaveDialog save;
    save.Title = "Сохранить как";
    save.FileName = folder.Listed("answers.doc").toStdString();
    // Every name shown, so that the rows tell the folder was listed; the listing reads
    // the names a filter hides all the same.
    save.Filter = "All files (*.*)|*.*";
    EXPECT_FALSE(save.Execute());
    EXPECT_GE(listed, 2) << "the folder was listed";
    ExpectNothingOpened();
}

// In the print dialog, typing the folder into the file field lists it for the completer
// without opening what is in it, and its "..." is the program's own save dialog.
TEST_F(FileDialogListingTest, ThePrintDialogOpensNothingItLists)
{
    OneLineReport print;
    const ui::PrintToFileRules rules{{}, ui::FileAccess::Usual, "no print"};

    ui::Script script;
    int completions = -1;
    QString browsed;
    script.AnswerDialog([&](QDialog& preview) {
        script.AnswerDialog([&](QDialog& dialog) {
            auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            ASSERT_NE(printers, nullptr);
            printers->setCurrentIndex(printers->count() - 1); // the file comes last
            auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(field, nullptr);
            ASSERT_NE(field->completer(), nullptr);
            field->clear();
            Type(*field, folder.Listed());
            Linger();
            completions = field->completer()->completionCount();

            script.AnswerSave(folder.Listed("chosen.pdf").toStdString());
            auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
            ASSERT_NE(browse, nullptr);
            // A file dialog that is not the program's own would wait for a user.
            QTimer closeStray;
            QObject::connect(&closeStray, &QTimer::timeout, [&] {
                if (auto* stray = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    ADD_FAILURE() << "\"...\" opened a file dialog that is not the program's";
                    stray->reject();
                }
            });
            closeStray.start(100);
            browse->click();
            browsed = field->text();
        });
        ui::detail::PreviewPrintCommand(*qobject_cast<QPrintPreviewDialog*>(&preview))->trigger();
    });
    print.report.Preview(rules);
    EXPECT_GE(completions, 2) << "the folder was listed";
    ExpectNothingOpened();
    EXPECT_EQ(browsed, folder.Listed("chosen.pdf"));
    ASSERT_EQ(script.Log().size(), 3u);
    EXPECT_EQ(script.Log()[2].kind, ui::Shown::Kind::SaveDialog);
    EXPECT_EQ(script.Log()[2].caption, QCoreApplication::translate("QPrintDialog", "Print To File ...").toStdString());
}

} // namespace
