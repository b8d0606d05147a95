#pragma once
#include "ui/Ui.h"
#include <QLabel>
#include <QLineEdit>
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

// Fields that a caption or another field covers, or that stick out of their panel.
inline std::vector<std::string> HiddenFields(const QWidget& window)
{
    std::vector<std::string> hidden;
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        const QWidget* parent = edit->parentWidget();
        bool covered = !parent->rect().contains(edit->geometry());
        for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool other = sibling != edit && (qobject_cast<const QLabel*>(sibling) || qobject_cast<const QLineEdit*>(sibling));
            if (other && !sibling->isHidden() && sibling->geometry().intersects(edit->geometry()))
                covered = true;
        }
        if (covered)
            hidden.push_back(edit->objectName().toStdString());
    }
    return hidden;
}

} // namespace linprobe
