#include "ui/Font.h"
#include <QFont>

namespace ui {

QFont ToQFont(const Font& font)
{
    const QString family = font.name == "MS Sans Serif" ? QStringLiteral("DejaVu Sans") : QString::fromStdString(font.name);
    QFont result(family);
    result.setPixelSize(font.pixelSize);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

} // namespace ui
