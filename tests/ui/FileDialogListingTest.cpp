// The program's file dialogs list a folder as another account may have filled it: a FIFO,
// files without an extension (whose type Qt would read from their content), and a link
// that flips between a file and a FIFO as fast as it can. Nothing in the folder is
// opened: Qt's own listing opened the link's target to guess its type, and caught as a
// FIFO there, it held the whole program until someone wrote into the FIFO.
#include "ui/Application.h"
#include "ui/Report.h"
#include "ui/SaveDialog.h"
#include "ui/Script.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <set>
#include <string>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A folder to list, with what another account could put there, and a watch on every
// open of what lies in it or where its link leads.
class TrappedFolder {
public:
    TrappedFolder()
    {
        QDir(base_.path()).mkdir("listed");
        QDir(base_.path()).mkdir("aside");
        Write(Listed("plain"), "no extension to tell the type");
        Write(Listed("notes.txt"), "notes");
        Write(Aside("file"), "%PDF-1.4 no extension either");
        ::mkfifo(Native(Listed("fifo")).constData(), 0666);
        ::mkfifo(Native(Aside("fifo")).constData(), 0666);
        ::symlink("../aside/file", Native(Listed("flip")).constData());
        watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ::inotify_add_watch(watch_, Native(Listed()).constData(), IN_OPEN);
        ::inotify_add_watch(watch_, Native(Aside()).constData(), IN_OPEN);
        flipper_ = std::thread([this] { Flip(); });
        watchdog_ = std::thread([this] { FreeFifoReaders(); });
    }
    ~TrappedFolder()
    {
        stop_ = true;
        flipper_.join();
        watchdog_.join();
        ::close(watch_);
    }
    TrappedFolder(const TrappedFolder&) = delete;
    TrappedFolder& operator=(const TrappedFolder&) = delete;

    QString Listed(const QString& name = {}) const { return QDir(base_.path()).filePath("listed/" + name); }

    // The entries opened so far (a folder's own listing is not counted).
    std::set<std::string> Opened() const
    {
        std::set<std::string> names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = ::read(watch_, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && (event->mask & IN_ISDIR) == 0)
                    names.insert(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return names;
    }
    // Whether something waited at a FIFO to read it; the watchdog let it go.
    bool FifoWasOpened() const { return fifoOpened_; }

private:
    static QByteArray Native(const QString& path) { return QFile::encodeName(path); }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QString Aside(const QString& name = {}) const { return QDir(base_.path()).filePath("aside/" + name); }

    // The link is made beside and renamed over "flip", so it is always there, pointing
    // at the file or at the FIFO.
    void Flip()
    {
        const QByteArray flip = Native(Listed("flip"));
        const QByteArray fresh = Native(Aside("flip.new"));
        for (bool toFifo = true; !stop_; toFifo = !toFifo) {
            ::unlink(fresh.constData());
            ::symlink(toFifo ? "../aside/fifo" : "../aside/file", fresh.constData());
            ::rename(fresh.constData(), flip.constData());
        }
    }

    // A writer's end opens without waiting only while someone holds the reading end: the
    // dialog caught at a FIFO. Opening it lets the dialog go on, so a regression fails
    // the test instead of hanging it.
    void FreeFifoReaders()
    {
        const QByteArray fifos[] = {Native(Listed("fifo")), Native(Aside("fifo"))};
        while (!stop_) {
            for (const QByteArray& fifo : fifos) {
                const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    fifoOpened_ = true;
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QTemporaryDir base_;
    int watch_ = -1;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> fifoOpened_ = false;
    std::thread flipper_;
    std::thread watchdog_;
};

// Lets the event loop run, as the dialog stays up while the user looks at it.
void Linger(int milliseconds = 2000)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Types as a user does, a key at a time, with the folders listed meanwhile.
void Type(QWidget& field, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&field, &press);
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
    ui::ReportLabel title{"Вариант"};
    ui::ReportLabel designation{"01-101"};
    ui::ReportRichText text;
    text.Lines.Add("текст");
    ui::QuickReport report{title, designation, text};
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
    report.Preview(rules);
    EXPECT_GE(completions, 2) << "the folder was listed";
    ExpectNothingOpened();
    EXPECT_EQ(browsed, folder.Listed("chosen.pdf"));
    ASSERT_EQ(script.Log().size(), 3u);
    EXPECT_EQ(script.Log()[2].kind, ui::Shown::Kind::SaveDialog);
    EXPECT_EQ(script.Log()[2].caption, QCoreApplication::translate("QPrintDialog", "Print To File ...").toStdString());
}

} // namespace
