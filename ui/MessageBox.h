#pragma once
#include <memory>
#include <string>

class QFontMetrics;
class QMessageBox;
class QString;
class QWidget;

namespace ui {

enum class MessageIcon { None, Error, Warning, Information, Question };

// The application's message box: text, caption, icon and a single OK button.
// It is no window of the program: closing it activates nothing.
void MessageBox(const std::string& text, const std::string& caption, MessageIcon icon = MessageIcon::None);

namespace detail {
// The box MessageBox shows, not yet shown.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                                            QWidget* parent);
// The text with every run of characters without a blank (a file name, a mistyped
// number) that is wider than `width` pixels broken into lines that fit.
QString WrapLongWords(const QString& text, const QFontMetrics& metrics, int width);
} // namespace detail

} // namespace ui
