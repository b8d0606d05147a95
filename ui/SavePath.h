#pragma once
#include "ui/Descriptor.h"
#include <string>

namespace ui {

// What stands in the way of saving a file under a name, seen before anything is written.
struct SaveObstacle {
    enum class Kind {
        None,
        AnothersLink,  // a symbolic link of neither this account nor root, at the name or on the way
        AnothersEntry, // another account's entry at the name, in a folder that lets only its owner replace it
    };
    enum class Entry { File, Folder, Fifo, Other };

    Kind kind = Kind::None;
    // The link or the entry (UTF-8) as the path reaches it: the name itself, one of its
    // folders, or a place that a link of this account's led to.
    std::string where;
    Entry entry = Entry::File; // what stands there, for AnothersEntry
};

// Follows the UTF-8 named path as the system would, folder by folder and link by link.
// Another account's link would put the file where that account chose; another account's
// file, folder or FIFO in a sticky folder (such as /tmp) cannot be replaced by this one.
SaveObstacle ObstacleToSave(const std::string& utf8FileName);

// What a file written under a name would meet there, seen without opening it: the print
// dialog asks before replacing a file and refuses what cannot be written.
struct SaveTarget {
    int refused = 0;     // an errno when nothing can be written there: EISDIR for a folder,
                         // EACCES for a file or folder this account may not write
    bool exists = false; // something stands at the name (a file, a FIFO, a device...)
};
SaveTarget InspectSaveTarget(const std::string& utf8FileName);

namespace detail {

// Where a save writes: the folder that holds the file, opened, and the file's name in it.
// Everything after is done through the folder's descriptor, so a link that someone puts
// on the way after the path was followed is never followed.
struct SaveLocation {
    ui::Descriptor folder;
    std::string name;      // native bytes; also set when a folder stands at the name
    std::string shownName; // UTF-8, for the obstacle
    int refused = 0;       // an errno: the save cannot go there
    SaveObstacle obstacle; // set with EPERM when another's link is on the way
};

// Every link on the way is followed while it is this account's or root's. A folder at the
// end is refused with EISDIR, a folder missing on the way with the system's errno.
SaveLocation LocateSave(const std::string& utf8FileName);

} // namespace detail

} // namespace ui
