#pragma once
#include "Ui.h"
#include <QLabel>
#include <cstdlib>
#include <string>
#include <vector>

// Looks at the captions and fields the linear algebra windows lay out, as the user sees them.
namespace linprobe {

inline std::vector<const QLabel*> Captions(const ui::Control& on, const std::string& text)
{
    std::vector<const QLabel*> found;
    for (const QLabel* label : on.Widget()->findChildren<QLabel*>())
        if (label->text() == ui::ToQ(text))
            found.push_back(label);
    return found;
}

// An index (a subscript or superscript) stands over the blanks of its caption, not after it.
inline bool IndexOverCaption(const ui::Control& on, const std::string& caption, const std::string& index)
{
    for (const QLabel* text : Captions(on, caption))
        for (const QLabel* small : Captions(on, index)) {
            const int x = small->x();
            if (x > text->x() && x < text->x() + text->sizeHint().width() && std::abs(small->y() - text->y()) < 12)
                return true;
        }
    return false;
}

} // namespace linprobe
