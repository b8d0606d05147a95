/*
 * Walks the nine flags in order and puts "-" before every selected number but the first, so flags
 * 1, 5 and 9 give "1-5-9".
 */
#include "engine/AllTasksCaption.h"

std::string AllTasksCaption(const std::array<bool, 9>& selected)
{
    std::string caption;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        if (!selected[i])
            continue;
        if (!caption.empty())
            caption += "-";
        caption += std::to_string(i + 1);
    }
    return caption;
}
