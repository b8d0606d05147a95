#pragma once
// Whether this process has loaded a library whose path holds the given part, as its
// memory map tells: Qt loads its platform themes as plugins, by names the session gives.
#include <fstream>
#include <string>

inline bool LibraryLoaded(const std::string& pathPart)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(pathPart) != std::string::npos)
            return true;
    return false;
}
