#pragma once
#include "engine/TaskData.h"
#include "ui/Ui.h"
#include "engine/VariantNumber.h"
#include "sharedwindows/VariantRequest.h"
#include <array>
#include <cstdint>
#include <string>

// The settings window: Topic, Mode, the task choice and the student data. It is also
// the program's shared state, read directly by the windows it opens.
class TForm_nastroika : public ui::Form {
public:
    TForm_nastroika();

    ui::Panel Panel1{*this, "Panel1"};
    ui::Panel Panel2{Panel1, "Panel2"};
    ui::RadioGroup RadioGroup1{Panel2, "RadioGroup1"};
    ui::Panel Panel3{Panel1, "Panel3"};
    ui::RadioGroup RadioGroup2{Panel3, "RadioGroup2"};
    ui::Panel Panel4{Panel1, "Panel4"};
    ui::GroupBox GroupBox1{Panel4, "GroupBox1"};
    ui::Panel Panel5{GroupBox1, "Panel5"};
    ui::CheckBox CheckBox1{Panel5, "CheckBox1"};
    ui::Panel Panel6{GroupBox1, "Panel6"};
    ui::CheckBox CheckBox2{Panel6, "CheckBox2"};
    ui::Panel Panel7{GroupBox1, "Panel7"};
    ui::CheckBox CheckBox3{Panel7, "CheckBox3"};
    ui::Panel Panel8{GroupBox1, "Panel8"};
    ui::CheckBox CheckBox4{Panel8, "CheckBox4"};
    ui::Panel Panel9{GroupBox1, "Panel9"};
    ui::CheckBox CheckBox5{Panel9, "CheckBox5"};
    ui::Panel Panel10{GroupBox1, "Panel10"};
    ui::CheckBox CheckBox6{Panel10, "CheckBox6"};
    ui::Panel Panel11{GroupBox1, "Panel11"};
    ui::CheckBox CheckBox7{Panel11, "CheckBox7"};
    ui::Panel Panel12{GroupBox1, "Panel12"};
    ui::CheckBox CheckBox8{Panel12, "CheckBox8"};
    ui::Panel Panel13{GroupBox1, "Panel13"};
    ui::CheckBox CheckBox9{Panel13, "CheckBox9"};
    ui::Panel Panel14{GroupBox1, "Panel14"};
    ui::CheckBox CheckBox10{Panel14, "CheckBox10"};
    ui::Panel Panel15{Panel1, "Panel15"};
    ui::GroupBox GroupBox3{Panel15, "GroupBox3"};
    ui::Label Label1{GroupBox3, "Label1"};
    ui::Edit Edit1{GroupBox3, "Edit1"};
    ui::Label Label2{GroupBox3, "Label2"};
    ui::Edit Edit2{GroupBox3, "Edit2"};
    ui::Label Label3{GroupBox3, "Label3"};
    ui::Edit Edit3{GroupBox3, "Edit3"};
    ui::Label Label4{GroupBox3, "Label4"};
    ui::Edit Edit4{GroupBox3, "Edit4"};
    ui::Label Label5{GroupBox3, "Label5"};
    ui::Edit Edit5{GroupBox3, "Edit5"};
    ui::Label Label6{GroupBox3, "Label6"};
    ui::Edit Edit6{GroupBox3, "Edit6"};
    ui::Panel Panel16{Panel1, "Panel16"};
    ui::Button Button4{Panel16, "Button4"};
    ui::Button Button2{Panel16, "Button2"};
    ui::Button Button1{Panel16, "Button1"};
    ui::Panel Panel17{Panel1, "Panel17"};
    ui::GroupBox GroupBox2{Panel17, "GroupBox2"};
    ui::RichEdit RichEdit1{GroupBox2, "RichEdit1"};

    // Used only by the example handlers.
    std::string LineBuffer;
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    struct {
        LinTaskData lin;
        std::string SaveFileName;
        VektTaskData vekt;
        AnalitTaskData analit;
    } TaskData;

    // Written only by "Составить вариант", at every press that passes its emptiness test.
    std::int32_t StudyYear = 0;
    std::int32_t Faculty = 0;
    std::int32_t Course = 0;
    std::int32_t GroupNumber = 0;
    std::int32_t ListNumber = 0;
    std::int32_t VariantCount = 0;

    bool Initializing = false;

    int Topic() const { return RadioGroup1.ItemIndex(); }
    int Mode() const { return RadioGroup2.ItemIndex(); }
    // Task n (1 to 9): its panel shows in the Topic and its box is ticked.
    bool TaskSelected(int n) const;
    std::array<bool, 9> TaskSelection() const;
    StudentData Student() const { return {StudyYear, Faculty, Course, GroupNumber}; }

    void FormShow();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Panel5MouseMove();
    void Panel6MouseMove();
    void Panel7MouseMove();
    void Panel8MouseMove();
    void Panel9MouseMove();
    void Panel10MouseMove();
    void Panel11MouseMove();
    void Panel12MouseMove();
    void Panel13MouseMove();

private:
    // The steps of "Составить вариант": every field needed is filled; the texts become
    // the integer members, field by field; the request for the target window.
    bool InputComplete() const;
    void ConvertInput();
    VariantRequest BuildRequest() const;

    void LayOutControls();
    void SetTabOrder();
    // Panel5 ... Panel14 and CheckBox1 ... CheckBox10, by task.
    std::array<ui::Panel*, 10> taskPanels_;
    std::array<ui::CheckBox*, 10> taskBoxes_;
};

extern TForm_nastroika* Form_nastroika;
