#pragma once
#include "ui/Handler.h"
#include <string>
#include <string_view>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ui {

class Form;

// The form's main menu bar.
class MainMenu {
public:
    MainMenu(Form& form, std::string_view name);
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;
    QMenuBar* Bar() const { return bar_; }

private:
    QMenuBar* bar_;
};

// A menu item, on the bar or in the menu of its parent item; the caption "-" makes a
// separator.   ui::MenuItem N1{MainMenu1, "N1", "Файл"};  ui::MenuItem N2{N1, "N2", "Сохранить"};
class MenuItem {
public:
    MenuItem(MainMenu& menu, std::string_view name, const std::string& caption);
    MenuItem(MenuItem& parent, std::string_view name, const std::string& caption);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    std::string Caption() const;
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // Chooses the item by program: runs OnClick.
    void Click();
    QAction* Action() const { return action_; }
    // The window of the form the menu belongs to.
    QWidget* Window() const { return window_; }

    Handler OnClick;

private:
    void Connect(std::string_view name);
    QWidget* window_;
    QMenu* menu_ = nullptr; // for items on the bar
    QAction* action_;
};

} // namespace ui
