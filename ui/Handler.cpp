#include "ui/Handler.h"
#include "ui/Application.h"
#include "ui/MessageBox.h"
#include "ui/WindowStack.h"
#include <stdexcept>
#include <utility>

namespace ui {

namespace {

// How many calls into Qt the running handler has under way (not those of the handlers
// around it), and the exception a handler run inside one of them left behind.
int g_qtCalls = 0;
std::exception_ptr g_kept;

// A handler's own code starts with no call into Qt of its own under way.
class HandlerLevel {
public:
    HandlerLevel() : savedQtCalls_(std::exchange(g_qtCalls, 0)) { ++detail::HandlerDepth(); }
    ~HandlerLevel()
    {
        --detail::HandlerDepth();
        g_qtCalls = savedQtCalls_;
    }
    HandlerLevel(const HandlerLevel&) = delete;
    HandlerLevel& operator=(const HandlerLevel&) = delete;

private:
    int savedQtCalls_;
};

} // namespace

void Fire(const Handler& handler)
{
    if (!handler)
        return;
    if (detail::HandlerDepth() > 0 && g_qtCalls == 0) {
        // Called by the outer handler's own code: the exception goes to it directly.
        HandlerLevel level;
        handler();
        return;
    }
    if (detail::HandlerDepth() > 0) {
        // Inside Qt, run by a call of the outer handler: the exception waits until Qt has
        // returned to that call, and nothing more runs meanwhile, as if it had passed.
        if (g_kept)
            return;
        try {
            HandlerLevel level;
            handler();
        } catch (...) {
            g_kept = std::current_exception();
        }
        return;
    }
    // Qt must never see an exception: it cannot unwind through its event dispatch.
    try {
        HandlerLevel level;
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

namespace detail {

QtCallScope::QtCallScope() : saved_(g_qtCalls) { ++g_qtCalls; }
QtCallScope::~QtCallScope() { g_qtCalls = saved_; }

void RaiseKept()
{
    if (g_kept)
        std::rethrow_exception(std::exchange(g_kept, nullptr));
}

} // namespace detail

} // namespace ui
