#pragma once
#include "ui/Form.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// The application object: owns the forms, runs the event loop, shows exceptions.
class Application {
public:
    // Needs a QApplication. Loads Qt's Russian translations, maps the designs' fonts
    // and takes the decimal separator from the user locale (once per process).
    explicit Application(std::string title);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();
    const std::string& Title() const { return title_; }

    // Creates a form owned by the application; the first one is the main form.
    template <class T>
    void CreateForm(T*& form)
    {
        auto owned = std::make_unique<T>();
        form = owned.get();
        Adopt(std::move(owned));
    }
    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

    // Creates the forms and runs the loop under the one exception handler: an
    // exception escaping either is shown. Returns 0, as the program does.
    int Execute(const std::function<void(Application&)>& createForms);
    // Shows the main form and runs the event loop until the main form is closed.
    void Run();
    // Ends the loop and every modal show: what closing the main form does.
    void Terminate();

private:
    void Adopt(std::unique_ptr<Form> form);

    std::string title_;
    std::vector<std::unique_ptr<Form>> forms_;
    Application* previous_;
};

// The title of the current application ("" without one): the exception box's caption.
std::string ApplicationTitle();

// The program's entry: creates the QApplication, then Application::Execute.
int RunProgram(int argc, char** argv, const std::string& title,
               const std::function<void(Application&)>& createForms);

} // namespace ui
