/*
 * Wraps a QStatusBar created as a child of the form's host widget. An event filter keeps it along
 * the host's bottom edge; no layout places it. Its simple text is the bar's current message.
 */
#include "ui/StatusBar.h"
#include "ui/Form.h"
#include <QEvent>
#include <QStatusBar>

namespace ui {

// Keeps the bar along the foot of the client area whenever that changes size.
class StatusBar::FootKeeper : public QObject {
public:
    // Parented to the bar, so it is deleted with the bar. It places the bar at once, because no
    // Resize event has reached the client yet.
    FootKeeper(QWidget* bar, QWidget* client) : QObject(bar), bar_(bar) { client->installEventFilter(this); Place(client); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            Place(static_cast<QWidget*>(watched));
        // Returning false lets the client still handle its own Resize.
        return false;
    }

private:
    void Place(QWidget* client)
    {
        // Fixed height. For example, a 400×300 client puts the bar at y 281, 400 wide and 19 high.
        const int height = 19;
        bar_->setGeometry(0, client->height() - height, client->width(), height);
    }
    QWidget* bar_;
};

StatusBar::StatusBar(Form& form, std::string_view name) : Control(new QStatusBar(form.Host()), name)
{
    static_cast<QStatusBar*>(Widget())->setSizeGripEnabled(false);
    new FootKeeper(Widget(), form.Host());
}

std::string StatusBar::SimpleText() const { return FromQ(static_cast<QStatusBar*>(Widget())->currentMessage()); }
void StatusBar::SetSimpleText(const std::string& text) { static_cast<QStatusBar*>(Widget())->showMessage(ToQ(text)); }

} // namespace ui
