/*
 * Shrinks the label's font from the design height, one pixel at a time, until the caption fits the
 * width or the size reaches 9.
 */
#include "answers/FitCaption.h"

namespace answers {

void FitCaption(ui::Label& label, const std::string& caption, int designHeight, int width)
{
    constexpr int smallestHeight = 9;
    ui::Font font = label.Font();
    font.pixelSize = designHeight;
    while (font.pixelSize > smallestHeight
        && ui::TextWidth(font, caption) > width)
        --font.pixelSize;
    label.SetFont(font);
    label.SetCaption(caption);
}

} // namespace answers
