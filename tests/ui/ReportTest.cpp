/*
 * Tests the report's rendering, preview and printing. Each test fills a ReportForm's two labels
 * and its rich text, prints the report through a PDF printer into the fixture's temporary folder,
 * and reads each page back as text with pdftotext. The checks cover where the title appears, the
 * order of the lines and the number of pages. The preview and print tests also look at the windows
 * that come up: a scripted answer or a zero timer inspects the modal preview, and ProgressWatch,
 * an event filter on the whole application, records the progress dialog. The tests need pdftotext
 * and pdfinfo to be findable, and without them the page checks fail.
 */
#include "ui/Application.h"
#include "ui/Error.h"
#include "ui/Report.h"
#include "ui/Script.h"
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One set of print-to-file rules serves every Preview in this file.
const ui::PrintToFileRules kPrintRules{{}, ui::FileAccess::Usual, "no print"};

// The report form's parts, as the form holds them.
struct ReportForm {
    ui::ReportLabel QRLabel1{"Вариант"};
    ui::ReportLabel QRLabel2{"QRLabel2"};
    ui::ReportRichText QRRichText1;
    // QuickRep1 is built on the three members above, which exist before it because members are
    // constructed in the order they are declared.
    ui::QuickReport QuickRep1{QRLabel1, QRLabel2, QRRichText1};
};

// What a progress window showed while it was up: each value it reached, with its text.
class ProgressWatch : public QObject {
public:
    // One entry per valueChanged of the dialog's progress bar, holding the dialog's state at that
    // moment, so a test can check that the window stayed up and modal at every page.
    struct Step {
        int value;
        int maximum;
        QString label;
        bool visible;
        bool applicationModal;
    };
    // The filter sits on qApp, so it sees the Show and Hide of a progress dialog made anywhere
    // during a call. The destructor removes it, so no later event reaches a watcher that is gone.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    int shown = 0;
    int hidden = 0;
    QString caption;
    std::vector<Step> steps;

protected:
    // Always returns false, so every event still reaches its dialog. Each Show connects to the bar
    // again, so a dialog shown twice would record each value twice; the print test expects one
    // show.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QProgressDialog*>(watched);
        if (dialog == nullptr)
            return false;
        if (event->type() == QEvent::Show) {
            ++shown;
            caption = dialog->windowTitle();
            QObject::connect(dialog->findChild<QProgressBar*>(), &QProgressBar::valueChanged, this, [this, dialog](int value) {
                steps.push_back({value, dialog->maximum(), dialog->labelText(), dialog->isVisible(),
                                 dialog->windowModality() == Qt::ApplicationModal});
            });
        } else if (event->type() == QEvent::Hide) {
            ++hidden;
        }
        return false;
    }
};

// Looks at top-level widgets after a print, so a progress dialog that was hidden but never closed
// does not count and one that was left visible does.
bool AnyProgressWindowVisible()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QProgressDialog*>(window) != nullptr && window->isVisible())
            return true;
    return false;
}

