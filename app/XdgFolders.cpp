/*
 * Removes relative paths from the XDG base-directory variables. A single-folder variable holding
 * one is unset. The two list variables are rewritten to keep only their absolute entries, in their
 * order, or unset when none remain.
 */
#include "app/XdgFolders.h"
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

void DropRelativeFolder(const char* name)
{
    const char* value = std::getenv(name);
    if (value && !IsAbsolute(value))
        unsetenv(name);
}

void KeepAbsoluteEntries(const char* name)
{
    const char* value = std::getenv(name);
    if (!value)
        return;
    std::istringstream entries(value);
    std::string kept;
    // An empty entry counts as relative, so "rel:/etc/xdg::x" keeps only "/etc/xdg".
    for (std::string entry; std::getline(entries, entry, ':');)
        if (IsAbsolute(entry))
            kept += (kept.empty() ? "" : ":") + entry;
    if (kept.empty())
        unsetenv(name);
    else if (kept != value)
        setenv(name, kept.c_str(), 1);
}

} // namespace

void IgnoreRelativeXdgFolders()
{
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        DropRelativeFolder(folder);
    for (const char* list : {"XDG_CONFIG_DIRS", "XDG_DATA_DIRS"})
        KeepAbsoluteEntries(list);
}
