/*
 * Creates the program's sixteen windows through the application object, one CreateForm call each,
 * so every one of them exists before the application shows any of them.
 */
#include "app/ProgramForms.h"
#include "group/Group_zad.h"
#include "statements/Ind_zad.h"
#include "sharedwindows/Info.h"
#include "sharedwindows/Kart.h"
#include "app/Nastroika.h"
#include "practice/Obuch_analit.h"
#include "practice/Obuch_linal.h"
#include "practice/Obuch_vect.h"
#include "answers/Otv_group.h"
#include "answers/Otv_ind.h"
#include "app/Parol.h"
#include "sharedwindows/Report1.h"
#include "practice/Test_analit.h"
#include "practice/Test_linal.h"
#include "practice/Test_vect.h"
#include "app/Zastavka.h"

void CreateProgramForms(ui::Application& app)
{
    // Keep this call first: moving another CreateForm above it would make that window the start
    // window the header speaks of.
    app.CreateForm(Form_zastavka);
    app.CreateForm(Form_kart);
    app.CreateForm(Form_otv_ind);
    app.CreateForm(Form_ob_vekt);
    app.CreateForm(Form_group_zad);
    app.CreateForm(Form_ind_zad);
    app.CreateForm(Form_info);
    app.CreateForm(Form_otv_group);
    app.CreateForm(Form_parol);
    app.CreateForm(Form_report1);
    app.CreateForm(Form_ob_an);
    app.CreateForm(Form_ob_la);
    app.CreateForm(Form_nastroika);
    app.CreateForm(Form_test_vekt);
    app.CreateForm(Form_test_la);
    app.CreateForm(Form_test_an);
}
