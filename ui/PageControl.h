#pragma once
#include "ui/Control.h"
#include "ui/Handler.h"
#include <vector>

class QTabBar;
class QStackedWidget;

namespace ui {

class TabSheet;

// Pages with tabs. The active page may be none. OnChange runs only when the user picks
// a tab, never when the program sets the active page or hides the active page's tab.
// Hiding the active page's tab activates the next visible page (wrapping round);
// hiding the last visible tab leaves no page active.
class PageControl : public Control {
public:
    PageControl(Container& parent, std::string_view name);

    TabSheet* ActivePage() const { return active_; }
    void SetActivePage(TabSheet* page);
    const std::vector<TabSheet*>& Pages() const { return pages_; }

    Handler OnChange;

    QTabBar* TabBar() const { return bar_; }

private:
    friend class TabSheet;
    void Add(TabSheet* page);
    void Remove(TabSheet* page);
    void TabVisibilityChanged(TabSheet* page);
    void UserPicked(int tab);
    void Sync();
    int IndexOf(const TabSheet* page) const;

    std::vector<TabSheet*> pages_;
    TabSheet* active_ = nullptr;
    QTabBar* bar_;
    QStackedWidget* stack_;
    QWidget* blank_;
    bool syncing_ = false;
};

// A page of a page control, in the order of construction.
class TabSheet : public Control, public Container {
public:
    TabSheet(PageControl& owner, std::string_view name);
    ~TabSheet() override;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);
    PageControl& Owner() const { return owner_; }

private:
    PageControl& owner_;
    std::string caption_;
    bool tabVisible_ = true;
};

} // namespace ui
