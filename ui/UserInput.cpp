/*
 * Builds real Qt input events and delivers them synchronously with QApplication::sendEvent, after
 * Reachable checks that a user could get at the widget. Mouse events go to the deepest child of
 * the window under the point. Key events go to the form's focus widget. Menu items and the close
 * box act through QAction::trigger and QWidget::close instead.
 */
#include "ui/UserInput.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Menu.h"
#include "ui/PageControl.h"
#include "ui/WindowStack.h"
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>

namespace ui {

namespace {

// A form's window is blocked while a modal window of the program lies over it.
bool Reachable(QWidget* widget)
{
    // Hidden or disabled widgets refuse input. While a modal widget is active, only widgets inside
    // that modal window are reachable.
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == widget->window();
}

bool SendMouse(QWidget* widget, QPoint at, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // Maps the point into window coordinates and picks the child under it; the window itself takes
    // the event when no child is there.
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    QWidget* target = window->childAt(inWindow);
    if (!target)
        target = window;
    const QPointF local = target->mapFrom(window, inWindow);
    // The global position is derived from the target's local point, so both positions describe the
    // same place.
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    return true;
}

bool ClickWidget(QWidget* widget, QPoint at)
{
    if (!Reachable(widget))
        return false;
    // The press reports the left button held; the release reports no buttons held, since the
    // button has just been lifted.
    SendMouse(widget, at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, at, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    return true;
}

void SendKey(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

} // namespace

// QRect::center rounds down. For example, a 100×20 widget is clicked at (49, 9).
bool UserClick(Control& control) { return UserClick(control, control.Widget()->rect().center()); }

bool UserClick(Control& control, QPoint at) { return ClickWidget(control.Widget(), at); }

bool UserMouseMove(Control& control, QPoint at)
{
    if (!Reachable(control.Widget()))
        return false;
    return SendMouse(control.Widget(), at, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

bool UserType(Edit& edit, const std::string& text)
{
    QWidget* widget = edit.Widget();
    if (!Reachable(widget))
        return false;
    widget->setFocus(Qt::MouseFocusReason);
    // Sends one event per UTF-16 unit, with key 0 and only the text. A character outside the BMP
    // goes out as two surrogate halves.
    for (const QChar c : QString::fromStdString(text))
        SendKey(widget, 0, QString(c));
    return true;
}

bool UserKey(Form& form, int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* window = form.Window();
    if (!Reachable(window))
        return false;
    // With no focused child, the window itself receives the key.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QString text;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (key == Qt::Key_Escape)
        text = QString(QChar(27));
    else if (modifiers == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z)
        text = QString(QChar(key - Qt::Key_A + 1)); // the control character a terminal would send
    SendKey(target, key, text, modifiers);
    return true;
}

bool UserFocus(Control& control)
{
    QWidget* widget = control.Widget();
    // A widget that takes no focus is refused, just as a click would not focus it.
    if (!Reachable(widget) || widget->focusPolicy() == Qt::NoFocus)
        return false;
    widget->setFocus(Qt::MouseFocusReason);
    return true;
}

bool UserClickTab(PageControl& pages, TabSheet& page)
{
    QTabBar* bar = pages.TabBar();
    int tab = -1;
    // The tab index is the page's position in Pages(). It stays -1 when the page does not belong
    // to these pages.
    for (std::size_t i = 0; i < pages.Pages().size(); ++i)
        if (pages.Pages()[i] == &page)
            tab = static_cast<int>(i);
    if (tab < 0 || !page.TabVisible())
        return false;
    // The click goes to the centre of the tab's rectangle, in the tab bar's coordinates.
    return ClickWidget(bar, bar->tabRect(tab).center());
}

bool UserChoose(MenuItem& item)
{
    QAction* action = item.Action();
    // A disabled action is refused. Otherwise trigger emits triggered synchronously, just as
    // choosing the item would.
    if (!Reachable(item.Window()) || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

bool UserCloseBox(Form& form)
{
    if (!Reachable(form.Window()))
        return false;
    // close() sends a close event that the form may ignore. True here means only that the close
    // button was pressed.
    form.Window()->close();
    return true;
}

} // namespace ui
