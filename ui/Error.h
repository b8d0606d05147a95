#pragma once
#include <stdexcept>
#include <string>

namespace ui {

// What the platform raises (a conversion that fails, a file that cannot be written
// or loaded): the application object shows its message and the program goes on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

} // namespace ui
