#pragma once
#include "ui/Control.h"

namespace ui {

// A label: its caption is shown as it is, blanks included. It sizes itself to the
// caption (as designed) unless SetAutoSize(false).
class Label : public Control {
public:
    Label(Container& parent, std::string_view name);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetAutoSize(bool autoSize);
    void SetCentered(bool centered);
    // A caption too long for the label's width goes on over several lines.
    void SetWordWrap(bool wrap);
    // The size the caption asks for in the label's font.
    int PreferredWidth() const;
    int PreferredHeight() const;

private:
    void FontChanged() override;
    bool autoSize_ = true;
};

} // namespace ui
