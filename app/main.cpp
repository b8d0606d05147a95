#include "app/ProgramForms.h"
#include "app/XdgFolders.h"

int main(int, char** argv)
{
    IgnoreRelativeXdgFolders();
    // The program takes no options: Qt's own (-platform, -style, -stylesheet, -reverse ...)
    // are not passed on, so the command line changes nothing.
    char* programOnly[] = {argv[0], nullptr};
    return ui::RunProgram(1, programOnly, ProgramTitle, CreateProgramForms);
}
