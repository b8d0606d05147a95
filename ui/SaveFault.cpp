/*
 * Holds one injected save fault in a file-wide slot: constructing a SaveFault fills the slot,
 * destroying one empties it, and InjectedSaveFault gives the reason only for the matching step.
 */
#include "ui/SaveFault.h"
#include <optional>

namespace ui {

namespace {

struct Fault {
    SaveStep step;
    std::string reason;
};
std::optional<Fault> g_fault;

} // namespace

SaveFault::SaveFault(SaveStep step, std::string reason) { g_fault = Fault{step, std::move(reason)}; }

SaveFault::~SaveFault() { g_fault.reset(); }

namespace detail {

const std::string* InjectedSaveFault(SaveStep step)
{
    return g_fault && g_fault->step == step ? &g_fault->reason : nullptr;
}

} // namespace detail

} // namespace ui