// Waits up to 60 seconds and returns only standard output. A tool that is missing or fails gives
// an empty string, which makes the page checks fail instead of stopping the test program.
QString RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess p;
    p.start(tool, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs pdftotext once for each page from 1 to pages, with "-" so the text goes to standard output.
// The print test asks for one page past the end and expects empty text there.
std::vector<QString> PdfPageTexts(const QString& pdf, int pages)
{
    std::vector<QString> texts;
    for (int page = 1; page <= pages; ++page)
        texts.push_back(RunTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"}));
    return texts;
}

// A printer whose output goes to a PDF file.
std::unique_ptr<QPrinter> PdfPrinter(const QString& pdf)
{
    // High resolution and PDF format, so everything printed goes to the named file. The caller
    // owns the printer.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    return printer;
}

// app is declared first, so the application exists before any widget is made. dir is a new
// temporary folder for each test.
class ReportTest : public ::testing::Test {
protected:
    ui::Application app{"Курс"};
    // Renders to PDF and returns the text of each page.
    std::vector<QString> renderedPages(ReportForm& form, int* pageCount = nullptr)
    {
        // Every call writes the same report.pdf, so a later render replaces the earlier one.
        const QString pdf = dir.path() + "/report.pdf";
        // PrintTo's result is the page count that decides how many pages are read back.
        const int pages = form.QuickRep1.PrintTo(*PdfPrinter(pdf));
        if (pageCount != nullptr)
            *pageCount = pages;
        return PdfPageTexts(pdf, pages);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ReportTest, LongTextFlowsOverPagesWithTheTitleOnTheFirstOnly)
{
    ReportForm form;
    form.QRLabel1.SetCaption("Вариант ");
    form.QRLabel2.SetCaption("03-205 №7 2002г.");
    // 180 numbered lines after a heading, then one wide centred paragraph, are meant to fill at
    // least three pages.
    const int lineCount = 180;
    form.QRRichText1.Lines.Add("Заголовок текста");
    for (int i = 1; i <= lineCount; ++i)
        form.QRRichText1.Lines.Add("Строка " + std::to_string(i) + " детали");
    // One paragraph far wider than the page: it wraps into dozens of lines and a page break.
    const int wordCount = 600;
    std::string paragraph;
    for (int i = 1; i <= wordCount; ++i)
        paragraph += "слово" + std::to_string(i) + " ";
    form.QRRichText1.SetParagraphAlignment(ui::Alignment::Center);
    form.QRRichText1.Lines.Add(paragraph);

    int pages = 0;
    const std::vector<QString> texts = renderedPages(form, &pages);
    ASSERT_GE(pages, 3);
    ASSERT_EQ(static_cast<int>(texts.size()), pages);

    EXPECT_TRUE(texts[0].contains("Вариант")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("03-205 №7 2002г.")) << texts[0].toStdString();
    // page counts from index 1, the second page, and page + 1 turns it into the page number shown
    // in the message.
    for (int page = 1; page < pages; ++page) {
        EXPECT_FALSE(texts[page].contains("Вариант")) << "page " << page + 1;
        EXPECT_FALSE(texts[page].contains("03-205")) << "page " << page + 1;
    }

    // Every line exactly once and in order: no line is lost or cut across a page break.
    QStringList found;
    // Only the numbered lines are gathered; trimmed() drops the spacing pdftotext adds around
    // them.
    for (const QString& text : texts)
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
            if (line.startsWith("Строка "))
                found << line.trimmed();
    ASSERT_EQ(found.size(), lineCount);
    for (int i = 1; i <= lineCount; ++i)
        EXPECT_EQ(found[i - 1], QString("Строка %1 детали").arg(i));
    EXPECT_TRUE(texts[0].contains("Заголовок текста"));

    QStringList words;
    // The words are matched across all pages, so a word lost or cut at a page break changes the
    // count or breaks the order.
    const QRegularExpression word("слово\\d+");
    for (const QString& text : texts)
        for (auto it = word.globalMatch(text); it.hasNext();)
            words << it.next().captured();
    ASSERT_EQ(words.size(), wordCount);
    for (int i = 1; i <= wordCount; ++i)
        EXPECT_EQ(words[i - 1], QString("слово%1").arg(i));
}

// With no text the report still has one page, and QRLabel1 keeps the caption it was constructed
// with.
TEST_F(ReportTest, EmptyTextGivesOnePageWithTheTitle)
{
    ReportForm form;
    form.QRLabel2.SetCaption("01-101 №1 2024г.");
    int pages = 0;
    const std::vector<QString> texts = renderedPages(form, &pages);
    ASSERT_EQ(pages, 1);
    EXPECT_TRUE(texts[0].contains("Вариант"));
    EXPECT_TRUE(texts[0].contains("01-101"));
}

TEST_F(ReportTest, LabelsPersistBetweenUsesUntilOverwritten)
{
    ReportForm form;
    form.QRLabel1.SetCaption("Вариант ");
    form.QRLabel2.SetCaption("05-312 №3 2002г.");
    form.QRRichText1.Lines.Add("первый вывод");
    renderedPages(form);

    // The next caller replaces only the text.
    form.QRRichText1.Lines.Clear();
    form.QRRichText1.Lines.Add("второй вывод");
    std::vector<QString> texts = renderedPages(form);
    EXPECT_TRUE(texts[0].contains("05-312")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("второй вывод"));
    EXPECT_FALSE(texts[0].contains("первый вывод"));

    // A group output blanks both labels.
    form.QRLabel1.SetCaption("");
    form.QRLabel2.SetCaption("");
    texts = renderedPages(form);
    EXPECT_FALSE(texts[0].contains("Вариант"));
    EXPECT_FALSE(texts[0].contains("05-312"));
}

TEST_F(ReportTest, PreviewShowsEveryPageUnderItsCaption)
{
    ReportForm form;
    for (int i = 0; i < 120; ++i)
        form.QRRichText1.Lines.Add("строка");
    int expectedPages = 0;
    // The PDF render gives the page count that the preview must match.
    renderedPages(form, &expectedPages);

    ui::Script script;
    QString title;
    // previewPages stays -1 if no preview widget is found, so the check below fails.
    int previewPages = -1;
    script.AnswerDialog([&](QDialog& dialog) {
        title = dialog.windowTitle();
        if (auto* widget = dialog.findChild<QPrintPreviewWidget*>()) {
            // updatePreview lays out the pages before pageCount is read.
            widget->updatePreview();
            previewPages = widget->pageCount();
        }
    });
    form.QuickRep1.Preview(kPrintRules);
    EXPECT_EQ(title, QString("Предварительный просмотр"));
    EXPECT_EQ(previewPages, expectedPages);
}

TEST_F(ReportTest, UnscriptedPreviewBlocksEveryWindowAndReturnsWhenClosed)
{
    ReportForm form;
    form.QRRichText1.Lines.Add("текст");
    bool wasOpen = false;
    bool applicationModal = false;
    // A zero timer fires only once Preview's modal loop is running. Closing the window lets
    // Preview return; without the close the test would never end.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        wasOpen = modal != nullptr && qobject_cast<QPrintPreviewDialog*>(modal) != nullptr;
        if (modal != nullptr) {
            applicationModal = modal->windowModality() == Qt::ApplicationModal;
            modal->close();
        }
    });
    form.QuickRep1.Preview(kPrintRules);
    EXPECT_TRUE(wasOpen);
    EXPECT_TRUE(applicationModal);
}

TEST_F(ReportTest, PrintWithoutPrinterSaysSoUnderTheErrorCaption)
{
    // The no-printer message can only come up where no printer is installed, so the test is
    // skipped elsewhere.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    ReportForm form;
    form.QRRichText1.Lines.Add("текст");
    ui::Script script;
    EXPECT_EQ(form.QuickRep1.Print(), ui::QuickReport::PrintResult::NoPrinter);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].caption, "Ошибка");
    EXPECT_EQ(script.MessageBoxes()[0].text, "Принтер не установлен.");
    EXPECT_EQ(script.MessageBoxes()[0].icon, ui::MessageIcon::Error);
}

