#pragma once
// A case of a table that cannot be made on this machine is passed over, not failed: the
// line names it and why, and the test command's list of skipped tests shows it, as the
// test itself passes on the cases that ran.
#include <iostream>
#include <string>

inline void PassOver(const std::string& caseName, const std::string& why)
{
    std::cout << "[ PASSED OVER ] " << caseName << ": " << why << std::endl;
}
