#include "ProgramForms.h"
#include "Group_zad.h"
#include "Ind_zad.h"
#include "Info.h"
#include "Kart.h"
#include "Nastroika.h"
#include "Obuch_analit.h"
#include "Obuch_linal.h"
#include "Obuch_vect.h"
#include "Otv_group.h"
#include "Otv_ind.h"
#include "Parol.h"
#include "Report1.h"
#include "Test_analit.h"
#include "Test_linal.h"
#include "Test_vect.h"
#include "Zastavka.h"

void CreateProgramForms(ui::Application& app)
{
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
