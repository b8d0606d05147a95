/*
 * A group box whose radio buttons sit in a QButtonGroup, one column, each button's id being its
 * item's index. Every change of choice reaches Chosen, which stores index_ and fires OnClick only
 * when the index really changes.
 */
#include "ui/RadioGroup.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

RadioGroup::RadioGroup(Container& parent, std::string_view name) : Control(new QGroupBox(parent.Host()), name)
{
    group_ = new QButtonGroup(Widget());
    new QVBoxLayout(Widget());
    QObject::connect(group_, &QButtonGroup::idToggled, Widget(), [this](int id, bool checked) {
        // Changing the choice also emits idToggled for the button that lost its check.
        if (checked)
            Chosen(id);
    });
}

std::string RadioGroup::Caption() const { return FromQ(static_cast<QGroupBox*>(Widget())->title()); }
void RadioGroup::SetCaption(const std::string& caption) { static_cast<QGroupBox*>(Widget())->setTitle(ToQ(caption)); }

void RadioGroup::SetItems(const std::vector<std::string>& items)
{
    // Deleting a button also takes it out of the group and the layout.
    for (QAbstractButton* button : group_->buttons())
        delete button;
    items_ = items;
    // The choice is cleared without firing OnClick.
    index_ = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(ToQ(items[i]), Widget());
        group_->addButton(button, static_cast<int>(i));
        Widget()->layout()->addWidget(button);
    }
}

void RadioGroup::SetItemIndex(int index)
{
    // An index out of range clears the choice: with three items, SetItemIndex(5) acts as
    // SetItemIndex(-1).
    if (index < -1 || index >= static_cast<int>(items_.size()))
        index = -1;
    if (index == index_)
        return;
    if (index >= 0) {
        // Runs Chosen through idToggled.
        detail::ThroughQt([&] { group_->button(index)->setChecked(true); });
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is switched
    // off for that one step.
    group_->setExclusive(false);
    if (QAbstractButton* checked = group_->checkedButton())
        checked->setChecked(false);
    group_->setExclusive(true);
    // Called directly, because unchecking only emits idToggled with false, which the handler
    // ignores.
    Chosen(-1);
}

void RadioGroup::SetItemMargins(int left, int top, int right, int bottom)
{
    Widget()->layout()->setContentsMargins(left, top, right, bottom);
}

std::vector<QWidget*> RadioGroup::FocusChain() const
{
    std::vector<QWidget*> items;
    for (QAbstractButton* item : group_->buttons())
        items.push_back(item);
    return items;
}

void RadioGroup::Chosen(int index)
{
    // Setting the same index again does not fire OnClick.
    if (index == index_)
        return;
    index_ = index;
    Fire(OnClick);
}

} // namespace ui
