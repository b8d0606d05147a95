#include "ui/Handler.h"
#include "ui/Application.h"
#include "ui/MessageBox.h"
#include "ui/WindowStack.h"

namespace ui {

namespace {

struct DepthGuard {
    DepthGuard() { ++detail::HandlerDepth(); }
    ~DepthGuard() { --detail::HandlerDepth(); }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

} // namespace

void Fire(const Handler& handler)
{
    if (!handler)
        return;
    if (detail::HandlerDepth() > 0) {
        DepthGuard depth;
        handler();
        return;
    }
    // Qt must never see an exception: it cannot unwind through its event dispatch.
    try {
        DepthGuard depth;
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("Unknown exception"));
    }
}

void ShowException(const std::exception& error)
{
    MessageBox(error.what(), ApplicationTitle(), MessageIcon::Error);
}

} // namespace ui
