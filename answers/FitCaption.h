#pragma once
#include "ui/Label.h"
#include <string>

namespace answers {

// Sets the caption in the label's font of `designHeight`, made smaller where the fonts
// found here are wider than the design's, so the caption stays inside `width` pixels.
void FitCaption(ui::Label& label, const std::string& caption, int designHeight, int width);

} // namespace answers
