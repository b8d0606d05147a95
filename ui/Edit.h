#pragma once
#include "ui/Control.h"
#include "ui/Handler.h"

namespace ui {

// A one-line edit. OnChange runs whenever the text changes, typed or set by program
// (setting the text it already holds runs nothing).
class Edit : public Control {
public:
    Edit(Container& parent, std::string_view name);

    std::string Text() const;
    void SetText(const std::string& text);
    // Limits typing only: a longer text set by program is kept whole. 0 = no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }
    // The widest text, in pixels, that shows whole with the cursor after it: the width
    // inside the frame and the text margins. A wider text scrolls out of sight.
    int TextRoom() const;
    // How far the text runs in the edit's own font, as the edit lays it out.
    int TextWidth(const std::string& text) const;
    // Keeps the text one pixel clear of the frame on either side instead of two, which
    // gives its room two pixels more, for a field that cannot grow.
    void NarrowTextMargins();
    // Every character is displayed as a mask; '\0' shows the text.
    void SetPasswordChar(char mask);
    Color BackgroundColor() const { return color_; }
    void SetColor(Color color);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

    Handler OnChange;

private:
    class Line;
    class LengthLimit;
    int maxLength_ = 0;
    int acceptedLength_ = 0;
    Color color_ = clWindow;
};

} // namespace ui
