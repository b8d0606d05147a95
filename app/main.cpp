#include "app/ProgramForms.h"

int main(int, char** argv)
{
    // The program takes no options: Qt's own (-platform, -style, -stylesheet, -reverse ...)
    // are not passed on, so the command line changes nothing.
    char* programOnly[] = {argv[0], nullptr};
    return ui::RunProgram(1, programOnly, ProgramTitle, CreateProgramForms);
}
