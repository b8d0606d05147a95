#include "app/Parol.h"
#include "app/Nastroika.h"
#include "answers/Otv_group.h"
#include "answers/Otv_ind.h"
#include "app/TeacherPassword.h"

TForm_parol* Form_parol = nullptr;

TForm_parol::TForm_parol() : ui::Form("Form_parol")
{
    SetCaption("Пароль");
    SetBorderStyle(ui::BorderStyle::SingleMinimize);
    SetSize(244, 176);
    Label1.SetCaption("Введите пароль:");
    Label1.SetFont({"MS Sans Serif", 19, true, false, ui::clMaroon});
    Label1.SetAutoSize(false);
    Label1.SetCentered(true);
    Label1.SetBounds(4, 8, 230, 26);
    Edit1.SetFont({"MS Sans Serif", 13, false, false, ui::clWindowText});
    Edit1.SetBounds(40, 44, 161, 24);
    Edit1.SetPasswordChar('\7');
    Button1.SetCaption("ok");
    Button1.SetBounds(24, 96, 89, 29);
    Button2.SetCaption("Отмена");
    Button2.SetBounds(126, 96, 89, 29);
    OnShow = [this] { FormShow(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
}

// A typed password must not wait in the field for the next person at the machine.
void TForm_parol::FormShow()
{
    Edit1.SetText("");
    Edit1.SetFocus();
}

void TForm_parol::Button1Click()
{
    // Without a password that can be checked nothing opens, and the teacher is told why.
    const teacher_password::Status status = teacher_password::status();
    if (status != teacher_password::Status::Ready) {
        const QString message = status == teacher_password::Status::Unset ? teacher_password::howToSetMessage()
                                                                          : teacher_password::malformedMessage();
        ui::MessageBox(message.toStdString(), "Ошибка", ui::MessageIcon::Error);
        Close();
        return;
    }
    if (!teacher_password::matches(QString::fromStdString(Edit1.Text()))) {
        Close();
        return;
    }
    // The window stays open under the answers, so "ok" again reopens them.
    if (Form_nastroika->Mode() == 3)
        Form_otv_ind->ShowModal();
    if (Form_nastroika->Mode() == 4)
        Form_otv_group->ShowModal();
}

void TForm_parol::Button2Click() { Close(); }
