#include "RichEdit.h"
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace ui {

namespace {

Qt::Alignment toQt(Alignment alignment)
{
    return alignment == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace

RichEdit::RichEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setScrollBars(scrollBars_);
    Lines.setView(this);
    connect(this, &QTextEdit::textChanged, this, &RichEdit::takeUserEdits);
}

RichEdit::~RichEdit()
{
    Lines.setView(nullptr);
}

void RichEdit::setScrollBars(ScrollBars bars)
{
    scrollBars_ = bars;
    const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
    const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void RichEdit::setWordWrap(bool on)
{
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void RichEdit::setColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

QColor RichEdit::color() const
{
    return palette().color(QPalette::Base);
}

void RichEdit::setFontColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

QColor RichEdit::fontColor() const
{
    return palette().color(QPalette::Text);
}

void RichEdit::linesAppended(std::size_t first)
{
    updating_ = true;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    const TextLines& lines = Lines.lines();
    for (std::size_t i = first; i < lines.size(); ++i) {
        QTextBlockFormat format;
        format.setAlignment(toQt(lines[i].alignment));
        if (i == 0)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        cursor.insertText(QString::fromStdString(lines[i].text));
    }
    cursor.endEditBlock();
    updating_ = false;
}

void RichEdit::linesReset()
{
    updating_ = true;
    clear();
    updating_ = false;
    if (!Lines.lines().empty())
        linesAppended(0);
}

void RichEdit::takeUserEdits()
{
    if (updating_)
        return;
    TextLines lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const bool centred = (block.blockFormat().alignment() & Qt::AlignHCenter) != 0;
        lines.push_back({block.text().toStdString(), centred ? Alignment::Center : Alignment::Left});
    }
    // An empty control is one empty block but no lines.
    if (lines.size() == 1 && lines.front().text.empty())
        lines.clear();
    Lines.replaceFromView(std::move(lines));
}

} // namespace ui
