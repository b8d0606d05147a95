/*
 * A Panel is a QFrame subclass that turns mouse events on its own bare surface into the OnClick
 * and OnMouseMove handlers. A GroupBox wraps a QGroupBox. Both make their widget the host, so
 * controls created with either one as parent are placed on it.
 */
#include "ui/Panel.h"
#include <QFrame>
#include <QGroupBox>
#include <QMouseEvent>

namespace ui {

class Panel::PanelWidget : public QFrame {
public:
    // Mouse tracking makes moves arrive without a button held, which OnMouseMove needs.
    PanelWidget(ui::Panel& panel, QWidget* parent) : QFrame(parent), panel_(panel) { setMouseTracking(true); }

protected:
    // Events of a child that ignores them arrive here too; only the bare surface counts.
    bool OwnSurface(const QMouseEvent* event) const { return childAt(event->position().toPoint()) == nullptr; }

    void mousePressEvent(QMouseEvent* event) override
    {
        pressedOnSurface_ = event->button() == Qt::LeftButton && OwnSurface(event);
        // An accepted event is not passed on to the parent widget.
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        // A click needs a left press and a left release, both on the bare surface; a press that is
        // dragged over a child or out of the frame and released there fires nothing.
        const bool click = pressedOnSurface_ && event->button() == Qt::LeftButton && OwnSurface(event)
            && rect().contains(event->position().toPoint());
        // Cleared here, so a later release without its own press never counts as a click.
        pressedOnSurface_ = false;
        if (click)
            Fire(panel_.OnClick);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        event->accept();
        if (OwnSurface(event))
            Fire(panel_.OnMouseMove);
    }

private:
    ui::Panel& panel_;
    bool pressedOnSurface_ = false;
};

Panel::Panel(Container& parent, std::string_view name) : Control(new PanelWidget(*this, parent.Host()), name)
{
    SetHost(Widget());
    SetBevel(Bevel::Raised);
}

void Panel::SetBevel(Bevel bevel)
{
    auto* frame = static_cast<QFrame*>(Widget());
    switch (bevel) {
    case Bevel::None: frame->setFrameStyle(QFrame::NoFrame); break;
    case Bevel::Lowered: frame->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case Bevel::Raised: frame->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    }
}

void Panel::SetColor(Color color)
{
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    Widget()->setPalette(palette);
    // Without autoFillBackground the Window color is not painted.
    Widget()->setAutoFillBackground(true);
}

GroupBox::GroupBox(Container& parent, std::string_view name) : Control(new QGroupBox(parent.Host()), name)
{
    SetHost(Widget());
}

std::string GroupBox::Caption() const { return FromQ(static_cast<QGroupBox*>(Widget())->title()); }
void GroupBox::SetCaption(const std::string& caption) { static_cast<QGroupBox*>(Widget())->setTitle(ToQ(caption)); }

} // namespace ui
