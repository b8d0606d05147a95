/*
 * MainMenu creates a QMenuBar on the form's window and hands it to the form for layout. MenuItem
 * wraps a QAction: for a bar item, the action of a QMenu; for a child item, an action in its
 * parent's menu, which is created on the first child. Choosing the item and Click both run OnClick
 * through Fire.
 */
#include "ui/Menu.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ui {

MainMenu::MainMenu(Form& form, std::string_view name) : bar_(new QMenuBar(form.Window()))
{
    bar_->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    form.menuBar_ = bar_;
    // Relays the form so its client area moves below the new bar.
    form.LayOut();
}

MenuItem::MenuItem(MainMenu& menu, std::string_view name, const std::string& caption) : window_(menu.Bar()->window())
{
    menu_ = menu.Bar()->addMenu(ToQ(caption));
    action_ = menu_->menuAction();
    Connect(name);
}

MenuItem::MenuItem(MenuItem& parent, std::string_view name, const std::string& caption) : window_(parent.window_)
{
    if (!parent.menu_) {
        // The submenu is made only when a child appears and is parented to the form's window,
        // which then owns it.
        parent.menu_ = new QMenu(window_);
        parent.action_->setMenu(parent.menu_);
    }
    action_ = caption == "-" ? parent.menu_->addSeparator() : parent.menu_->addAction(ToQ(caption));
    Connect(name);
}

void MenuItem::Connect(std::string_view name)
{
    action_->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // The action is the connection's context, so the connection ends when the action is destroyed.
    QObject::connect(action_, &QAction::triggered, action_, [this] { Fire(OnClick); });
}

std::string MenuItem::Caption() const { return FromQ(action_->text()); }
bool MenuItem::Enabled() const { return action_->isEnabled(); }
void MenuItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }
void MenuItem::Click() { Fire(OnClick); }

} // namespace ui
