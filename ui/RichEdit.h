#pragma once
#include "ui/Control.h"
#include "ui/Handler.h"
#include "ui/RichLines.h"

class QTextEdit;

namespace ui {

enum class ScrollStyle { None, Horizontal, Vertical, Both };

// The rich-edit control: its logical lines live in Lines, and the view shows them
// with the alignment each line was added under. Wrapping is the view's business only.
//   ui::RichEdit RichEdit1{TabSheet1, "RichEdit1"};
class RichEdit : public Control {
public:
    RichEdit(Container& parent, std::string_view name);
    ~RichEdit() override;

    RichLines Lines;

    // The alignment of the paragraphs added from now on.
    void SetParagraphAlignment(Alignment alignment) { Lines.setAlignment(alignment); }
    Alignment ParagraphAlignment() const { return Lines.alignment(); }

    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    ScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(ScrollStyle bars);
    bool WordWrap() const;
    void SetWordWrap(bool wrap);
    // A sunken frame as designed, or none.
    void SetBorder(bool border);
    Color BackgroundColor() const { return color_; }
    void SetColor(Color color);

    // Runs whenever the text changes, typed or set by program.
    Handler OnChange;

    QTextEdit* View() const;
    std::vector<QWidget*> FocusChain() const override;

private:
    class TextView;
    TextView* view_;
    ScrollStyle scrollBars_ = ScrollStyle::Vertical;
    Color color_ = clWindow;
};

} // namespace ui
