#pragma once
#include "answers/AnswerData.h"
#include "answers/AnswerFormat.h"
#include "ui/TextLines.h"

// The lines of one task of each topic, read from its fields of AnswerData.
namespace answers {

void AppendLinTaskLines(int task, const AnswerData& answers, ui::TextLines& lines);
void AppendVektTaskLines(int task, QuotientForm form, const AnswerData& answers, ui::TextLines& lines);
void AppendAnalitTaskLines(int task, const AnswerData& answers, ui::TextLines& lines);

} // namespace answers
