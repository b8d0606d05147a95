#pragma once
#include "ui/Application.h"

// The program's title: the caption of the application object's exception box.
inline constexpr const char* ProgramTitle = "Линейная алгебра";

// Creates every window of the program, the start window first (the main form).
void CreateProgramForms(ui::Application& app);
