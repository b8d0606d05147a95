// Qt's file dialog starts in the folder it remembers, from this process and from
// QtProject.conf, which every Qt program of the account writes (with its sidebar and
// history), and lists that folder while it is still being built. Another account can put
// a link in the remembered folder's place that flips between a file, a FIFO and a
// folder: nothing of it is opened, from the moment the dialog is made. Qt's own listing
// opened the link's target there, and caught at the FIFO it held the whole program.
#include "tests/ui/OneLineReport.h"
#include "tests/ui/TrappedFolder.h"
#include "ui/Application.h"
#include "ui/SaveDialog.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QSettings>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each start meets the link as it happens to be then; Qt's listing opened it in about
// half of them.
constexpr int kStarts = 150;

// Runs `act` on the modal window that comes up next, which must be a `Window`.
template <class Window>
void WhenUp(std::function<void(Window&)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* window = qobject_cast<Window*>(modal)) {
            act(*window);
            return;
        }
        ADD_FAILURE() << "expected a " << Window::staticMetaObject.className() << " to be up";
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
}

class RememberedFolderTest : public ::testing::Test {
protected:
    RememberedFolderTest()
    {
        // Qt's settings go to a folder of this test's own, as another Qt program of the
        // account would have left them.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        ForgetTheProcesssFolder();
    }
    ~RememberedFolderTest() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, usualSettings_);
    }

    // Everything QtProject.conf keeps of a folder names the link.
    void RememberInQtProjectConf(const QString& remembered)
    {
        QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
        settings.beginGroup(QStringLiteral("FileDialog"));
        const QString url = QUrl::fromLocalFile(remembered).toString();
        settings.setValue(QStringLiteral("lastVisited"), url);
        settings.setValue(QStringLiteral("shortcuts"), QStringList{url});
        settings.setValue(QStringLiteral("history"), QStringList{url});
        settings.setValue(QStringLiteral("sidebarWidth"), 90);
    }

    QString Link() const { return folder.Listed(QStringLiteral("flip")); }

    void ForgetInQtProjectConf() { QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog")); }

    enum class Visit { Nothing, TheLink };
    // "Сохранить как" as the windows open it, with a bare name, started over and over.
    int StartSaveDialogs(Visit visit, const std::function<void()>& beforeEachStart)
    {
        int shown = 0;
        for (int start = 0; start < kStarts; ++start) {
            beforeEachStart();
            WhenUp<QFileDialog>([&](QFileDialog& dialog) {
                ++shown;
                if (visit == Visit::TheLink)
                    dialog.setDirectory(Link());
                dialog.reject();
            });
            ui::SaveDialog save;
            save.Title = "Сохранить как";
            save.FileName = "answers.doc";
            save.Filter = "Homework files (*.doc)|*.doc|All files (*.*)|*.*";
            EXPECT_FALSE(save.Execute());
        }
        return shown;
    }

    void ExpectNothingOpened()
    {
        EXPECT_FALSE(folder.FifoWasOpened()) << "a dialog waited at a FIFO";
        EXPECT_EQ(folder.Opened(), std::set<std::string>{}) << "the link's target was opened";
    }

    ui::Application app{"Курс"};
    TrappedFolder folder{TrappedFolder::Link::FileFifoOrFolder};

private:
    // As in a program that has shown no file dialog yet: Qt keeps the last folder for the
    // whole process, and an empty one is the only way back.
    static void ForgetTheProcesssFolder()
    {
        QFileDialog forget;
        forget.setDirectory(QString());
    }

    QString usualSettings_ =
        QFileInfo(QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName()).absolutePath();
    QTemporaryDir settings_;
};

// After the user went into the folder that became the link, every later "Сохранить как"
// of the program starts from it.
TEST_F(RememberedFolderTest, TheSaveDialogOpensNothingOfAFolderTheProcessRemembers)
{
    EXPECT_EQ(StartSaveDialogs(Visit::TheLink, [this] { ForgetInQtProjectConf(); }), kStarts);
    ExpectNothingOpened();
}

// Another Qt program of the account left the link as its last folder, in its sidebar
// and in its history.
TEST_F(RememberedFolderTest, TheSaveDialogOpensNothingOfAFolderQtProjectConfRemembers)
{
    EXPECT_EQ(StartSaveDialogs(Visit::Nothing, [this] { RememberInQtProjectConf(Link()); }), kStarts);
    ExpectNothingOpened();
}

// The print dialog's "..." with a name under the link in the file field: each press
// lists the folder the one before left remembered.
TEST_F(RememberedFolderTest, ThePrintDialogsBrowseOpensNothingOfTheFolderItRemembers)
{
    const QString link = Link();
    OneLineReport print;
    const ui::PrintToFileRules rules{{}, ui::FileAccess::Usual, "no print"};

    int browsed = 0;
    WhenUp<QPrintPreviewDialog>([&](QPrintPreviewDialog& preview) {
        WhenUp<QPrintDialog>([&](QPrintDialog& dialog) {
            auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
            if (printers && field && browse) {
                printers->setCurrentIndex(printers->count() - 1); // the file comes last
                field->setText(link + QStringLiteral("/task.pdf"));
                for (int start = 0; start < kStarts; ++start) {
                    RememberInQtProjectConf(link);
                    WhenUp<QFileDialog>([&](QFileDialog& files) {
                        ++browsed;
                        files.reject();
                    });
                    browse->click();
                }
            }
            dialog.reject();
        });
        ui::detail::PreviewPrintCommand(preview)->trigger();
        preview.reject();
    });
    print.report.Preview(rules);
    EXPECT_EQ(browsed, kStarts);
    ExpectNothingOpened();
}

} // namespace
