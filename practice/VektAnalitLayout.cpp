/*
 * Builds and places the static captions and answer fields. FieldCaptions creates each label on
 * demand and names it from its prefix and a running count. It owns every label in labels_, so the
 * labels live as long as the FieldCaptions object. Triple and Single compose rows of caption,
 * signs and fields from Add and PlaceField.
 */
#include "practice/VektAnalitLayout.h"
#include <algorithm>

namespace practice {

ui::Label& FieldCaptions::Add(ui::Container& parent, const std::string& text, int x, int y, int size)
{
    // The count is taken before the push, so the first label is named prefix_ + "1".
    auto label = std::make_unique<ui::Label>(parent, prefix_ + std::to_string(labels_.size() + 1));
    // A size of 0 picks the window's caption size.
    label->SetFont({"MS Sans Serif", size != 0 ? size : sizes_.caption, true, false, ui::clWindowText});
    label->SetBounds(x, y, 0, 0); // the caption then sizes it
    label->SetCaption(text);
    labels_.push_back(std::move(label));
    // labels_ holds unique_ptrs, so the returned reference stays valid when the vector grows.
    return *labels_.back();
}

int FieldCaptions::Triple(ui::Container& parent, const std::string& caption, int captionWidth,
                          const std::array<ui::Edit*, 3>& fields, int x, int y, const char* open, const char* close,
                          int separatorSize, int fieldWidth)
{
    // An empty caption adds no label, but captionWidth still shifts the row.
    if (!caption.empty())
        Add(parent, caption, x, y + 2);
    // A larger sign needs more room and stands higher, so that it sits level with the fields.
    const auto sign = [&](const char* text, int at, int size) {
        // Integer division truncates toward zero: size 19 lifts the sign to y - 2, 24 to y - 5,
        // and 6 lowers it to y + 4.
        Add(parent, text, at, y - 1 - (size - 16) / 2, size);
        // The advance is half the size but at least 8: 19 gives 9, 24 gives 12, 6 gives 8.
        return std::max(8, size / 2);
    };
    int at = x + captionWidth;
    at += sign(open, at, sizes_.bracket);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        PlaceField(*fields[i], at, y, fieldWidth);
        at += fieldWidth + 1;
        const bool last = i + 1 == fields.size();
        // Only the last sign closes; the others are ";" separators.
        at += sign(last ? close : ";", at, last ? sizes_.bracket : (separatorSize != 0 ? separatorSize : sizes_.separator));
    }
    // Example: x 8, captionWidth 70, bracket 19, separator 6. The brace ends at 87, the fields
    // start at 87, 136 and 185, and "}" ends at 235.
    return at;
}

void FieldCaptions::Single(ui::Container& parent, const std::string& caption, int captionWidth, ui::Edit& field,
                           int x, int y, int width)
{
    // Unlike Triple, an empty caption still adds a label here.
    Add(parent, caption, x, y + 2);
    PlaceField(field, x + captionWidth, y, width);
}

// Every field gets the same height, kFieldHeight (21).
void PlaceField(ui::Edit& field, int x, int y, int width) { field.SetBounds(x, y, width, kFieldHeight); }

void SunkenBox(ui::Panel& panel, int left, int top, int width, int height)
{
    panel.SetBevel(ui::Bevel::Lowered);
    panel.SetBounds(left, top, width, height);
}

} // namespace practice
