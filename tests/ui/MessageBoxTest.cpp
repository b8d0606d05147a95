/*
 * Checks the program's error message box. A long text must wrap inside a box of normal width with
 * no character lost. WrapLongWords must break only words wider than a given pixel width, and never
 * inside one character. Show builds a box with MakeMessageBox, shows it without modality and
 * processes events, so its layout is done before the label is measured.
 */
#include "ui/Application.h"
#include "ui/MessageBox.h"
#include <QGuiApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// Owns the box; the label points at one of the box's children and is only used while the box
// lives.
struct ShownBox {
    std::unique_ptr<QMessageBox> box;
    QLabel* label = nullptr;
};

ShownBox Show(const std::string& text)
{
    ShownBox shown{ui::detail::MakeMessageBox(text, "Курс", ui::MessageIcon::Error, nullptr)};
    shown.box->setWindowModality(Qt::NonModal); // looked at, not waited for
    shown.box->show();
    QCoreApplication::processEvents();
    // Looks the text label up by Qt's object name for it; the pointer may be null, which the test
    // asserts against.
    shown.label = shown.box->findChild<QLabel*>("qt_msgbox_label");
    return shown;
}

} // namespace

TEST(MessageBox, ALongTextWrapsInsideABoxOfNormalWidth)
{
    ui::Application app{"Курс"};
    // The cases are a path of 300 characters with no space, 200 digits, sixty short words, and a
    // four-byte UTF-8 character between runs of x's.
    const std::string fileName = "/home/student/" + std::string(300, 'f') + ".rtf";
    const std::string typed(200, '7');
    std::string words;
    for (int i = 0; i < 60; ++i)
        words += "слово ";
    const std::string texts[] = {
        "Cannot create file \"" + fileName + "\". No such file or directory",
        "'" + typed + "' is not a valid integer value",
        "'" + words + "' is not a valid integer value",
        "'" + std::string(120, 'x') + "\xF0\x9D\x91\xA5" + std::string(100, 'x') + "' is not a valid integer value",
    };
    // A one-line box gives the baseline height: a wrapped label must be at least three times as
    // tall.
    const ShownBox oneLine = Show("'ab' is not a valid integer value");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        const ShownBox shown = Show(text);
        ASSERT_NE(shown.label, nullptr);
        EXPECT_LE(shown.box->width(), 560) << "a box of normal width";
        EXPECT_LE(shown.box->width(), screen.width());
        EXPECT_GE(shown.label->height(), 3 * oneLine.label->height()) << "the text wraps";
        // heightForWidth tells how tall the label's text needs to be at its width; a shorter label
        // would cut off the last lines.
        EXPECT_GE(shown.label->height(), shown.label->heightForWidth(shown.label->width())) << "nothing cut at the foot";
        QString visible = shown.label->text();
        // Removing the newlines and getting the text back shows that wrapping only inserted line
        // breaks.
        visible.remove('\n');
        EXPECT_EQ(visible.toStdString(), text) << "every character shown, only line breaks added";
    }
}

TEST(MessageBox, OnlyWordsWiderThanTheBoxAreBrokenAndNeverInsideACharacter)
{
    using ui::detail::WrapLongWords;
    // A named font at a fixed pixel size, so the measured widths do not depend on the
    // application's default font.
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const QString pair = QString::fromUtf8("\xF0\x9D\x91\xA5"); // one character, two UTF-16 units
    const QString accented = QString::fromUtf8("e\xCC\x81");     // e and a combining accent
    const int width = 60;
    const QString texts[] = {
        "short words stay as they are, however many of them there may be in the text",
        "Cannot create file \"/home/student/" + QString(80, 'f') + ".rtf\". No such file",
        QString(20, 'W') + " " + QString(40, 'i') + "\n" + QString(30, '7'),
        QString(15, 'x') + pair + QString(15, 'x') + accented + QString(15, 'x'),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString wrapped = WrapLongWords(text, metrics, width);
        QString joined = wrapped;
        joined.remove('\n');
        QString original = text;
        original.remove('\n');
        EXPECT_EQ(joined, original);
        // After wrapping, every space-separated word on every line must fit within the 60 pixels.
        for (const QString& line : wrapped.split('\n'))
            for (const QString& word : line.split(' '))
                EXPECT_LE(metrics.horizontalAdvance(word), width) << word.toStdString();
    }
    // The first text has only short words, so it comes back unchanged.
    EXPECT_EQ(WrapLongWords(texts[0], metrics, width), texts[0]);

    // So narrow that every character is a line of its own, except what makes one character.
    const QString lines = WrapLongWords("a" + pair + "b" + accented, metrics, 1);
    EXPECT_EQ(lines.split('\n'), (QStringList{"a", pair, "b", accented}));
}