TEST_F(ReportTest, PrintSendsEveryPageInOrderWhileAProgressWindowCountsThem)
{
    ReportForm form;
    form.QRLabel2.SetCaption("03-205 №7 2002г.");
    const int lineCount = 150;
    for (int i = 1; i <= lineCount; ++i)
        form.QRRichText1.Lines.Add("Строка " + std::to_string(i));
    int pages = 0;
    // The report is first rendered on its own to learn how many pages the printed job must have.
    renderedPages(form, &pages);
    ASSERT_GE(pages, 3);

    const QString pdf = dir.path() + "/printed.pdf";
    std::unique_ptr<QPrinter> printer = PdfPrinter(pdf);
    // Whatever the printer was set to before, the job has the report's settings.
    printer->setCopyCount(3);
    printer->setPaperSource(QPrinter::Lower);
    printer->setDocName("другое");
    ProgressWatch watch;
    form.QuickRep1.PrintOn(*printer);

    EXPECT_EQ(printer->docName(), QString("Предварительный просмотр"));
    EXPECT_EQ(printer->copyCount(), 1);
    EXPECT_EQ(printer->paperSource(), QPrinter::Upper);
    EXPECT_EQ(printer->printRange(), QPrinter::AllPages);
    EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Title: *Предварительный просмотр")));

    // Every page on paper, the lines in order from the first page to the last.
    const std::vector<QString> texts = PdfPageTexts(pdf, pages + 1);
    EXPECT_TRUE(texts[pages].trimmed().isEmpty()) << "no page beyond the report's";
    QStringList found;
    for (int page = 0; page < pages; ++page) {
        ASSERT_FALSE(texts[page].trimmed().isEmpty()) << "page " << page + 1;
        for (const QString& line : texts[page].split('\n', Qt::SkipEmptyParts))
            if (line.startsWith("Строка "))
                found << line.trimmed();
    }
    ASSERT_EQ(found.size(), lineCount);
    for (int i = 1; i <= lineCount; ++i)
        EXPECT_EQ(found[i - 1], QString("Строка %1").arg(i));
    EXPECT_TRUE(texts[0].contains("03-205")) << "the title band on the first page";

    // One progress window, shown before the first page and closed after the last,
    // moving on page by page while every other window is blocked.
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(watch.hidden, 1);
    EXPECT_EQ(watch.caption, QString("Печать"));
    EXPECT_FALSE(AnyProgressWindowVisible());
    // One step per page: the bar moves once for each page printed.
    ASSERT_EQ(static_cast<int>(watch.steps.size()), pages);
    for (int k = 1; k <= pages; ++k) {
        SCOPED_TRACE(k);
        const ProgressWatch::Step& step = watch.steps[k - 1];
        EXPECT_EQ(step.value, k);
        EXPECT_EQ(step.maximum, pages);
        EXPECT_TRUE(step.visible);
        EXPECT_TRUE(step.applicationModal);
        // Value k is reached when page k + 1 starts, and at the end with the last page.
        EXPECT_EQ(step.label, QString("Страница %1 из %2").arg(std::min(k + 1, pages)).arg(pages));
    }
}

TEST_F(ReportTest, APrinterThatCannotBeOpenedRaisesTheErrorAndClosesTheProgressWindow)
{
    ReportForm form;
    form.QRRichText1.Lines.Add("текст");
    // The folder does not exist, so the PDF file cannot be opened for writing.
    std::unique_ptr<QPrinter> printer = PdfPrinter(dir.path() + "/no such folder/report.pdf");
    ProgressWatch watch;
    EXPECT_THROW(form.QuickRep1.PrintOn(*printer), ui::Error);
    // Equal counts hold whether the progress window came up or not: if it was shown, it was hidden
    // again.
    EXPECT_EQ(watch.shown, watch.hidden);
    EXPECT_FALSE(AnyProgressWindowVisible());
}
