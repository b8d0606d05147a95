#include "ui/RtfWriter.h"
#include "ui/WholeFile.h"
#include <QString>

namespace ui::rtf {

namespace {

// The report's font: the form's "MS Sans Serif", 12 points, Cyrillic character set.
constexpr const char* Header =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049"
    "{\\fonttbl{\\f0\\fswiss\\fcharset204 MS Sans Serif;}}\n"
    "\\viewkind4\\uc1\n";

void appendHexByte(std::string& out, int byte)
{
    constexpr const char* Digits = "0123456789abcdef";
    out += "\\'";
    out += Digits[(byte >> 4) & 0xF];
    out += Digits[byte & 0xF];
}

void appendText(std::string& out, const std::string& utf8)
{
    // Invalid UTF-8 becomes U+FFFD rather than stray bytes in the document.
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const bool inRunOfBlanks = unit == u' ' && ((i > 0 && text[i - 1] == u' ') ||
                                                    (i + 1 < text.size() && text[i + 1] == u' '));
        if (inRunOfBlanks) {
            // LibreOffice reads adjacent blanks of one text run as other space characters;
            // a group per blank keeps every blank a plain blank for every reader.
            out += "{ }";
        } else if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit == u'\t') {
            out += "\\tab ";
        } else if (unit < 0x20 || unit == 0x7F) {
            continue; // a paragraph holds no control characters
        } else if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else if (const int byte = cp1251Byte(unit); byte >= 0) {
            appendHexByte(out, byte);
        } else {
            // RTF wants a signed 16-bit value; surrogate halves go one by one.
            out += "\\u" + std::to_string(static_cast<int16_t>(unit)) + "?";
        }
    }
}

} // namespace

std::string document(const TextLines& lines)
{
    std::string out = Header;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i].alignment == Alignment::Center ? "\\pard\\qc" : "\\pard\\ql";
        out += "\\f0\\fs24 ";
        appendText(out, lines[i].text);
        // A closing \par after the last line would add an empty paragraph.
        out += i + 1 < lines.size() ? "\\par\n" : "\n";
    }
    out += "}\n";
    return out;
}

void save(const TextLines& lines, const std::string& utf8FileName) { WriteWholeFile(utf8FileName, document(lines)); }

} // namespace ui::rtf
