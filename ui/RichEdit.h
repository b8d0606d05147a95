#pragma once
#include "RichLines.h"
#include <QColor>
#include <QTextEdit>

namespace ui {

// The rich-edit control: its logical lines live in Lines, and the view shows them
// with the alignment each line was added under. Wrapping is the view's business only.
class RichEdit : public QTextEdit, private RichLinesView {
    Q_OBJECT
public:
    enum class ScrollBars { None, Horizontal, Vertical, Both };

    explicit RichEdit(QWidget* parent = nullptr);
    ~RichEdit() override;

    RichLines Lines;

    // The alignment of the paragraphs added from now on.
    void setParagraphAlignment(Alignment alignment) { Lines.setAlignment(alignment); }
    Alignment paragraphAlignment() const { return Lines.alignment(); }

    void setScrollBars(ScrollBars bars);
    ScrollBars scrollBars() const { return scrollBars_; }
    void setWordWrap(bool on);
    bool wordWrap() const { return lineWrapMode() != QTextEdit::NoWrap; }

    // Background (the control's Color) and text colour.
    void setColor(const QColor& color);
    QColor color() const;
    void setFontColor(const QColor& color);
    QColor fontColor() const;

private:
    void linesAppended(std::size_t first) override;
    void linesReset() override;
    void takeUserEdits();

    ScrollBars scrollBars_ = ScrollBars::Vertical;
    bool updating_ = false;
};

} // namespace ui
