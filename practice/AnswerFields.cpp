#include "practice/AnswerFields.h"
#include "ui/Convert.h"
#include "ui/Edit.h"
#include "ui/Error.h"
#include "ui/Label.h"
#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace practice {

namespace {

[[noreturn]] void NotAnInteger(const std::string& text)
{
    throw ui::Error("'" + text + "' is not a valid integer value");
}

// The integer part of the decimal typed, toward zero, read from its digits: a double
// would round -2,9999999999999999 to -3 and -1,99999999999999999 to -2. A text that is
// no decimal raises StrToFloat's error; one whose integer part no int32 holds is refused
// like any other text that is no integer, rather than wrapped into some other number.
std::int32_t IntegerPart(const std::string& text)
{
    const ui::DecimalText typed = ui::SplitFloat(text);
    const std::size_t first = typed.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    const std::string_view significant = std::string_view(typed.digits).substr(first);
    // How many digits stand before the decimal point; the exponent is held near 10^18,
    // far from the ends of long long.
    const long long wholeDigits = static_cast<long long>(significant.size()) + typed.exponent;
    if (wholeDigits <= 0)
        return 0;
    if (wholeDigits > std::numeric_limits<std::int32_t>::digits10 + 1)
        NotAnInteger(text);
    // At most ten digits: the typed ones before the point, then the exponent's zeros.
    const auto typedWhole = std::min(significant.size(), static_cast<std::size_t>(wholeDigits));
    std::int64_t value = 0;
    std::from_chars(significant.data(), significant.data() + typedWhole, value);
    for (auto zeros = static_cast<std::size_t>(wholeDigits) - typedWhole; zeros > 0; --zeros)
        value *= 10;
    if (typed.negative)
        value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        NotAnInteger(text);
    return static_cast<std::int32_t>(value);
}

} // namespace

void StoreEntry(const AnswerField& field, const std::string& text)
{
    switch (field.kind) {
    case EntryKind::Integer: *std::get<std::int32_t*>(field.slot) = ui::StrToInt(text); break;
    case EntryKind::Float: *std::get<float*>(field.slot) = ui::ToSingle(ui::StrToFloat(text)); break;
    case EntryKind::TruncatedFloat: *std::get<std::int32_t*>(field.slot) = IntegerPart(text); break;
    }
}

verdict::TypedFloats ReadEntries(const AnswerFields& fields)
{
    verdict::TypedFloats typed;
    for (const AnswerField& field : fields) {
        const std::string text = field.edit->Text();
        StoreEntry(field, text);
        if (field.kind == EntryKind::Float) {
            const ui::DecimalText decimal = ui::SplitFloat(text);
            typed.Add(std::get<float*>(field.slot),
                      verdict::DecimalOf(decimal.negative, decimal.digits, decimal.exponent));
        }
    }
    return typed;
}

bool JudgedWrong(const AnswerField& field)
{
    if (const auto* integer = std::get_if<std::int32_t*>(&field.slot))
        return **integer != 0;
    return *std::get<float*>(field.slot) != 0.0f;
}

Marks MarksOf(const AnswerFields& fields)
{
    Marks marks;
    for (const AnswerField& field : fields)
        marks.push_back({field.edit, JudgedWrong(field)});
    return marks;
}

bool AllRight(const Marks& marks)
{
    return std::none_of(marks.begin(), marks.end(), [](const Mark& mark) { return mark.wrong; });
}

bool ShowMarks(const Marks& marks, ui::Label& verdict)
{
    for (const Mark& mark : marks)
        mark.edit->SetColor(mark.wrong ? ui::clMaroon : ui::clWindow);
    const bool allCorrect = AllRight(marks);
    verdict.SetCaption(allCorrect ? "Правильно" : "Неправильно");
    verdict.SetFontColor(allCorrect ? ui::clGreen : ui::clMaroon);
    return allCorrect;
}

void ClearAnswerFields(const std::vector<ui::Edit*>& fields)
{
    for (ui::Edit* field : fields)
        field->SetText("");
    for (ui::Edit* field : fields)
        field->SetColor(ui::clWindow);
}

} // namespace practice
