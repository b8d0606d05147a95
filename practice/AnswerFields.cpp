#include "practice/AnswerFields.h"
#include "ui/Convert.h"
#include "ui/Edit.h"
#include "ui/Error.h"
#include "ui/Label.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace practice {

namespace {

// The integer part of a typed decimal; one that no int32 holds is refused like any other
// text that is no integer, rather than wrapped into some other number.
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
