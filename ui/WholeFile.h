#pragma once
#include <string>
#include <string_view>

namespace ui {

// Who may read a saved file.
enum class FileAccess {
    Usual,     // a new file as the account's umask makes it; a replaced one keeps its mode
    OwnerOnly, // 0600, whatever stood there before
};

// The system's words for an errno, in the user's language where Qt or the system has it.
std::string SystemReason(int error);

// Replaces the UTF-8 named file with `bytes` through a temporary file beside it: the file
// then holds all of them, or, when anything fails, it is left byte for byte as it was
// and ui::Error names it with the system's reason: "Cannot create file" when the file
// cannot be opened or put in place, "Cannot write file" when its bytes cannot be written.
// Symbolic links at the name and on the way to it are followed only while they are this
// account's or root's; another's raises "Cannot create file" (ObstacleToSave tells it
// before). The file is made and put in place through its folder as first opened, and
// takes the place of the directory entry, so a link that appears there meanwhile is
// replaced, never written through.
void WriteWholeFile(const std::string& utf8FileName, std::string_view bytes,
                    FileAccess access = FileAccess::Usual);

} // namespace ui
