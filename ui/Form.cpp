/*
 * Form owns a top-level FormWindow with a child client widget that holds the controls and an
 * optional menu bar above it; LayOut places all three from the stored client size. Show and
 * ShowModal both reach BecomeVisible, which fires OnShow, centres the window, shows it and puts
 * the form on top of the window record. ShowModal then runs a nested event loop, or lets an active
 * Script act, until Close sets modalEnded_ and exits that loop. Close ends the program for the
 * main form, ends a modal show with Cancel, or else just hides the form.
 */
#include "ui/Form.h"
#include "ui/Application.h"
#include "ui/Error.h"
#include "ui/Script.h"
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace ui {

class Form::FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The title bar's close button: the form decides, as its Close() does.
        event->ignore();
        // Close goes through Fire, so an exception it raises is handled the way Fire handles any
        // handler's instead of reaching Qt's event dispatch.
        Fire([this] { form_.Close(); });
    }

private:
    Form& form_;
};

namespace {
// The frame the designed outer sizes include: borders and title bar.
constexpr int FrameWidth = 6;
constexpr int FrameHeight = 25;
} // namespace

Form::Form(std::string_view name) : window_(std::make_unique<FormWindow>(*this))
{
    window_->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    window_->setFont(ToQFont(ui::Font{}));
    client_ = new QWidget(window_.get());
    client_->setObjectName(QStringLiteral("client"));
    // Controls built on this form are children of client_, so LayOut moves them all below the menu
    // bar by moving client_ alone.
    SetHost(client_);
    // Window flags are set only in SetBorderStyle, so the default SingleMinimize flags are applied
    // here.
    SetBorderStyle(border_);
}

Form::~Form()
{
    // Leaves the window record with no pointer to a destroyed form.
    detail::Remove(this);
}

std::string Form::Name() const { return FromQ(window_->objectName()); }
std::string Form::Caption() const { return FromQ(window_->windowTitle()); }
void Form::SetCaption(const std::string& caption) { window_->setWindowTitle(ToQ(caption)); }

void Form::SetClientSize(int width, int height)
{
    clientWidth_ = width;
    clientHeight_ = height;
    LayOut();
}

void Form::SetSize(int width, int height)
{
    // The frame is subtracted at the time of the call, so the border style must be set first. For
    // example, SetSize(400, 300) gives a client of 394 x 275, or 400 x 300 with BorderStyle::None.
    if (border_ == BorderStyle::None)
        SetClientSize(width, height);
    else
        SetClientSize(width - FrameWidth, height - FrameHeight);
}

void Form::LayOut()
{
    // With a menu whose hint is 21 pixels high, client_ starts at y 21 and the window is
    // clientHeight_ + 21 high.
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_)
        menuBar_->setGeometry(0, 0, clientWidth_, menuHeight);
    client_->setGeometry(0, menuHeight, clientWidth_, clientHeight_);
    // A fixed size keeps the form from being resized by the user.
    window_->setFixedSize(clientWidth_, clientHeight_ + menuHeight);
}

void Form::SetBorderStyle(BorderStyle style)
{
    border_ = style;
    Qt::WindowFlags flags = Qt::Window;
    switch (style) {
    case BorderStyle::None:
        flags |= Qt::FramelessWindowHint;
        break;
    case BorderStyle::Dialog:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case BorderStyle::SingleMinimize:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    }
    window_->setWindowFlags(flags);
}

void Form::SetFont(const ui::Font& font)
{
    window_->setFont(ToQFont(font));
    QPalette palette = window_->palette();
    // The font's colour goes into the palette, since a QFont carries no colour.
    SetEnabledColor(palette, QPalette::WindowText, font.color);
    window_->setPalette(palette);
}

bool Form::Visible() const { return window_->isVisible(); }
QWidget* Form::Window() const { return window_.get(); }

void Form::Activated()
{
    // Activation is an event of the platform, not a call of the code that caused it.
    detail::OuterLevel outer;
    Fire(OnActivate);
}

void Form::Centre()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // For example, an area of 1920 x 1040 at the origin has its centre at (959, 519); a 400 x
        // 300 window then moves to (759, 369).
        window_->move(area.center() - QPoint(window_->width() / 2, window_->height() / 2));
    }
}

void Form::BecomeVisible()
{
    // OnShow runs before centring, so a handler that resizes the form is centred at its new size.
    Fire(OnShow);
    Centre();
    window_->show();
    window_->raise();
    window_->activateWindow();
    detail::PutOnTop(this);
}

void Form::Show()
{
    // Once the program is ending, no form is shown; ShowModal likewise returns Cancel at once.
    if (detail::Terminated())
        return;
    if (Visible()) {
        window_->raise();
        window_->activateWindow();
        detail::PutOnTop(this);
        return;
    }
    BecomeVisible();
}

ModalResult Form::ShowModal()
{
    if (detail::Terminated())
        return ModalResult::Cancel;
    if (Visible())
        throw ui::Error("Cannot make a visible window modal");
    modalEnded_ = false;
    modalResult_ = ModalResult::None;
    window_->setWindowModality(Qt::ApplicationModal);
    {
        detail::ModalScope modal;
        Script* script = Script::Active();
        QEventLoop loop;
        // Modal() becomes true before BecomeVisible, so a Close made from OnShow or OnActivate
        // ends this modal show.
        if (script)
            modalScripted_ = true;
        else
            modalLoop_ = &loop;
        BecomeVisible();
        if (script) {
            script->Record({Shown::Kind::Form, Caption(), {}, {}, MessageIcon::None, this});
            Script::Answer answer;
            // The scripted answer stands for the user working in the modal window: it is
            // not a handler, so the user's actions inside it count from the event loop.
            if (!modalEnded_ && !detail::Terminated() && script->Take(Shown::Kind::Form, this, Name(), answer) && answer.act)
                answer.act();
        } else if (!modalEnded_) {
            // Skipped when a handler has already closed the form: an exit() made before the loop
            // starts does not end it, and the loop would wait for a Close that already happened.
            detail::RunLoop(loop);
        }
        // Cleared before hiding, so Modal() is false afterwards and a later Close only hides the
        // form.
        modalLoop_ = nullptr;
        modalScripted_ = false;
    }
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
    detail::Remove(this);
    // A show ended without a result, by Close or by termination, reports Cancel.
    return modalResult_ == ModalResult::None ? ModalResult::Cancel : modalResult_;
}

void Form::HideQuietly()
{
    window_->hide();
    detail::Remove(this);
}

void Form::Close()
{
    if (Application* app = Application::Current(); app && app->MainForm() == this) {
        app->Terminate();
        return;
    }
    if (Modal()) {
        modalResult_ = ModalResult::Cancel;
        modalEnded_ = true;
        // modalLoop_ is null in a scripted show; there modalEnded_ alone keeps the script from
        // acting. The window is hidden by ShowModal after its loop ends, not here.
        if (modalLoop_)
            modalLoop_->exit();
        return;
    }
    if (Visible()) {
        window_->hide();
        detail::Remove(this);
    }
}

} // namespace ui
