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
#include <functional>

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
            if (window.answers) {
                script.AnswerDialog([&](QDialog& printDialog) { PressPrint(printDialog, choice, outcome.asked); });
            } else {
                // Qt runs its own dialog there, outside the program's windows.
                QTimer::singleShot(0, [&] {
                    if (auto* printDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
                        PressPrint(*printDialog, choice, outcome.asked);
                });
            }
            print->trigger();
            outcome.previewClosed = !preview->isVisible();
        });
        EXPECT_TRUE(ui::UserChoose(window.form().N5));
        return outcome;
    }
    // True when the preview closed itself.
    bool PrintToFile(const OutputWindow& window, const QString& path) { return Print(window, {path}).previewClosed; }

    // Qt's question before a file is replaced.
    static QString ReplaceQuestion(const QString& path)
    {
        return QCoreApplication::translate("QPrintDialog", "%1 already exists.\nDo you want to overwrite it?").arg(path);
    }
};
