#pragma once
#include "answers/AnswerData.h"
#include "sharedwindows/OutputForm.h"
#include "ui/Ui.h"
#include "sharedwindows/VariantRequest.h"
#include <cstdint>
#include <string>

// The answers of one student's variant, for the teacher: opened through the password
// window after the settings window wrote the student's data into it. The text is
// rebuilt at every activation from the request.
class TForm_otv_ind : public OutputForm {
public:
    TForm_otv_ind();

    ui::Panel Panel9{*this, "Panel9"};
    // Declared in the tab order: the answers come before the designation field.
    ui::Panel Panel11{Panel9, "Panel11"};
    ui::RichEdit RichEdit1{Panel11, "RichEdit1"};
    ui::Panel Panel12{Panel9, "Panel12"};
    ui::Label Label2{Panel12, "Label2"};
    ui::Panel Panel13{Panel9, "Panel13"};
    ui::Label Label1{Panel13, "Label1"};
    ui::Panel Panel10{Panel9, "Panel10"};
    ui::Label Label4{Panel10, "Label4"};
    ui::Edit Edit1{Panel10, "Edit1"};

    answers::AnswerData AnswerData;
    // Handed over whole by the settings window before each show.
    VariantRequest Request;

    // Takes the request whole before a show, with the designation.
    void Receive(const VariantRequest& request);

    void FormActivate();
    void N2Click();
    void N3Click();
    void N5Click();
    void N7Click();

private:
    void FillReport();
    void SaveReport();
};

extern TForm_otv_ind* Form_otv_ind;
