#include "practice/VektAnalitSlots.h"
#include "ui/Convert.h"
#include "ui/Error.h"
#include <cmath>
#include <limits>

namespace practice {

namespace {

// The integer part of a typed float; one that no int32 holds is refused like any
// other text that is no integer, rather than wrapped into some other number.
std::int32_t IntegerPart(const std::string& text)
{
    const double value = std::trunc(ui::StrToFloat(text));
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    if (!(value >= low && value <= high))
        throw ui::Error("'" + text + "' is not a valid integer value");
    return static_cast<std::int32_t>(value);
}

} // namespace

void StoreEntry(const AnswerSlot& slot, const std::string& text)
{
    switch (slot.kind) {
    case EntryKind::Integer: *std::get<std::int32_t*>(slot.slot) = ui::StrToInt(text); break;
    case EntryKind::Float: *std::get<float*>(slot.slot) = ui::ToSingle(ui::StrToFloat(text)); break;
    case EntryKind::TruncatedFloat: *std::get<std::int32_t*>(slot.slot) = IntegerPart(text); break;
    }
}

bool JudgedWrong(const AnswerSlot& slot)
{
    if (const auto* integer = std::get_if<std::int32_t*>(&slot.slot))
        return **integer != 0;
    return *std::get<float*>(slot.slot) != 0.0f;
}

} // namespace practice
