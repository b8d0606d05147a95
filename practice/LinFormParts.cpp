/*
 * Builds the bold captions and field grids of the linear algebra windows. LinCaptions owns every
 * label it makes, sizes it to its caption and returns its right edge so the next piece can follow
 * it.
 */
#include "practice/LinFormParts.h"

namespace practice {

ui::Font LinCaptionFont(int pixelSize, bool italic) { return {"MS Sans Serif", pixelSize, true, italic, ui::clWindowText}; }

int LinCaptions::Add(ui::Container& on, int x, int y, const std::string& text, int pixelSize, bool italic)
{
    auto label = std::make_unique<ui::Label>(on, "");
    label->SetFont(LinCaptionFont(pixelSize, italic));
    label->SetCaption(text);
    labels_.push_back(std::move(label));
    PlaceLabel(*labels_.back(), x, y);
    return RightOf(*labels_.back());
}

int LinCaptions::AddIndexed(ui::Container& on, int x, int y, const std::string& text, const std::string& lead,
                            const std::string& index, bool superscript, int pixelSize)
{
    const int right = Add(on, x, y, text, pixelSize);
    // The index sits at x plus the lead's width in the caption's font, either 5 pixels up as a
    // superscript or half the caption size down as a subscript (8 for size 16), and always at size
    // 13. The returned right edge is the main caption's, not the index's.
    Add(on, x + CaptionWidth(lead, pixelSize), superscript ? y - 5 : y + pixelSize / 2, index, 13);
    return right;
}

int CaptionWidth(const std::string& text, int pixelSize)
{
    return ui::TextWidth(LinCaptionFont(pixelSize), text);
}

void PlaceLabel(ui::Label& label, int x, int y)
{
    label.SetBounds(x, y, label.PreferredWidth(), label.PreferredHeight());
}

int RightOf(const ui::Label& label)
{
    return label.Left() + label.PreferredWidth();
}

void PlaceLinGrid(const std::array<ui::Edit*, 9>& rowByRow, int x, int y, int width, int stepX, int stepY)
{
    // With the defaults, the field in row 2, column 3 lands at (x + 76, y + 24), 34 wide and 21
    // high.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            rowByRow[static_cast<std::size_t>(3 * r + c)]->SetBounds(x + c * stepX, y + r * stepY, width, 21);
}

} // namespace practice
