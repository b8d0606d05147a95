#pragma once
// The tables of right entries name a window's answer field by the number N of its name
// EditN, as the designs do.
#include "practice/AnswerFields.h"
#include "ui/Edit.h"
#include <stdexcept>
#include <string>
#include <vector>

namespace field_numbers {

inline int EditNumber(const ui::Edit& edit) { return std::stoi(edit.Name().substr(4)); }

inline std::vector<int> Numbers(const practice::AnswerFields& fields)
{
    std::vector<int> numbers;
    for (const practice::AnswerField& field : fields)
        numbers.push_back(EditNumber(*field.edit));
    return numbers;
}

inline std::vector<int> Numbers(const practice::Marks& marks)
{
    std::vector<int> numbers;
    for (const practice::Mark& mark : marks)
        numbers.push_back(EditNumber(*mark.edit));
    return numbers;
}

// The answer field EditN of a training or test window.
template <class Window>
ui::Edit& FieldNumbered(const Window& w, int number)
{
    for (ui::Edit* edit : w.AnswerEdits())
        if (EditNumber(*edit) == number)
            return *edit;
    throw std::out_of_range("Edit" + std::to_string(number) + " is no answer field of " + w.Name());
}

} // namespace field_numbers
