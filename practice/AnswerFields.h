#pragma once
#include "engine/TypedDecimal.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace ui {
class Edit;
class Label;
} // namespace ui

// How every training and test window carries a typed entry into its Answers block,
// reads the checkers' verdicts back, colours its fields and shows the verdict.
namespace practice {

enum class EntryKind {
    Integer,        // StrToInt
    Float,          // StrToFloat, stored in single precision
    TruncatedFloat, // a decimal as StrToFloat reads it, keeping the integer part of the decimal typed
};

// One answer field: its control, how its text converts, and the slot of Answers it fills,
// which the checkers overwrite with the verdict (0 right, anything else wrong).
struct AnswerField {
    ui::Edit* edit = nullptr;
    EntryKind kind = EntryKind::Integer;
    std::variant<std::int32_t*, float*> slot;
};

using AnswerFields = std::vector<AnswerField>;

// Appends one field per slot, in order: integer fields for integer slots, decimal ones
// for float slots.
template <class T, std::size_t N>
void AddFields(AnswerFields& fields, const std::array<ui::Edit*, N>& edits, std::array<T, N>& values)
{
    constexpr EntryKind kind = std::is_floating_point_v<T> ? EntryKind::Float : EntryKind::Integer;
    for (std::size_t i = 0; i < N; ++i)
        fields.push_back({edits[i], kind, &values[i]});
}

// Converts text as the field's kind asks and stores it; a text that does not convert
// raises ui::Error with the platform's message and leaves the slot as it was.
void StoreEntry(const AnswerField& field, const std::string& text);

// Converts every field's text into its slot in order; the first text that does not
// convert raises ui::Error and ends the reading there. Gives the decimal typed into each
// Float field, which the checkers judge as typed: a float keeps only about seven digits.
verdict::TypedFloats ReadEntries(const AnswerFields& fields);

// After the checkers ran: a slot other than 0 (or 0.0) holds a wrong entry.
bool JudgedWrong(const AnswerField& field);

// A field with the colour its verdict gives it.
struct Mark {
    ui::Edit* edit = nullptr;
    bool wrong = false;
    bool operator==(const Mark&) const = default;
};

using Marks = std::vector<Mark>;

// The fields' verdicts in their order.
Marks MarksOf(const AnswerFields& fields);

bool AllRight(const Marks& marks);

// Colours each field maroon when wrong and in the window colour when right, and shows
// "Правильно" in green or "Неправильно" in maroon; true when every mark is right.
bool ShowMarks(const Marks& marks, ui::Label& verdict);

// Empties the fields and gives them the window colour again.
void ClearAnswerFields(const std::vector<ui::Edit*>& fields);

} // namespace practice
