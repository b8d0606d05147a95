/*
 * Makes each Application the current one while it lives, restoring the one it replaced when it
 * ends, and owns the forms adopted into it. Execute lets the caller create forms, then Run shows
 * the main form and runs the event loop; afterwards every form is hidden quietly. An exception
 * from either step is shown, and Execute still returns 0.
 */
#include "ui/Application.h"
#include "ui/Platform.h"
#include <QApplication>
#include <QEventLoop>

namespace ui {

namespace {
Application* g_current = nullptr;
}

Application::Application(std::string title) : title_(std::move(title)), previous_(g_current)
{
    InitPlatform();
    g_current = this;
    detail::SetTerminated(false);
}

Application::~Application()
{
    // Forms are destroyed newest first, the reverse of their adoption order.
    while (!forms_.empty())
        forms_.pop_back();
    g_current = previous_;
    detail::SetTerminated(false);
}

Application* Application::Current() { return g_current; }

std::string ApplicationTitle() { return g_current ? g_current->Title() : std::string(); }

void Application::Adopt(std::unique_ptr<Form> form) { forms_.push_back(std::move(form)); }

int Application::Execute(const std::function<void(Application&)>& createForms)
{
    try {
        createForms(*this);
        Run();
    } catch (const std::exception& error) {
        ShowException(error);
    }
    return 0;
}

void Application::Run()
{
    Form* main = MainForm();
    // Without a main form no loop runs and Execute returns at once.
    if (!main)
        return;
    {
        detail::OuterLevel outer;
        main->Show();
    }
    QEventLoop loop;
    detail::RunLoop(loop);
    // The program ends: every window goes, and nothing is activated on the way.
    detail::SetTerminated(true);
    for (const auto& form : forms_)
        form->HideQuietly();
}

void Application::Terminate() { detail::Terminate(); }

int RunProgram(int argc, char** argv, const std::string& title,
               const std::function<void(Application&)>& createForms)
{
    QApplication qtApp(argc, argv);
    Application app(title);
    return app.Execute(createForms);
}

} // namespace ui
