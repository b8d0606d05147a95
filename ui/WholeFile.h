#pragma once
#include <string>
#include <string_view>

namespace ui {

// Replaces the UTF-8 named file with `bytes` through a temporary file beside it: the file
// then holds all of them, or, when anything fails, it is left byte for byte as it was
// and ui::Error names it with the system's reason: "Cannot create file" when the file
// cannot be opened or put in place, "Cannot write file" when its bytes cannot be written.
void WriteWholeFile(const std::string& utf8FileName, std::string_view bytes);

} // namespace ui
