#pragma once
#include "ui/TextLines.h"
#include <QString>
#include <string>

namespace ui {

// Told by the line list what changed, so a control can redraw only the new lines.
class RichLinesView {
public:
    virtual void linesAppended(std::size_t first) = 0;
    virtual void linesReset() = 0;

protected:
    ~RichLinesView() = default;
};

// The logical lines of a rich-text control with the paragraph alignment under which
// each was added. No word wrap is emulated: a saved file must not depend on a window.
class RichLines {
public:
    RichLines() = default;
    RichLines(const RichLines&) = delete;
    RichLines& operator=(const RichLines&) = delete;

    // Applies to the lines added after it, so one control holds mixed alignments.
    void setAlignment(Alignment alignment) { alignment_ = alignment; }
    Alignment alignment() const { return alignment_; }

    // A text holding line breaks becomes several lines.
    void Add(const std::string& utf8);
    void Add(const QString& text);
    void Add(const char* utf8) { Add(std::string(utf8)); }
    // Keeps each line's own alignment; the last one stays the current alignment.
    void AddLines(const TextLines& lines);
    // The alignment survives: callers set it before or after clearing alike.
    void Clear();
    // Copies the texts only; they take this list's current alignment.
    void Assign(const RichLines& source);

    int Count() const { return static_cast<int>(lines_.size()); }
    // Raises ui::Error for an index outside the list.
    const std::string& operator[](int index) const;
    QString Strings(int index) const;
    const TextLines& lines() const { return lines_; }

    // An RTF document of the lines; raises ui::Error when the file cannot be written.
    void SaveToFile(const std::string& utf8FileName) const;
    void SaveToFile(const QString& fileName) const;

    void setView(RichLinesView* view) { view_ = view; }
    // Lets an editable control hand back what the user typed, without echo.
    void replaceFromView(TextLines lines) { lines_ = std::move(lines); }

private:
    void append(std::string text, Alignment alignment);
    void appended(std::size_t first);

    TextLines lines_;
    Alignment alignment_ = Alignment::Left;
    RichLinesView* view_ = nullptr;
};

} // namespace ui
