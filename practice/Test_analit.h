/*
 * Declares the analytic geometry test window as a PracticeForm over the analytic topic, so
 * activation, tab changes, checking and the picture buttons come from the shared core. The members
 * are the controls the core expects by name: PageControl1 with seven TabSheets and RichEdits,
 * Button1 to Button5, and answer boxes holding only each task's final answer. Members are built in
 * declaration order, each after its parent, so the constructor's layout finds them all ready.
 */
#pragma once
#include "practice/PracticeForm.h"
#include "ui/Ui.h"
#include "practice/VektAnalitLayout.h"

// The analytic geometry test window: the training window with the final answers only.
class TForm_test_an : public practice::PracticeForm<TForm_test_an, practice::AnalitPractice> {
public:
    TForm_test_an();

    // Edit68 is where the topic writes the request's designation.
    ui::Panel Panel2{*this, "Panel2"};
    ui::Label Label150{Panel2, "Label150"};
    ui::Edit Edit68{Panel2, "Edit68"};
    ui::Panel Panel3{*this, "Panel3"};
    ui::Label Label153{Panel3, "Label153"};
    ui::Label Label155{Panel3, "Label155"};
    // Seven sheets, matching the topic's kTasks of 7, so the core lists TabSheet1 to TabSheet7 and
    // no more.
    ui::PageControl PageControl1{*this, "PageControl1"};
    ui::TabSheet TabSheet1{PageControl1, "TabSheet1"};
    ui::TabSheet TabSheet2{PageControl1, "TabSheet2"};
    ui::TabSheet TabSheet3{PageControl1, "TabSheet3"};
    ui::TabSheet TabSheet4{PageControl1, "TabSheet4"};
    ui::TabSheet TabSheet5{PageControl1, "TabSheet5"};
    ui::TabSheet TabSheet6{PageControl1, "TabSheet6"};
    ui::TabSheet TabSheet7{PageControl1, "TabSheet7"};
    ui::RichEdit RichEdit1{TabSheet1, "RichEdit1"};
    ui::Panel AnswerBox1{TabSheet1, "AnswerBox1"};
    ui::Edit Edit67{AnswerBox1, "Edit67"};
    ui::RichEdit RichEdit2{TabSheet2, "RichEdit2"};
    ui::Panel AnswerBox2{TabSheet2, "AnswerBox2"};
    ui::Edit Edit1{AnswerBox2, "Edit1"};
    ui::Edit Edit2{AnswerBox2, "Edit2"};
    ui::Edit Edit3{AnswerBox2, "Edit3"};
    ui::Edit Edit4{AnswerBox2, "Edit4"};
    ui::Edit Edit5{AnswerBox2, "Edit5"};
    ui::Edit Edit6{AnswerBox2, "Edit6"};
    ui::Edit Edit7{AnswerBox2, "Edit7"};
    ui::Edit Edit8{AnswerBox2, "Edit8"};
    ui::Edit Edit9{AnswerBox2, "Edit9"};
    ui::Edit Edit10{AnswerBox2, "Edit10"};
    ui::Edit Edit11{AnswerBox2, "Edit11"};
    ui::Edit Edit12{AnswerBox2, "Edit12"};
    ui::RichEdit RichEdit3{TabSheet3, "RichEdit3"};
    ui::Panel AnswerBox3{TabSheet3, "AnswerBox3"};
    ui::Edit Edit20{AnswerBox3, "Edit20"};
    ui::Edit Edit21{AnswerBox3, "Edit21"};
    ui::Edit Edit22{AnswerBox3, "Edit22"};
    ui::RichEdit RichEdit4{TabSheet4, "RichEdit4"};
    // Button3 on tab 4, Button4 on tab 6 and Button5 on tab 7 open the topic's kPictures[3] to
    // kPictures[5].
    ui::Button Button3{TabSheet4, "Button3"};
    ui::Panel AnswerBox4{TabSheet4, "AnswerBox4"};
    ui::Edit Edit32{AnswerBox4, "Edit32"};
    ui::Edit Edit33{AnswerBox4, "Edit33"};
    ui::Edit Edit34{AnswerBox4, "Edit34"};
    ui::Edit Edit35{AnswerBox4, "Edit35"};
    // Fields for task 4 lists only Edit32 to Edit35, so these radio buttons are not read as
    // answers there.
    ui::RadioButton RadioButton1{AnswerBox4, "RadioButton1"};
    ui::RadioButton RadioButton2{AnswerBox4, "RadioButton2"};
    ui::RichEdit RichEdit5{TabSheet5, "RichEdit5"};
    ui::Panel AnswerBox5{TabSheet5, "AnswerBox5"};
    ui::Edit Edit43{AnswerBox5, "Edit43"};
    ui::Edit Edit44{AnswerBox5, "Edit44"};
    ui::Edit Edit45{AnswerBox5, "Edit45"};
    ui::RichEdit RichEdit6{TabSheet6, "RichEdit6"};
    ui::Button Button4{TabSheet6, "Button4"};
    ui::Panel AnswerBox6{TabSheet6, "AnswerBox6"};
    ui::Edit Edit57{AnswerBox6, "Edit57"};
    ui::RichEdit RichEdit7{TabSheet7, "RichEdit7"};
    ui::Button Button5{TabSheet7, "Button5"};
    ui::Panel AnswerBox7{TabSheet7, "AnswerBox7"};
    ui::Edit Edit66{AnswerBox7, "Edit66"};
    ui::Panel ResultBox{*this, "ResultBox"};
    // The verdict label; it is also given to the frame layout in the constructor.
    ui::Label Label68{ResultBox, "Label68"};
    ui::Panel ButtonBox{*this, "ButtonBox"};
    ui::Button Button1{ButtonBox, "Button1"};
    ui::Button Button2{ButtonBox, "Button2"};

    // AnalitPractice's Statement and Check leave their window kind unnamed, so for this topic the
    // kind does not change what is written or judged.
    static constexpr practice::WindowKind kKind = practice::WindowKind::Test;
    // The final answers of a tab; none for a task outside 1 to 7.
    practice::AnswerFields Fields(int task, practice::AnalitAnswers& answers);

private:
    // Holds the captions the constructor adds through c.
    practice::FieldCaptions captions_{"Form_test_anCaption", {}};
};

extern TForm_test_an* Form_test_an;
