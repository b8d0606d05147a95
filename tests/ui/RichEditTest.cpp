/*
 * Tests ui::RichEdit and its Lines list. Each test puts a RichEdit on the fixture's Form1 and
 * compares Lines with the blocks of the QTextEdit view, which shown() reads. Paragraph alignment
 * is a current state that applies to each line added after it. Changes made in the view, by typing
 * or by direct edits, go back into Lines and call OnChange. An exception thrown from OnChange
 * while the user types comes up as a message box that ui::Script records.
 */
#include "ui/Application.h"
#include "ui/Error.h"
#include "ui/Form.h"
#include "ui/Panel.h"
#include "ui/Script.h"
#include "ui/RichEdit.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

using ui::Alignment;

namespace {

// What the control shows: one block per line with its alignment.
ui::TextLines shown(const ui::RichEdit& edit)
{
    // One entry per text block. A block counts as Center only when its alignment has the
    // horizontal-centre flag; right and justified blocks are read as Left.
    ui::TextLines lines;
    for (QTextBlock b = edit.View()->document()->begin(); b.isValid(); b = b.next())
        lines.push_back({b.text().toStdString(),
                         (b.blockFormat().alignment() & Qt::AlignHCenter) ? Alignment::Center : Alignment::Left});
    return lines;
}

// app is declared before Form1, so the application exists when the form is made.
struct RichEditTest : ::testing::Test {
    ui::Application app{"Курс"};
    ui::Form Form1{"Form1"};
};

} // namespace

TEST_F(RichEditTest, AlignmentAppliesToTheLinesAddedAfterIt)
{
    ui::RichEdit edit{Form1, "RichEdit1"};
    edit.SetParagraphAlignment(Alignment::Center);
    edit.Lines.Add("");
    edit.Lines.Add("Задание 3");
    edit.SetParagraphAlignment(Alignment::Left);
    edit.Lines.Add("  1  2  3");
    // A QString is taken as well as a std::string.
    edit.Lines.Add(QString("  4  5  6"));

    const ui::TextLines expected = {
        {"", Alignment::Center}, {"Задание 3", Alignment::Center},
        {"  1  2  3", Alignment::Left}, {"  4  5  6", Alignment::Left}};
    // lines() holds each line's alignment as well as its text, so both must match.
    EXPECT_EQ(edit.Lines.lines(), expected);
    EXPECT_EQ(shown(edit), expected);
    EXPECT_EQ(edit.Lines.Count(), 4);
    // Lines[i] and Strings(i) both count from 0.
    EXPECT_EQ(edit.Lines[1], "Задание 3");
    EXPECT_EQ(edit.Lines.Strings(2), QString("  1  2  3"));
}

TEST_F(RichEditTest, ClearEmptiesTheControlAndKeepsTheAlignment)
{
    ui::RichEdit edit{Form1, "RichEdit1"};
    edit.Lines.Add("старое");
    edit.SetParagraphAlignment(Alignment::Center);
    // Clear removes the text but keeps the current alignment for the next Add.
    edit.Lines.Clear();
    EXPECT_EQ(edit.Lines.Count(), 0);
    EXPECT_TRUE(edit.View()->document()->toPlainText().isEmpty());
    edit.Lines.Add("новое");
    EXPECT_EQ(shown(edit), (ui::TextLines{{"новое", Alignment::Center}}));
}

TEST_F(RichEditTest, ReadingOutsideTheListRaises)
{
    ui::RichEdit edit{Form1, "RichEdit1"};
    edit.Lines.Add("one");
    // With one line, index 1 is one past the end; both it and -1 raise ui::Error.
    EXPECT_THROW(edit.Lines[1], ui::Error);
    EXPECT_THROW(edit.Lines[-1], ui::Error);
}

TEST_F(RichEditTest, TextWithLineBreaksBecomesSeveralLines)
{
    ui::RichEdit edit{Form1, "RichEdit1"};
    // Both "\n" and "\r\n" end a line, so this text gives the three lines "a", "b" and "c".
    edit.Lines.Add("a\nb\r\nc");
    EXPECT_EQ(edit.Lines.Count(), 3);
    EXPECT_EQ(edit.Lines[2], "c");
    EXPECT_EQ(shown(edit).size(), 3u);
}

TEST_F(RichEditTest, AddLinesKeepsEachLinesAlignment)
{
    ui::RichEdit edit{Form1, "RichEdit1"};
    edit.Lines.Add("before");
    const ui::TextLines block = {{"centre", Alignment::Center}, {"left", Alignment::Left}, {"end", Alignment::Center}};
    edit.Lines.AddLines(block);
    EXPECT_EQ(shown(edit), (ui::TextLines{{"before", Alignment::Left}, block[0], block[1], block[2]}));
    // After AddLines, the last added line's alignment becomes the current one.
    EXPECT_EQ(edit.ParagraphAlignment(), Alignment::Center) << "the last line's alignment stays current";
}

