#pragma once
#include "ui/Control.h"
#include "ui/Handler.h"
#include <vector>

class QButtonGroup;

namespace ui {

// A captioned group of radio items, one column. OnClick runs whenever ItemIndex
// changes: by the user's click and also when the program sets it.
class RadioGroup : public Control {
public:
    RadioGroup(Container& parent, std::string_view name);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(const std::vector<std::string>& items);
    // -1: no item chosen.
    int ItemIndex() const { return index_; }
    void SetItemIndex(int index);
    // The room between the frame and the items, in pixels.
    void SetItemMargins(int left, int top, int right, int bottom);

    std::vector<QWidget*> FocusChain() const override;

    Handler OnClick;

private:
    void Chosen(int index);

    std::vector<std::string> items_;
    QButtonGroup* group_;
    int index_ = -1;
};

} // namespace ui
