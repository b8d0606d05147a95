#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

// The program's data files, the task pictures and the help file, are found wherever the
// program is started: in the current folder first (a file put there wins), then beside
// the executable (the build folder), then in the data folder of the installed program.
namespace data_files {

QStringList SearchFolders();

// The file of that name in the first search folder that holds it.
std::optional<QString> Find(const QString& name);

// What a loader that names a missing file by its bare name should open: the found
// file, or the name itself, so that its error reads as it always did. UTF-8 both ways.
std::string PathOrName(const std::string& name);

// Tests stand in a folder for the executable's one; an empty folder restores it.
void SetProgramFolderForTests(const QString& folder);

} // namespace data_files
