#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

// "Help.hlp", found where every data file of the program is found and opened with
// whatever the desktop associates with it. When it is nowhere, or nothing opens it, an
// error box says so and where the file was looked for.
namespace help_file {

void open();

std::string missingMessage(const QStringList& folders);
std::string notOpenedMessage(const QString& path);

// Tests replace the desktop call so that nothing is launched: the opener returns whether
// the desktop took the file. An empty function restores the desktop call.
void setOpenerForTests(std::function<bool(const QString& path)> opener);

} // namespace help_file
