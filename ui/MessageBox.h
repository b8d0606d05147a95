#pragma once
#include <string>

namespace ui {

enum class MessageIcon { None, Error, Warning, Information, Question };

// The application's message box: text, caption, icon and a single OK button.
// It is no window of the program: closing it activates nothing.
void MessageBox(const std::string& text, const std::string& caption, MessageIcon icon = MessageIcon::None);

} // namespace ui
