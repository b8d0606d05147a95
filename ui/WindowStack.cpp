/*
 * Holds the layer's file-scope window state: the record of stacked windows, the nested event loops
 * now running, and the modal and handler depth counters. PutOnTop and Remove maintain the record
 * and call Activated when the top window changes. After Terminate, each running loop is exited,
 * RunLoop returns at once, and Remove stops activating windows.
 */
#include "ui/WindowStack.h"
#include <QEventLoop>
#include <algorithm>
#include <vector>

namespace ui::detail {

namespace {

std::vector<Stacked*> g_record; // bottom to top
std::vector<QEventLoop*> g_loops;
int g_modalDepth = 0;
int g_handlerDepth = 0;
bool g_terminated = false;

} // namespace

void PutOnTop(Stacked* window)
{
    // A window already on top is not activated again.
    if (!g_record.empty() && g_record.back() == window)
        return;
    // Erasing first keeps each window in the record only once.
    std::erase(g_record, window);
    g_record.push_back(window);
    window->Activated();
}

void Remove(Stacked* window)
{
    const bool wasTop = !g_record.empty() && g_record.back() == window;
    std::erase(g_record, window);
    // The window underneath is activated only when the removed window was the one on top.
    if (wasTop && !g_record.empty() && !g_terminated)
        g_record.back()->Activated();
}

Stacked* Top() { return g_record.empty() ? nullptr : g_record.back(); }

// Depths are saved and restored in the reverse order of construction, so nested scopes unwind
// correctly.
OuterLevel::OuterLevel() : savedHandlerDepth_(g_handlerDepth) { g_handlerDepth = 0; }
OuterLevel::~OuterLevel() { g_handlerDepth = savedHandlerDepth_; }

ModalScope::ModalScope() { ++g_modalDepth; }
ModalScope::~ModalScope() { --g_modalDepth; }

int ModalDepth() { return g_modalDepth; }

void RunLoop(QEventLoop& loop)
{
    if (g_terminated)
        return;
    g_loops.push_back(&loop);
    loop.exec();
    // Taken out once exec returns, so Terminate exits only loops that are still running.
    std::erase(g_loops, &loop);
}

bool Terminated() { return g_terminated; }
void SetTerminated(bool terminated) { g_terminated = terminated; }

void Terminate()
{
    g_terminated = true;
    for (QEventLoop* loop : g_loops)
        loop->exit();
}

int& HandlerDepth() { return g_handlerDepth; }

} // namespace ui::detail
