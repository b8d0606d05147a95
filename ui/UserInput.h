#pragma once
#include <QPoint>
#include <string>

namespace ui {

class Control;
class Edit;
class Form;
class MenuItem;
class PageControl;
class TabSheet;

// What a user does, for tests: real Qt input events delivered as the window system
// would deliver them (to the innermost widget under the point, passed on to its
// parents when it ignores them). Each returns false, doing nothing, when the user
// could not do it: the control is not on screen, or a modal window of the program
// blocks its form.

// A left click; `at` is in the control's coordinates, the default its centre.
bool UserClick(Control& control);
bool UserClick(Control& control, QPoint at);
// The mouse moving over a point of the control, no button held.
bool UserMouseMove(Control& control, QPoint at);
// Focuses the edit and types the text character by character (UTF-8).
bool UserType(Edit& edit, const std::string& text);
// A key (Qt::Key_Return, Qt::Key_Escape, ...) pressed in the form's focused control,
// with the modifiers held (Ctrl+V: Qt::Key_V, Qt::ControlModifier).
bool UserKey(Form& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Gives the control the keyboard focus, as a click on it would.
bool UserFocus(Control& control);
// A click on the tab of a page.
bool UserClickTab(PageControl& pages, TabSheet& page);
// Chooses a menu item.
bool UserChoose(MenuItem& item);
// The close button in the form's title bar.
bool UserCloseBox(Form& form);

} // namespace ui
