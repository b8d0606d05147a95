/*
 * Keeps the control's logical lines and tells an attached view what changed. Additions report the
 * index of their first new line through linesAppended, while Clear and Assign make the view
 * rebuild through linesReset. Texts are split at '\n' on the way in, and saving hands the whole
 * list to the RTF writer.
 */
#include "ui/RichLines.h"
#include "ui/Error.h"
#include "ui/RtfWriter.h"

namespace ui {

void RichLines::append(std::string text, Alignment alignment)
{
    // Splits at each '\n' and drops one trailing '\r' per piece, so "a\r\nb\n" gives "a", "b" and
    // an empty last line; an empty text still gives one empty line.
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty() && piece.back() == '\r')
            piece.pop_back();
        lines_.push_back({std::move(piece), alignment});
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

void RichLines::appended(std::size_t first)
{
    // The view hears only of real additions: AddLines with an empty list adds nothing and tells it
    // nothing.
    if (view_ != nullptr && first < lines_.size())
        view_->linesAppended(first);
}

void RichLines::Add(const std::string& utf8)
{
    const std::size_t first = lines_.size();
    append(utf8, alignment_);
    appended(first);
}

void RichLines::Add(const QString& text)
{
    Add(text.toStdString());
}

void RichLines::AddLines(const TextLines& lines)
{
    const std::size_t first = lines_.size();
    for (const TextLine& line : lines) {
        append(line.text, line.alignment);
        // Once the loop ends, the current alignment is the last line's; an empty list leaves it as
        // it was.
        alignment_ = line.alignment;
    }
    appended(first);
}

void RichLines::Clear()
{
    lines_.clear();
    if (view_ != nullptr)
        view_->linesReset();
}

void RichLines::Assign(const RichLines& source)
{
    // Assigning a list to itself leaves its alignments untouched and tells the view nothing.
    if (&source == this)
        return;
    TextLines copy;
    copy.reserve(source.lines_.size());
    for (const TextLine& line : source.lines_)
        copy.push_back({line.text, alignment_});
    lines_ = std::move(copy);
    if (view_ != nullptr)
        view_->linesReset();
}

const std::string& RichLines::operator[](int index) const
{
    // Negative indexes are refused as well as those past the end.
    if (index < 0 || index >= Count())
        throw Error("List index out of bounds (" + std::to_string(index) + ")");
    return lines_[static_cast<std::size_t>(index)].text;
}

QString RichLines::Strings(int index) const
{
    return QString::fromStdString((*this)[index]);
}

void RichLines::SaveToFile(const std::string& utf8FileName) const
{
    rtf::save(lines_, utf8FileName);
}

void RichLines::SaveToFile(const QString& fileName) const
{
    rtf::save(lines_, fileName.toStdString());
}

} // namespace ui
