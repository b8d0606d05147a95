#pragma once
#include "ui/Ui.h"

// The teacher password in front of the answers windows. Only a salted hash of the
// configured password is kept (TeacherPassword.h); what is typed lives only in Edit1.
class TForm_parol : public ui::Form {
public:
    TForm_parol();

    // Constructed in the tab order: the field, "ok", "Отмена".
    ui::Label Label1{*this, "Label1"};
    ui::Edit Edit1{*this, "Edit1"};
    ui::Button Button1{*this, "Button1"};
    ui::Button Button2{*this, "Button2"};

    void FormShow();
    void Button1Click();
    void Button2Click();
};

extern TForm_parol* Form_parol;
