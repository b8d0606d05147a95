#pragma once
#include "group/GroupTaskTexts.h"
#include "sharedwindows/OutputForm.h"
#include "ui/Ui.h"
#include "sharedwindows/VariantRequest.h"
#include <cstdint>
#include <optional>
#include <string>

// The group assignment window: one student of a range of list numbers at a time, and the
// whole group's assignments through the report form.
class TForm_group_zad : public OutputForm {
public:
    TForm_group_zad();

    // The settings window's request, and the student shown: the steps move CurrentNumber
    // and VariantNumber through the request's run.
    VariantRequest Request;
    std::int32_t CurrentNumber = 0;
    std::int32_t VariantNumber = 0;

    // Takes the request whole before a show, with the designation and the run, and starts
    // at the run's first student.
    void Receive(const VariantRequest& request);

    // What the generators drew for the text built last.
    statements::StatementData TaskData;

    ui::Panel Panel1{*this, "Panel1"};
    ui::Label Label5{Panel1, "Label5"};
    ui::Edit Edit1{Panel1, "Edit1"};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::Panel Panel2{*this, "Panel2"};
    ui::Button Button1{Panel2, "Button1"};
    ui::Button Button2{Panel2, "Button2"};
    ui::Panel Panel3{*this, "Panel3"};
    ui::RichEdit RichEdit1{Panel3, "RichEdit1"};
    ui::StatusBar StatusBar1{*this, "StatusBar1"};

    void FormShow();
    void Button1Click();
    void Button2Click();
    void N2Click();
    void N3Click();
    void N5Click();
    void N7Click();

    // Puts the assignments of every student of the range into the report form.
    void FillGroupReport(group::GroupTextForm form);

private:
    // The request's Topic and ticked tasks with the window's student; none for a
    // Topic the window does not know.
    std::optional<group::GroupRun> CurrentRun() const;
    void ShowCurrentStudent();
    // The designation, seed and text of the student with this list number.
    void ShowStudent(std::int32_t listNumber);
};

extern TForm_group_zad* Form_group_zad;
