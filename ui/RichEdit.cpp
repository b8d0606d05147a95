#include "ui/RichEdit.h"
#include <algorithm>
#include <QMimeData>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace ui {

namespace {

Qt::Alignment ToQt(Alignment alignment)
{
    return alignment == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace

// Mirrors the line list in the document and hands what the user types back to it.
class RichEdit::TextView : public QTextEdit, private RichLinesView {
public:
    TextView(QWidget* parent, RichEdit& owner) : QTextEdit(parent), owner_(owner)
    {
        setAcceptRichText(false);
        connect(this, &QTextEdit::textChanged, this, &TextView::TakeUserEdits);
    }

    void Attach() { owner_.Lines.setView(this); }
    void Detach()
    {
        owner_.Lines.setView(nullptr);
        disconnect(this, &QTextEdit::textChanged, this, &TextView::TakeUserEdits);
    }

protected:
    // Qt's own paste of an empty or textless clipboard can crash (seen with Qt 6.4),
    // so a paste or a drop brings plain text or nothing at all. A paragraph is laid out
    // anew on every keystroke in it, so a huge text would hold the window for seconds
    // at each key; a paste or a drop takes only what keeps the whole box within the
    // length a one-line edit takes at most, however many come one after another.
    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        return !isReadOnly() && source != nullptr && source->hasText() && !source->text().isEmpty();
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        if (!canInsertFromMimeData(source))
            return;
        QString text = source->text();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // What stays of the box: all of it but the selection the text replaces (the
        // document counts one more character, its final paragraph end).
        const qsizetype staying = document()->characterCount() - 1 - textCursor().selectedText().size();
        qsizetype length = std::clamp(kMaxTextLength - staying, qsizetype{0}, text.size());
        // Never keep half of a character that takes two UTF-16 units.
        if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
            --length;
        if (length == 0)
            return;
        textCursor().insertText(text.left(length));
        ensureCursorVisible();
    }

private:
    static constexpr qsizetype kMaxTextLength = 32767;

    void linesAppended(std::size_t first) override
    {
        {
            const Updating updating(*this);
            QTextCursor cursor(document());
            cursor.movePosition(QTextCursor::End);
            cursor.beginEditBlock();
            const TextLines& lines = owner_.Lines.lines();
            for (std::size_t i = first; i < lines.size(); ++i) {
                QTextBlockFormat format;
                format.setAlignment(ToQt(lines[i].alignment));
                if (i == 0)
                    cursor.setBlockFormat(format);
                else
                    cursor.insertBlock(format);
                cursor.insertText(QString::fromStdString(lines[i].text));
            }
            cursor.endEditBlock();
            // The view's own cursor sat at the end of the empty box and moved along with
            // every line; a text written afresh reads from its first line.
            if (first == 0)
                moveCursor(QTextCursor::Start);
        }
        Fire(owner_.OnChange);
    }

    void linesReset() override
    {
        {
            const Updating updating(*this);
            clear();
        }
        if (owner_.Lines.lines().empty())
            Fire(owner_.OnChange);
        else
            linesAppended(0);
    }

    void TakeUserEdits()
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
        owner_.Lines.replaceFromView(std::move(lines));
        Fire(owner_.OnChange);
    }

    // The document follows the lines: no echo back into them meanwhile.
    class Updating {
    public:
        explicit Updating(TextView& view) : view_(view), saved_(view.updating_) { view_.updating_ = true; }
        ~Updating() { view_.updating_ = saved_; }
        Updating(const Updating&) = delete;
        Updating& operator=(const Updating&) = delete;

    private:
        TextView& view_;
        bool saved_;
    };

    RichEdit& owner_;
    bool updating_ = false;
};

RichEdit::RichEdit(Container& parent, std::string_view name)
    : Control(new TextView(parent.Host(), *this), name), view_(static_cast<TextView*>(Widget()))
{
    view_->Attach();
    SetScrollBars(scrollBars_);
}

RichEdit::~RichEdit()
{
    if (Widget() != nullptr) // its container may have taken it down already
        view_->Detach();
}

QTextEdit* RichEdit::View() const { return view_; }

std::vector<QWidget*> RichEdit::FocusChain() const { return {view_}; }

bool RichEdit::ReadOnly() const { return view_->isReadOnly(); }
void RichEdit::SetReadOnly(bool readOnly) { view_->setReadOnly(readOnly); }

void RichEdit::SetScrollBars(ScrollStyle bars)
{
    scrollBars_ = bars;
    const bool vertical = bars == ScrollStyle::Vertical || bars == ScrollStyle::Both;
    const bool horizontal = bars == ScrollStyle::Horizontal || bars == ScrollStyle::Both;
    view_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    view_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool RichEdit::WordWrap() const { return view_->lineWrapMode() != QTextEdit::NoWrap; }
void RichEdit::SetWordWrap(bool wrap) { view_->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap); }

void RichEdit::SetBorder(bool border) { view_->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame); }

void RichEdit::SetColor(Color color)
{
    color_ = color;
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    view_->setPalette(palette);
}

} // namespace ui
