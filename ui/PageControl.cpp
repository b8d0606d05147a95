/*
 * Keeps a model of pages, captions, tab visibility and an active page, and shows it on a Qt tab
 * bar above a stacked widget. Each TabSheet adds itself to its owner when constructed and removes
 * itself when destroyed. Every change to the model ends in Sync, which rewrites every tab and
 * shows the active page, or a blank one when there is none. The tab bar's signals come back
 * through UserPicked, the only path that fires OnChange. syncing_ is set around the program's own
 * changes to the bar, so the currentChanged signals they cause are not taken for the user's
 * choice.
 */
#include "ui/PageControl.h"
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace ui {

PageControl::PageControl(Container& parent, std::string_view name) : Control(new QWidget(parent.Host()), name)
{
    auto* layout = new QVBoxLayout(Widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = new QTabBar(Widget());
    bar_->setDrawBase(true);
    stack_ = new QStackedWidget(Widget());
    stack_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // The stack shows this widget whenever no page is active.
    blank_ = new QWidget(stack_);
    stack_->addWidget(blank_);
    layout->addWidget(bar_);
    layout->addWidget(stack_, 1);
    // Both signals lead to UserPicked, which returns at once for the active page, so a click
    // followed by the bar's own change of tab fires OnChange only once.
    QObject::connect(bar_, &QTabBar::tabBarClicked, Widget(), [this](int tab) { UserPicked(tab); });
    QObject::connect(bar_, &QTabBar::currentChanged, Widget(), [this](int tab) {
        if (!syncing_)
            UserPicked(tab); // keyboard navigation on the tab bar
    });
}

int PageControl::IndexOf(const TabSheet* page) const
{
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i] == page)
            return static_cast<int>(i);
    return -1;
}

void PageControl::Add(TabSheet* page)
{
    pages_.push_back(page);
    stack_->addWidget(page->Widget());
    // Adding the first tab makes it current and emits currentChanged; syncing_ keeps that from
    // counting as the user's pick.
    syncing_ = true;
    bar_->addTab(QString());
    syncing_ = false;
    if (!active_)
        active_ = page; // the first page is active as designed, until set otherwise
    // Sync gives the new tab its caption and visibility, since addTab gave it an empty text.
    Sync();
}

void PageControl::Remove(TabSheet* page)
{
    const int index = IndexOf(page);
    if (index < 0)
        return;
    pages_.erase(pages_.begin() + index);
    // Removing the current tab moves the bar's current index, and that signal must be ignored.
    syncing_ = true;
    bar_->removeTab(index);
    syncing_ = false;
    // Unlike hiding the active page, removing it leaves no page active.
    if (active_ == page)
        active_ = nullptr;
    Sync();
}

void PageControl::SetActivePage(TabSheet* page)
{
    // A null page clears the active page, and a page of another control is ignored; OnChange never
    // runs from here.
    if (page && IndexOf(page) < 0)
        return;
    active_ = page;
    Sync();
}

void PageControl::TabVisibilityChanged(TabSheet* page)
{
    // Example: pages A, B, C with B active and C hidden; hiding B checks C, which is hidden, then
    // wraps round to A, so A becomes active. If no other tab is visible, next stays null.
    if (page == active_ && !page->TabVisible()) {
        TabSheet* next = nullptr;
        const int count = static_cast<int>(pages_.size());
        const int start = IndexOf(page);
        for (int step = 1; step < count && !next; ++step) {
            TabSheet* candidate = pages_[static_cast<std::size_t>((start + step) % count)];
            if (candidate->TabVisible())
                next = candidate;
        }
        active_ = next;
    }
    // Sync runs in both cases, so the tab itself appears or disappears.
    Sync();
}

void PageControl::UserPicked(int tab)
{
    // tabBarClicked passes -1 for a click off every tab.
    if (tab < 0 || tab >= static_cast<int>(pages_.size()))
        return;
    TabSheet* page = pages_[static_cast<std::size_t>(tab)];
    if (page == active_ || !page->TabVisible())
        return;
    active_ = page;
    Sync();
    // Fire runs after Sync, so the handler sees the widgets already in their new state.
    Fire(OnChange);
}

// Shows the model (captions, visible tabs, active page) on the Qt widgets.
void PageControl::Sync()
{
    // Setting the current index or hiding the current tab can emit currentChanged.
    syncing_ = true;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const int tab = static_cast<int>(i);
        bar_->setTabText(tab, ToQ(pages_[i]->Caption()));
        bar_->setTabVisible(tab, pages_[i]->TabVisible());
    }
    if (active_) {
        bar_->setCurrentIndex(IndexOf(active_));
        stack_->setCurrentWidget(active_->Widget());
    } else {
        stack_->setCurrentWidget(blank_);
    }
    // The tab bar's height follows its visible tabs; apply it now, not at the next event loop pass.
    Widget()->layout()->activate();
    syncing_ = false;
}

TabSheet::TabSheet(PageControl& owner, std::string_view name) : Control(new QWidget(owner.Widget()), name), owner_(owner)
{
    SetHost(Widget());
    // Pages are added here, so their order is the order in which they were constructed.
    owner_.Add(this);
}

// The owner never keeps a pointer to a destroyed sheet, so the owner must outlive its sheets.
TabSheet::~TabSheet() { owner_.Remove(this); }

void TabSheet::SetCaption(const std::string& caption)
{
    caption_ = caption;
    owner_.Sync();
}

void TabSheet::SetTabVisible(bool visible)
{
    if (visible == tabVisible_)
        return;
    tabVisible_ = visible;
    owner_.TabVisibilityChanged(this);
}

} // namespace ui
