/*
 * Declares the vector algebra training window, with every tab, answer box, answer field and button
 * as a member control. The constructor places all of them, and Fields tells the check which fields
 * of a tab to read, in what order, and into which answer slot each one goes. Controls are plain
 * members that are built in the order they are declared here.
 */
#pragma once
#include "ui/Ui.h"
#include "practice/VektAnalitLayout.h"
#include "practice/PracticeForm.h"

// The vector algebra training window: the statement of each selected task with the
// fields of its intermediate results and final answer, and the check of the active tab.
class TForm_ob_vekt : public practice::PracticeForm<TForm_ob_vekt, practice::VektPractice> {
public:
    // Lays out the frame, opens tab 5, sinks the five answer boxes, places every caption and
    // field, binds the handlers to Label34 and caps each field's length.
    TForm_ob_vekt();

    // Each control is built with its parent and a name. Members are initialized in declaration
    // order, so every parent stays declared above its children; moving a child above its parent
    // would hand it a parent that is not yet built.
    ui::Panel Panel2{*this, "Panel2"};
    ui::Label Label35{Panel2, "Label35"};
    ui::Edit Edit38{Panel2, "Edit38"};
    ui::Panel Panel3{*this, "Panel3"};
    ui::Label Label36{Panel3, "Label36"};
    ui::Label Label37{Panel3, "Label37"};
    ui::PageControl PageControl1{*this, "PageControl1"};
    ui::TabSheet TabSheet1{PageControl1, "TabSheet1"};
    ui::TabSheet TabSheet2{PageControl1, "TabSheet2"};
    ui::TabSheet TabSheet3{PageControl1, "TabSheet3"};
    ui::TabSheet TabSheet4{PageControl1, "TabSheet4"};
    ui::TabSheet TabSheet5{PageControl1, "TabSheet5"};
    ui::RichEdit RichEdit1{TabSheet1, "RichEdit1"};
    ui::Panel AnswerBox1{TabSheet1, "AnswerBox1"};
    ui::Edit Edit1{AnswerBox1, "Edit1"};
    ui::Edit Edit2{AnswerBox1, "Edit2"};
    ui::Edit Edit3{AnswerBox1, "Edit3"};
    ui::Edit Edit4{AnswerBox1, "Edit4"};
    ui::RichEdit RichEdit2{TabSheet2, "RichEdit2"};
    ui::Panel AnswerBox2{TabSheet2, "AnswerBox2"};
    ui::Edit Edit5{AnswerBox2, "Edit5"};
    ui::Edit Edit6{AnswerBox2, "Edit6"};
    ui::Edit Edit7{AnswerBox2, "Edit7"};
    ui::RichEdit RichEdit3{TabSheet3, "RichEdit3"};
    ui::Panel AnswerBox3{TabSheet3, "AnswerBox3"};
    // Edit8 to Edit10 are the read-only i, j, k headings of the determinant. The check reads only
    // the rows from Edit11 on.
    ui::Edit Edit8{AnswerBox3, "Edit8"};
    ui::Edit Edit9{AnswerBox3, "Edit9"};
    ui::Edit Edit10{AnswerBox3, "Edit10"};
    ui::Edit Edit11{AnswerBox3, "Edit11"};
    ui::Edit Edit12{AnswerBox3, "Edit12"};
    ui::Edit Edit13{AnswerBox3, "Edit13"};
    ui::Edit Edit14{AnswerBox3, "Edit14"};
    ui::Edit Edit15{AnswerBox3, "Edit15"};
    ui::Edit Edit16{AnswerBox3, "Edit16"};
    ui::Edit Edit17{AnswerBox3, "Edit17"};
    ui::Edit Edit18{AnswerBox3, "Edit18"};
    ui::Edit Edit19{AnswerBox3, "Edit19"};
    ui::Edit Edit20{AnswerBox3, "Edit20"};
    ui::Edit Edit21{AnswerBox3, "Edit21"};
    ui::Edit Edit22{AnswerBox3, "Edit22"};
    // Edit39 holds |C|. It is placed below C's row, and the check reads it after Edit17 to Edit19.
    ui::Edit Edit39{AnswerBox3, "Edit39"};
    ui::RichEdit RichEdit4{TabSheet4, "RichEdit4"};
    ui::Panel AnswerBox4{TabSheet4, "AnswerBox4"};
    ui::Edit Edit23{AnswerBox4, "Edit23"};
    ui::Edit Edit24{AnswerBox4, "Edit24"};
    ui::Edit Edit25{AnswerBox4, "Edit25"};
    ui::Edit Edit40{AnswerBox4, "Edit40"};
    ui::Edit Edit41{AnswerBox4, "Edit41"};
    // Edit42 is read as a truncated float, so a fraction or an exponent still yields its integer
    // part.
    ui::Edit Edit42{AnswerBox4, "Edit42"};
    ui::Edit Edit43{AnswerBox4, "Edit43"};
    ui::Edit Edit44{AnswerBox4, "Edit44"};
    ui::Edit Edit45{AnswerBox4, "Edit45"};
    ui::Button Button5{TabSheet4, "Button5"};
    ui::RichEdit RichEdit5{TabSheet5, "RichEdit5"};
    ui::Panel AnswerBox5{TabSheet5, "AnswerBox5"};
    ui::Edit Edit26{AnswerBox5, "Edit26"};
    ui::Edit Edit27{AnswerBox5, "Edit27"};
    ui::Edit Edit28{AnswerBox5, "Edit28"};
    ui::Edit Edit29{AnswerBox5, "Edit29"};
    ui::Edit Edit30{AnswerBox5, "Edit30"};
    ui::Edit Edit31{AnswerBox5, "Edit31"};
    ui::Edit Edit32{AnswerBox5, "Edit32"};
    ui::Edit Edit33{AnswerBox5, "Edit33"};
    ui::Edit Edit34{AnswerBox5, "Edit34"};
    ui::Edit Edit35{AnswerBox5, "Edit35"};
    ui::Edit Edit36{AnswerBox5, "Edit36"};
    ui::Edit Edit37{AnswerBox5, "Edit37"};
    ui::Button Button3{TabSheet5, "Button3"};
    ui::Panel ResultBox{*this, "ResultBox"};
    ui::Label Label34{ResultBox, "Label34"};
    ui::Panel ButtonBox{*this, "ButtonBox"};
    ui::Button Button1{ButtonBox, "Button1"};
    ui::Button Button2{ButtonBox, "Button2"};

    static constexpr practice::WindowKind kKind = practice::WindowKind::Training;
    // Every field of a tab in the order the check reads them; none for a task outside 1 to 5.
    practice::AnswerFields Fields(int task, practice::VektAnswers& answers);

private:
    // Declared after all the controls, so it is built last. The constructor body can still add
    // captions to any box, because the body runs only after every member is built.
    practice::FieldCaptions captions_{"Form_ob_vektCaption", practice::kVektCaptionSizes};
};

// Starts as nullptr.
extern TForm_ob_vekt* Form_ob_vekt;
