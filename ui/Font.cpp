/*
 * Converts the design's font description into a Qt font and measures text in it. Each call builds
 * a fresh QFont. TextWidth rounds to whole pixels through QFontMetrics, and TextAdvance keeps the
 * fractional advance through QFontMetricsF.
 */
#include "ui/Font.h"
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>

namespace ui {

QFont ToQFont(const Font& font)
{
    const QString family = font.name == "MS Sans Serif" ? QStringLiteral("DejaVu Sans") : QString::fromStdString(font.name);
    QFont result(family);
    // A pixel size rather than a point size, so text keeps the designed heights whatever the
    // screen's resolution.
    result.setPixelSize(font.pixelSize);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setWordSpacing(font.wordSpacing);
    return result;
}

int TextWidth(const Font& font, const std::string& text)
{
    return QFontMetrics(ToQFont(font)).horizontalAdvance(QString::fromStdString(text));
}

double TextAdvance(const Font& font, const std::string& text)
{
    return QFontMetricsF(ToQFont(font)).horizontalAdvance(QString::fromStdString(text));
}

} // namespace ui
