#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// How the vector algebra and analytic geometry practice windows carry a typed entry into
// their Answers block and read the checker's verdict back. Qt-free.
namespace practice {

enum class EntryKind {
    Integer,        // StrToInt
    Float,          // StrToFloat, stored in single precision
    TruncatedFloat, // StrToFloat, then its integer part (one vector field takes fractions)
};

// One answer field: the number of its edit (EditN) and the slot of Answers it fills.
struct AnswerSlot {
    int edit = 0;
    EntryKind kind = EntryKind::Integer;
    std::variant<std::int32_t*, float*> slot;
};

using AnswerSlots = std::vector<AnswerSlot>;

// Converts text as the slot's kind asks and stores it; a text that does not convert
// raises ui::Error with the platform's message and leaves the slot as it was.
void StoreEntry(const AnswerSlot& slot, const std::string& text);

// After the checkers ran: a slot other than 0 (or 0.0) holds a wrong entry.
bool JudgedWrong(const AnswerSlot& slot);

} // namespace practice
