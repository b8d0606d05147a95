#pragma once
#include <QString>
#include <functional>

// "Help.hlp" from the current directory, opened with whatever the desktop associates
// with it; the outcome is not looked at.
namespace help_file {

void open();

// Tests replace the desktop call so that nothing is launched; an empty function restores it.
void setOpenerForTests(std::function<void(const QString& path)> opener);

} // namespace help_file
