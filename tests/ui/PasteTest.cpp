/*
 * Pastes from clipboards left in odd states into plain and rich edits. It checks that typed text
 * stays, that nothing grows past 32767 characters, and that each control still takes an ordinary
 * paste afterwards. HostileClipboards builds, for each case, the action that fills the clipboard
 * and the text a paste should bring. The Paste fixture shows a form with three edits (plain, with
 * a password character, limited to four characters) and two rich edits (wrapping and not). Each
 * paste is made with both Ctrl+V and Shift+Insert through UserKey, and no message box may appear.
 */
#include "ui/Script.h"
#include "ui/Ui.h"
#include "ui/UserInput.h"
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

class TForm_paste : public ui::Form {
public:
    TForm_paste() : ui::Form("Form_paste")
    {
        SetSize(500, 400);
        Edit1.SetBounds(10, 10, 160, 24);
        Edit2.SetBounds(10, 40, 160, 24);
        Edit2.SetPasswordChar('\7');
        Edit3.SetBounds(10, 70, 160, 24);
        // A four-character limit: "12" plus a paste must still start with "12", and "34" alone
        // still fits.
        Edit3.SetMaxLength(4);
        RichEdit1.SetBounds(10, 100, 300, 120);
        RichEdit2.SetBounds(10, 230, 300, 120);
        RichEdit2.SetWordWrap(false);
    }
    ui::Edit Edit1{*this, "Edit1"};
    ui::Edit Edit2{*this, "Edit2"};
    ui::Edit Edit3{*this, "Edit3"};
    ui::RichEdit RichEdit1{*this, "RichEdit1"};
    ui::RichEdit RichEdit2{*this, "RichEdit2"};
};

// A clipboard as another program may leave it.
struct Clipboard {
    const char* name;
    std::function<void()> fill;
    QString pasted; // what a paste brings; the long texts are checked by length
};

// A million characters, far past the 32767 limit.
const QString LongLine(1000000, QLatin1Char('x'));

std::vector<Clipboard> HostileClipboards()
{
    return {
        {"cleared after holding text",
         [] {
             QApplication::clipboard()->setText("прежний");
             // Leaves the clipboard empty although it held text just before.
             QApplication::clipboard()->clear();
         },
         ""},
        {"an empty QMimeData", [] { QApplication::clipboard()->setMimeData(new QMimeData); }, ""},
        {"an image", [] { QApplication::clipboard()->setImage(QImage(8, 8, QImage::Format_RGB32)); }, ""},
        {"only HTML without text",
         [] {
             // setMimeData takes ownership of the data, so it is not deleted here.
             auto* data = new QMimeData;
             data->setData("text/html", "<b></b>");
             QApplication::clipboard()->setMimeData(data);
         },
         ""},
        {"a very long line", [] { QApplication::clipboard()->setText(LongLine); }, LongLine},
        {"many lines",
         [] { QApplication::clipboard()->setText(QString("строка\r\n").repeated(20000)); },
         QString("строка\n").repeated(20000)},
    };
}

struct Paste : ::testing::Test {
    ui::Application app{"Курс"};
    TForm_paste* form = nullptr;
    ui::Script script;
    void SetUp() override
    {
        app.CreateForm(form);
        form->Show();
    }
};

// The two usual paste shortcuts; every test case runs with each of them.
constexpr struct {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
} PasteKeys[] = {{"Ctrl+V", Qt::Key_V, Qt::ControlModifier}, {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier}};

