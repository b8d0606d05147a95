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

// The processes `pid` started that have not been reaped, as each of its threads lists them:
// read from the process down, in the time a few entries take however many processes the
// machine runs, where a reading of the whole table lets a short conversion end meanwhile.
inline std::vector<pid_t> Children(pid_t pid)
{
    std::vector<pid_t> children;
    std::error_code error;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream list(task.path() / "children");
        for (pid_t child = 0; list >> child;)
            children.push_back(child);
    }
    return children;
}

// What `root` started, and what that started, down to the last; those `root` started itself
// first.
inline std::vector<pid_t> Descendants(pid_t root)
{
    if (root <= 1)
        return {};
    std::vector<pid_t> found{root};
    for (std::size_t i = 0; i < found.size(); ++i)
        for (const pid_t child : Children(found[i]))
            found.push_back(child);
    found.erase(found.begin());
    return found;
}
