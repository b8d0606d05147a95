#pragma once
#include "answers/AnswerData.h"
#include "answers/GroupAnswerText.h"
#include "sharedwindows/OutputForm.h"
#include "ui/Ui.h"
#include "sharedwindows/VariantRequest.h"
#include <cstdint>
#include <string>

// The answers of a run of list numbers of one group, one student at a time, for the
// teacher: opened through the password window after the settings window wrote the run
// into it. Its outputs always cover the whole run.
class TForm_otv_group : public OutputForm {
public:
    TForm_otv_group();

    ui::Panel Panel6{*this, "Panel6"};
    ui::Panel Panel2{Panel6, "Panel2"};
    ui::Label Label5{Panel2, "Label5"};
    ui::Edit Edit1{Panel2, "Edit1"};
    ui::Panel Panel3{Panel6, "Panel3"};
    ui::Label Label1{Panel3, "Label1"};
    ui::Panel Panel4{Panel6, "Panel4"};
    ui::Label Label2{Panel4, "Label2"};
    ui::Panel Panel8{Panel6, "Panel8"};
    ui::Label Label3{Panel8, "Label3"};
    ui::Panel Panel7{Panel6, "Panel7"};
    ui::Button Button1{Panel7, "Button1"};
    ui::Button Button2{Panel7, "Button2"};
    ui::Panel Panel5{*this, "Panel5"};
    ui::RichEdit RichEdit1{Panel5, "RichEdit1"};

    answers::AnswerData AnswerData;
    // The settings window's request, and the student shown: the steps move CurrentNumber
    // and VariantNumber through the request's run.
    VariantRequest Request;
    std::int32_t CurrentNumber = 0;
    std::int32_t VariantNumber = 0;

    // Takes the request whole before a show, with the designation and the run, and starts
    // at the run's first student.
    void Receive(const VariantRequest& request);

    void FormShow();
    void Button1Click();
    void Button2Click();
    void N2Click();
    void N3Click();
    void N5Click();
    void N7Click();

private:
    void StepTo(std::int32_t listNumber);
    void SetButtons();
    void ShowAnswers();
    // Empties the report and its title, then writes every student of the run into it.
    void FillReport(answers::GroupAnswerLines kind);
};

extern TForm_otv_group* Form_otv_group;