// The program survives, what was typed stays, and the control still takes a paste.
TEST_F(Paste, EveryEditSurvivesAnyClipboard)
{
    ui::Edit* const edits[] = {&form->Edit1, &form->Edit2, &form->Edit3};
    for (const auto& key : PasteKeys)
        for (const Clipboard& clipboard : HostileClipboards())
            for (ui::Edit* edit : edits) {
                SCOPED_TRACE(std::string(key.name) + ", " + clipboard.name + ", " + edit->Name());
                // Text is reset before the clipboard is filled, so each combination starts from
                // "12".
                edit->SetText("12");
                clipboard.fill();
                ASSERT_TRUE(ui::UserFocus(*edit));
                ASSERT_TRUE(ui::UserKey(*form, key.key, key.modifiers));
                const QString text = QString::fromStdString(edit->Text());
                EXPECT_TRUE(text.startsWith("12")) << "typed text lost";
                if (clipboard.pasted.isEmpty()) {
                    EXPECT_EQ(text, "12");
                }
                EXPECT_LE(text.size(), 32767) << "no edit grows without bound";
                edit->SetText("");
                // An ordinary paste into the emptied edit must still land in full.
                QApplication::clipboard()->setText("34");
                ASSERT_TRUE(ui::UserKey(*form, key.key, key.modifiers));
                EXPECT_EQ(edit->Text(), "34") << "still takes a paste";
            }
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(Paste, EveryRichEditSurvivesAnyClipboard)
{
    ui::RichEdit* const edits[] = {&form->RichEdit1, &form->RichEdit2};
    for (const auto& key : PasteKeys)
        for (const Clipboard& clipboard : HostileClipboards())
            for (ui::RichEdit* edit : edits) {
                SCOPED_TRACE(std::string(key.name) + ", " + clipboard.name + ", " + edit->Name());
                edit->Lines.Clear();
                edit->Lines.Add("Задание 1");
                int changes = 0;
                // Counts OnChange calls, so that empty clipboards can be shown to raise none.
                edit->OnChange = [&] { ++changes; };
                clipboard.fill();
                ASSERT_TRUE(ui::UserFocus(*edit));
                // The cursor is put at the end so that the paste appends after "Задание 1", which
                // the expected text assumes.
                edit->View()->moveCursor(QTextCursor::End);
                ASSERT_TRUE(ui::UserKey(*form, key.key, key.modifiers));
                ASSERT_GE(edit->Lines.Count(), 1);
                EXPECT_TRUE(QString::fromStdString(edit->Lines[0]).startsWith("Задание 1")) << "typed text lost";
                if (clipboard.pasted.isEmpty()) {
                    EXPECT_EQ(edit->Lines.Count(), 1);
                    EXPECT_EQ(edit->Lines[0], "Задание 1");
                    EXPECT_EQ(changes, 0);
                } else {
                    // The lines hold what the view shows: the text up to the box's limit.
                    const QString expected = ("Задание 1" + clipboard.pasted).left(32767);
                    // For the long line, the 9 characters of "Задание 1" leave room for 32758 of
                    // the x's. For the many lines, each CRLF comes out as one newline before the
                    // cut.
                    EXPECT_EQ(edit->View()->toPlainText(), expected);
                    EXPECT_GT(changes, 0);
                }
                edit->OnChange = {};
                edit->Lines.Clear();
                QApplication::clipboard()->setText("34");
                ASSERT_TRUE(ui::UserKey(*form, key.key, key.modifiers));
                ASSERT_EQ(edit->Lines.Count(), 1);
                EXPECT_EQ(edit->Lines[0], "34") << "still takes a paste";
            }
    EXPECT_TRUE(script.MessageBoxes().empty());
}

// A character of two UTF-16 units across the paste limit is left out whole, never halved.
TEST_F(Paste, TheLimitNeverHalvesACharacter)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // 32766 a's plus the pair would end at 32768, past 32767. The pair is left out whole, and the
    // b after it is not pasted either.
    QApplication::clipboard()->setText(QString(32766, 'a') + emoji + "b");
    form->RichEdit1.Lines.Clear();
    ASSERT_TRUE(ui::UserFocus(form->RichEdit1));
    ASSERT_TRUE(ui::UserKey(*form, Qt::Key_V, Qt::ControlModifier));
    EXPECT_EQ(form->RichEdit1.View()->toPlainText(), QString(32766, 'a'));
}

// Each paste alone within the limit once let twenty of them pile up in one paragraph,
// and every keystroke there took half a minute: the limit holds for the whole box.
TEST_F(Paste, RepeatedPastesKeepTheWholeRichEditWithinTheLimit)
{
    for (ui::RichEdit* edit : {&form->RichEdit1, &form->RichEdit2}) {
        SCOPED_TRACE(edit->Name());
        QTextEdit* view = edit->View();
        edit->Lines.Clear();
        // The two lines make "Задание 1\n", 10 characters, which leaves room for 32757 x's however
        // many pastes follow.
        edit->Lines.Add("Задание 1");
        edit->Lines.Add("");
        ASSERT_TRUE(ui::UserFocus(*edit));
        view->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(LongLine);
        for (int paste = 0; paste < 20; ++paste)
            ASSERT_TRUE(ui::UserKey(*form, Qt::Key_V, Qt::ControlModifier));
        EXPECT_EQ(view->toPlainText(), "Задание 1\n" + LongLine.left(32767 - 10));

        // A paste over a selection has the room of what it replaces.
        QTextCursor cursor = view->textCursor();
        // Selecting the last 5 x's frees room for 5 characters, so of the 7 letters only "абвгд"
        // go in; the total stays 32767.
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 5);
        view->setTextCursor(cursor);
        QApplication::clipboard()->setText("абвгдеж");
        ASSERT_TRUE(ui::UserKey(*form, Qt::Key_V, Qt::ControlModifier));
        EXPECT_EQ(view->toPlainText(), "Задание 1\n" + LongLine.left(32767 - 15) + "абвгд");
        EXPECT_EQ(edit->Lines[0], "Задание 1") << "typed text lost";
    }
}

TEST_F(Paste, AReadOnlyRichEditTakesNoPaste)
{
    // Read-only: every clipboard case must leave the single line as it was.
    form->RichEdit1.SetReadOnly(true);
    form->RichEdit1.Lines.Add("Условие");
    for (const Clipboard& clipboard : HostileClipboards()) {
        SCOPED_TRACE(clipboard.name);
        clipboard.fill();
        ASSERT_TRUE(ui::UserFocus(form->RichEdit1));
        ASSERT_TRUE(ui::UserKey(*form, Qt::Key_V, Qt::ControlModifier));
        ASSERT_EQ(form->RichEdit1.Lines.Count(), 1);
        EXPECT_EQ(form->RichEdit1.Lines[0], "Условие");
    }
}

} // namespace
