#pragma once
#include "ui/TextLines.h"
#include <string>

namespace ui::rtf {

// An RTF document in code page 1251 holding one paragraph per line, each with its
// own alignment. Pure ASCII, so it can be written byte for byte.
std::string document(const TextLines& lines);

// Writes the document to a UTF-8 named file whole, or raises ui::Error and leaves any
// existing file as it was (WriteWholeFile).
void save(const TextLines& lines, const std::string& utf8FileName);

// The code page 1251 byte of a UTF-16 unit, or -1 when the code page lacks it.
int cp1251Byte(char16_t unit);

} // namespace ui::rtf
