#pragma once
#include <string>

namespace ui {

// The steps of replacing a file once its temporary file is open: its bytes written, sent
// to the disk, and put in place.
enum class SaveStep { Write, Flush, Rename };

// For tests: while one lives, every file the program saves fails at `step` as a full
// disk or a failing device would, with `reason` as the system's error text. A write or
// a flush to the disk has run for real before it is made to fail; a failing rename
// takes the place of the real one.
class SaveFault {
public:
    SaveFault(SaveStep step, std::string reason);
    ~SaveFault();
    SaveFault(const SaveFault&) = delete;
    SaveFault& operator=(const SaveFault&) = delete;
};

namespace detail {
// The reason of the fault put on `step`, or nullptr when it goes as the system lets it.
const std::string* InjectedSaveFault(SaveStep step);
} // namespace detail

} // namespace ui
