#pragma once
#include "ui/Control.h"

namespace ui {

class Form;

// The status bar along the foot of a form.
class StatusBar : public Control {
public:
    StatusBar(Form& form, std::string_view name);
    std::string SimpleText() const;
    void SetSimpleText(const std::string& text);

private:
    class FootKeeper;
};

} // namespace ui
