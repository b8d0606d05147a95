#pragma once
#include "ui/Control.h"
#include "ui/Handler.h"
#include "ui/WindowStack.h"
#include <memory>
#include <string>
#include <string_view>

class QEventLoop;

namespace ui {

enum class BorderStyle {
    None,           // no border, no title bar
    Dialog,         // title bar with the close button, not resizable
    SingleMinimize, // title bar with the system menu, minimise and close buttons
};

enum class ModalResult { None = 0, Ok = 1, Cancel = 2 };

// A window of the program. A window is a class derived from Form holding its controls
// as members named as in the design and its handlers as member functions; see README.md.
// Every form has a fixed size and opens centred on the screen.
class Form : public Container, private detail::Stacked {
public:
    explicit Form(std::string_view name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::string Name() const;
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // The area under the title bar and the menu, where the controls lie.
    void SetClientSize(int width, int height);
    // The outer size as designed; the client area is that less the standard frame.
    void SetSize(int width, int height);
    void SetBorderStyle(BorderStyle style);
    // The form's font, which its controls use unless they set their own.
    void SetFont(const ui::Font& font);

    // Modeless show: OnShow and OnActivate run when the form passes from hidden to
    // visible; a visible form is only brought to the front (activated if it was not on top).
    void Show();
    // Shows the form modally (every other window blocked) and returns when it closes.
    // OnShow, then OnActivate run; when it closes, the form under it is activated again.
    ModalResult ShowModal();
    // Hides the form and ends its modal show with ModalResult::Cancel. Closing the
    // main form ends the program. The title bar's close button does the same.
    void Close();

    bool Visible() const;
    bool Modal() const { return modalLoop_ != nullptr || modalScripted_; }

    Handler OnShow;
    Handler OnActivate;

    QWidget* Window() const;

private:
    friend class Application;
    void Activated() override;
    void HideQuietly();
    void BecomeVisible();
    void Centre();
    void LayOut();

    class FormWindow;
    friend class MainMenu;
    friend class StatusBar;
    std::unique_ptr<FormWindow> window_;
    QWidget* client_;
    QWidget* menuBar_ = nullptr;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    BorderStyle border_ = BorderStyle::SingleMinimize;
    QEventLoop* modalLoop_ = nullptr;
    bool modalScripted_ = false;
    bool modalEnded_ = false;
    ModalResult modalResult_ = ModalResult::None;
};

} // namespace ui
