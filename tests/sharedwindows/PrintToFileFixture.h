#pragma once
// "Печать" in the preview of the output windows, printing into a file as the user does it:
// the file chosen in the print dialog, OK pressed, a question whether to replace a file
// answered "Да".
#include "tests/sharedwindows/OutputWindowFixture.h"
#include "ui/PreviewPrint.h"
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
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <thread>

// Opens the other end of a FIFO when the print has not ended in a quarter of a minute: a
// program that opened the FIFO is freed then, and the test fails instead of hanging.
class FifoWatchdog {
public:
    explicit FifoWatchdog(const QString& fifo) : fifo_(QFile::encodeName(fifo)), thread_([this] { Watch(); }) {}
    ~FifoWatchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        thread_.join();
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    bool Fired() const { return fired_; }

private:
    void Watch()
    {
        std::unique_lock lock(mutex_);
        if (ended_.wait_for(lock, std::chrono::seconds(15), [this] { return done_; }))
            return;
        fired_ = true;
        const int reader = ::open(fifo_.constData(), O_RDONLY | O_NONBLOCK);
        ended_.wait(lock, [this] { return done_; });
        if (reader >= 0)
            ::close(reader);
    }

    QByteArray fifo_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::atomic<bool> fired_ = false;
    std::thread thread_;
};

// How the user goes through the print dialog.
struct PrintChoice {
    QString path;                     // typed into the file field; null: the dialog is left as it is
    std::function<void()> atQuestion = {}; // runs while a question is up, before it is answered "Да"
};

// What the user saw.
struct PrintOutcome {
    bool previewClosed = false; // the preview closes itself once the pages went out
    QStringList asked;          // Qt's boxes on the way: a question is answered "Да", any other closed
};

// Chooses "Печать в файл (PDF)" with the typed name, when there is one, and presses OK.
inline void PressPrint(QDialog& dialog, const PrintChoice& choice, QStringList& asked)
{
    if (!choice.path.isNull()) {
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->count() - 1); // the file comes last
        auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(file->isEnabled());
        file->setText(choice.path);
    }
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        asked << box->text();
        if (!box->button(QMessageBox::Yes)) {
            box->reject();
            return;
        }
        if (choice.atQuestion)
            choice.atQuestion();
        box->button(QMessageBox::Yes)->click();
    });
    answer.start();
    buttons->button(QDialogButtonBox::Ok)->click();
}

// The text a PDF reader finds in the file.
inline std::string PdfText(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    reader.waitForFinished(60000);
    return reader.readAllStandardOutput().toStdString();
}

// The lines of the report that a reader must find in the printed file.
inline void ExpectTheReportIn(const QString& path)
{
    const std::string text = PdfText(path);
    for (const std::string& line : ReportText())
        if (line.find_first_not_of(' ') != std::string::npos && line.find("  ") == std::string::npos) {
            EXPECT_NE(text.find(line.substr(line.find_first_not_of(' '))), std::string::npos) << line;
        }
}

class PrintToFileTest : public OutputWindowTest {
protected:
    // "Предварительный просмотр", then its "Печать" as `choice` says.
    PrintOutcome Print(const OutputWindow& window, const PrintChoice& choice)
    {
        PrintOutcome outcome;
        script.AnswerDialog([&](QDialog& dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
            ASSERT_NE(preview, nullptr);
            QAction* print = ui::detail::PreviewPrintCommand(*preview);
            ASSERT_NE(print, nullptr);
            script.AnswerDialog([&](QDialog& printDialog) { PressPrint(printDialog, choice, outcome.asked); });
            print->trigger();
            outcome.previewClosed = !preview->isVisible();
        });
        EXPECT_TRUE(ui::UserChoose(window.form().N5));
        return outcome;
    }
    // True when the preview closed itself.
    bool PrintToFile(const OutputWindow& window, const QString& path) { return Print(window, {path}).previewClosed; }

    // The mode of a file the window prints where no file stood: the owner's alone for the
    // answers, the umask's for the assignments.
    static mode_t NewFileMode(const OutputWindow& window)
    {
        const mode_t mask = umask(0);
        umask(mask);
        return window.answers ? 0600u : 0666u & ~mask;
    }

    // Qt's question before a file is replaced.
    static QString ReplaceQuestion(const QString& path)
    {
        return QCoreApplication::translate("QPrintDialog", "%1 already exists.\nDo you want to overwrite it?").arg(path);
    }
};