TEST_F(RichEditTest, CopyingLinesDropsTheirAlignment)
{
    ui::RichEdit source{Form1, "RichEdit1"};
    source.SetParagraphAlignment(Alignment::Center);
    source.Lines.Add("Задание 1");
    source.Lines.Add("");
    ui::RichEdit target{Form1, "RichEdit2"};
    target.Lines.Add("replaced");
    // Assign replaces the target's line and copies only the text, so every copied line is Left.
    target.Lines.Assign(source.Lines);
    EXPECT_EQ(shown(target), (ui::TextLines{{"Задание 1", Alignment::Left}, {"", Alignment::Left}}));
    EXPECT_EQ(source.Lines.lines()[0].alignment, Alignment::Center) << "the source is untouched";
}

TEST_F(RichEditTest, LongLineStaysOneLogicalLineInANarrowControl)
{
    ui::RichEdit edit{Form1, "RichEdit1"};
    // Eighty pixels wide with word wrap: the view wraps the text on screen, but Lines must still
    // count one line.
    edit.SetBounds(0, 0, 80, 200);
    edit.SetWordWrap(true);
    Form1.Show();
    const std::string longLine(300, 'x');
    edit.Lines.Add(longLine + " " + longLine);
    EXPECT_EQ(edit.Lines.Count(), 1);
    ui::RichLines copy;
    copy.Assign(edit.Lines);
    EXPECT_EQ(copy.Count(), 1);
}

TEST_F(RichEditTest, WhatTheUserTypesIntoAnEditableControlReachesTheLines)
{
    ui::RichEdit edit{Form1, "RichEdit1"};
    edit.SetReadOnly(false);
    // Text set directly in the view, not through Lines, still reaches Lines. Clearing the view
    // gives 0 lines, not one empty line.
    edit.View()->setPlainText("12\n-3");
    EXPECT_EQ(edit.Lines.Count(), 2);
    EXPECT_EQ(edit.Lines[1], "-3");
    edit.View()->clear();
    EXPECT_EQ(edit.Lines.Count(), 0);
}

TEST_F(RichEditTest, PropertiesReachTheView)
{
    ui::RichEdit edit{Form1, "RichEdit1"};
    // Vertical is the default; it maps to a scroll bar that is always on, and None maps to always
    // off.
    EXPECT_EQ(edit.ScrollBars(), ui::ScrollStyle::Vertical);
    edit.SetScrollBars(ui::ScrollStyle::None);
    EXPECT_EQ(edit.View()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    edit.SetScrollBars(ui::ScrollStyle::Vertical);
    EXPECT_EQ(edit.View()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    edit.SetReadOnly(true);
    EXPECT_TRUE(edit.View()->isReadOnly());
    edit.SetBorder(false);
    EXPECT_EQ(edit.View()->frameShape(), QFrame::NoFrame);

    // Colour and font are independent: setting one keeps the other.
    edit.SetColor(ui::clMenu);
    edit.SetFont({"MS Sans Serif", 13, /*bold*/ true, /*italic*/ false, ui::clMaroon});
    const QPalette palette = edit.View()->viewport()->palette();
    EXPECT_EQ(palette.color(QPalette::Base), ui::ToQColor(ui::clMenu));
    EXPECT_EQ(palette.color(QPalette::Text), ui::ToQColor(ui::clMaroon));
    EXPECT_EQ(edit.BackgroundColor(), ui::clMenu);
    EXPECT_TRUE(edit.View()->font().bold());
}

TEST_F(RichEditTest, IsADesignerNamedControlOfItsContainer)
{
    ui::Panel Panel1{Form1, "Panel1"};
    ui::RichEdit RichEdit1{Panel1, "RichEdit1"};
    EXPECT_EQ(RichEdit1.Name(), "RichEdit1");
    // A control on a panel has the panel's host widget as its view's parent.
    EXPECT_EQ(RichEdit1.View()->parentWidget(), Panel1.Host());
}

TEST_F(RichEditTest, OnChangeRunsForTypedAndProgramChanges)
{
    ui::RichEdit edit{Form1, "RichEdit1"};
    int changes = 0;
    edit.OnChange = [&] { ++changes; };
    // One Add that holds two lines still runs OnChange once.
    edit.Lines.Add("a\nb");
    EXPECT_EQ(changes, 1) << "one change for one Add";
    edit.Lines.Clear();
    EXPECT_EQ(changes, 2);

    // The key press carries the text "7", which goes into the view as typed text and so counts as
    // the third change.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    QApplication::sendEvent(edit.View(), &press);
    EXPECT_EQ(edit.Lines.Count(), 1);
    EXPECT_EQ(edit.Lines[0], "7");
    EXPECT_EQ(changes, 3);
}

TEST_F(RichEditTest, ExceptionInOnChangeFromTypingIsShownNotThrown)
{
    ui::Script script;
    ui::RichEdit edit{Form1, "RichEdit1"};
    edit.OnChange = [] { throw ui::Error("плохой ввод"); };
    QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
    // sendEvent returns normally: the exception is shown in a message box and does not reach the
    // test.
    QApplication::sendEvent(edit.View(), &press);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].text, "плохой ввод");
    EXPECT_EQ(edit.Lines[0], "1") << "the typed text is kept";
}
