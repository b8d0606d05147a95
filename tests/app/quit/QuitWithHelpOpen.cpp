// The whole program as a user runs it, on its own event loop: "Начать", "Помощь" in the
// settings window, then "Выход" in the settings and the start window while the help
// viewer is still open. The help tests run it with a stand-in opener and judge how it
// ends and what it prints.
#include "app/Nastroika.h"
#include "app/ProgramForms.h"
#include "app/Zastavka.h"
#include "ui/UserInput.h"
#include <QTimer>

int main(int, char** argv)
{
    QTimer::singleShot(0, [] {
        ui::UserClick(Form_zastavka->Button1);
        ui::UserClick(Form_nastroika->Button2);
        // The opener has started and runs on when the user leaves.
        QTimer::singleShot(200, [] {
            ui::UserClick(Form_nastroika->Button1);
            ui::UserClick(Form_zastavka->Button2);
        });
    });
    char* programOnly[] = {argv[0], nullptr};
    return ui::RunProgram(1, programOnly, ProgramTitle, CreateProgramForms);
}
