#pragma once
#include "ui/Control.h"
#include "ui/Handler.h"

namespace ui {

enum class Bevel { None, Lowered, Raised };

// A panel: a container with a bevelled frame. OnClick and OnMouseMove come only from
// its own surface, never from a label, image, check box or other control on it.
class Panel : public Control, public Container {
public:
    Panel(Container& parent, std::string_view name);

    void SetBevel(Bevel bevel);
    void SetColor(Color color);

    Handler OnClick;
    Handler OnMouseMove;

private:
    class PanelWidget;
};

// A group box: a captioned frame around controls.
class GroupBox : public Control, public Container {
public:
    GroupBox(Container& parent, std::string_view name);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

} // namespace ui
