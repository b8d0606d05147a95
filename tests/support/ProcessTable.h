#pragma once
// Processes as /proc shows them now, read without starting a command.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct ProcessEntry {
    pid_t pid;
    char state; // 'Z' for a zombie, 'T' stopped, 't' stopped by a tracer
    pid_t parent;
    pid_t group;
};

// Nothing once the process has been reaped.
inline std::optional<ProcessEntry> ReadProcessEntry(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    // Whole, up to a NUL it never holds: the command's name, in parentheses, may hold blanks,
    // parentheses and line breaks. Through the stream, which takes a read that fails as the
    // process ends ("No such process") for the end; its buffer, read directly, throws.
    std::string line;
    std::getline(stat, line, '\0');
    const std::size_t end = line.rfind(')');
    ProcessEntry process{pid, 0, 0, 0};
    if (end == std::string::npos ||
        std::sscanf(line.c_str() + end + 1, " %c %d %d", &process.state, &process.parent, &process.group) != 3)
        return std::nullopt;
    return process;
}

inline std::vector<ProcessEntry> ProcessTable()
{
    std::vector<ProcessEntry> table;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (const std::optional<ProcessEntry> process = ReadProcessEntry(static_cast<pid_t>(std::stol(name))))
            table.push_back(*process);
    }
    return table;
}
