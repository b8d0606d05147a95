#include "Error.h"
#include "RichEdit.h"
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using ui::Alignment;

namespace {

// What the control shows: one block per line with its alignment.
ui::TextLines shown(const ui::RichEdit& edit)
{
    ui::TextLines lines;
    for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next())
        lines.push_back({b.text().toStdString(),
                         (b.blockFormat().alignment() & Qt::AlignHCenter) ? Alignment::Center : Alignment::Left});
    return lines;
}

} // namespace

TEST(RichEditTest, AlignmentAppliesToTheLinesAddedAfterIt)
{
    ui::RichEdit edit;
    edit.setParagraphAlignment(Alignment::Center);
    edit.Lines.Add("");
    edit.Lines.Add("Задание 3");
    edit.setParagraphAlignment(Alignment::Left);
    edit.Lines.Add("  1  2  3");
    edit.Lines.Add(QString("  4  5  6"));

    const ui::TextLines expected = {
        {"", Alignment::Center}, {"Задание 3", Alignment::Center},
        {"  1  2  3", Alignment::Left}, {"  4  5  6", Alignment::Left}};
    EXPECT_EQ(edit.Lines.lines(), expected);
    EXPECT_EQ(shown(edit), expected);
    EXPECT_EQ(edit.Lines.Count(), 4);
    EXPECT_EQ(edit.Lines[1], "Задание 3");
    EXPECT_EQ(edit.Lines.Strings(2), QString("  1  2  3"));
}

TEST(RichEditTest, ClearEmptiesTheControlAndKeepsTheAlignment)
{
    ui::RichEdit edit;
    edit.Lines.Add("старое");
    edit.setParagraphAlignment(Alignment::Center);
    edit.Lines.Clear();
    EXPECT_EQ(edit.Lines.Count(), 0);
    EXPECT_TRUE(edit.document()->toPlainText().isEmpty());
    edit.Lines.Add("новое");
    EXPECT_EQ(shown(edit), (ui::TextLines{{"новое", Alignment::Center}}));
}

TEST(RichEditTest, ReadingOutsideTheListRaises)
{
    ui::RichEdit edit;
    edit.Lines.Add("one");
    EXPECT_THROW(edit.Lines[1], ui::Error);
    EXPECT_THROW(edit.Lines[-1], ui::Error);
}

TEST(RichEditTest, TextWithLineBreaksBecomesSeveralLines)
{
    ui::RichEdit edit;
    edit.Lines.Add("a\nb\r\nc");
    EXPECT_EQ(edit.Lines.Count(), 3);
    EXPECT_EQ(edit.Lines[2], "c");
    EXPECT_EQ(shown(edit).size(), 3u);
}

TEST(RichEditTest, AddLinesKeepsEachLinesAlignment)
{
    ui::RichEdit edit;
    edit.Lines.Add("before");
    const ui::TextLines block = {{"centre", Alignment::Center}, {"left", Alignment::Left}, {"end", Alignment::Center}};
    edit.Lines.AddLines(block);
    EXPECT_EQ(shown(edit), (ui::TextLines{{"before", Alignment::Left}, block[0], block[1], block[2]}));
    EXPECT_EQ(edit.paragraphAlignment(), Alignment::Center) << "the last line's alignment stays current";
}

TEST(RichEditTest, CopyingLinesDropsTheirAlignment)
{
    ui::RichEdit source;
    source.setParagraphAlignment(Alignment::Center);
    source.Lines.Add("Задание 1");
    source.Lines.Add("");
    ui::RichEdit target;
    target.Lines.Add("replaced");
    target.Lines.Assign(source.Lines);
    EXPECT_EQ(shown(target), (ui::TextLines{{"Задание 1", Alignment::Left}, {"", Alignment::Left}}));
    EXPECT_EQ(source.Lines.lines()[0].alignment, Alignment::Center) << "the source is untouched";
}

TEST(RichEditTest, LongLineStaysOneLogicalLineInANarrowControl)
{
    ui::RichEdit edit;
    edit.resize(80, 200);
    edit.show();
    const std::string longLine(300, 'x');
    edit.Lines.Add(longLine + " " + longLine);
    EXPECT_EQ(edit.Lines.Count(), 1);
    ui::RichLines copy;
    copy.Assign(edit.Lines);
    EXPECT_EQ(copy.Count(), 1);
}

TEST(RichEditTest, WhatTheUserTypesIntoAnEditableControlReachesTheLines)
{
    ui::RichEdit edit;
    edit.setReadOnly(false);
    edit.setPlainText("12\n-3");
    EXPECT_EQ(edit.Lines.Count(), 2);
    EXPECT_EQ(edit.Lines[1], "-3");
    edit.clear();
    EXPECT_EQ(edit.Lines.Count(), 0);
}

TEST(RichEditTest, ScrollBarsAndColoursReachTheView)
{
    ui::RichEdit edit;
    edit.setScrollBars(ui::RichEdit::ScrollBars::None);
    EXPECT_EQ(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    edit.setScrollBars(ui::RichEdit::ScrollBars::Vertical);
    EXPECT_EQ(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    edit.setColor(Qt::yellow);
    edit.setFontColor(QColor(128, 0, 0));
    EXPECT_EQ(edit.viewport()->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(edit.fontColor(), QColor(128, 0, 0));
}
