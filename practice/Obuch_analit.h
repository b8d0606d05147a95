/*
 * Declares the analytic geometry training window as a tree of controls, each built from its parent
 * and a name string, under the PracticeForm template, which takes this class as its own first
 * argument and practice::AnalitPractice as its second. Seven tabs hang under PageControl1, each
 * with a statement RichEdit and an AnswerBox panel of edits. Tabs 4, 6 and 7 also carry a button,
 * and tab 4's answer box holds two radio buttons. Fields pairs the answer edits of one task with
 * the practice::AnalitAnswers it is given.
 */
#pragma once
#include "practice/PracticeForm.h"
#include "ui/Ui.h"
#include "practice/VektAnalitLayout.h"

// The analytic geometry training window: the statement of each selected task with the
// fields of its intermediate results and final answer, and the check of the active tab.
class TForm_ob_an : public practice::PracticeForm<TForm_ob_an, practice::AnalitPractice> {
public:
    TForm_ob_an();

    // Each control takes a reference to its parent, and members are constructed in declaration
    // order, so a parent must be declared above all its children; moving Panel2 below Edit68 would
    // hand Edit68 a parent that is not yet constructed.
    ui::Panel Panel2{*this, "Panel2"};
    ui::Label Label150{Panel2, "Label150"};
    ui::Edit Edit68{Panel2, "Edit68"};
    ui::Panel Panel3{*this, "Panel3"};
    ui::Label Label153{Panel3, "Label153"};
    ui::Label Label155{Panel3, "Label155"};
    // PageControl1 must precede its seven TabSheets, and each TabSheet its RichEdit and AnswerBox,
    // for the same declaration-order reason; a new tab needs its sheet, statement RichEdit and
    // answer panel added in that order.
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
    // Tab 1's answer edits are Edit67 and Edit69 to Edit75; the numbers of a tab's edits are not
    // contiguous, so a tab's fields cannot be found by a numeric range.
    ui::Edit Edit67{AnswerBox1, "Edit67"};
    ui::Edit Edit69{AnswerBox1, "Edit69"};
    ui::Edit Edit70{AnswerBox1, "Edit70"};
    ui::Edit Edit71{AnswerBox1, "Edit71"};
    ui::Edit Edit72{AnswerBox1, "Edit72"};
    ui::Edit Edit73{AnswerBox1, "Edit73"};
    ui::Edit Edit74{AnswerBox1, "Edit74"};
    ui::Edit Edit75{AnswerBox1, "Edit75"};
    ui::RichEdit RichEdit2{TabSheet2, "RichEdit2"};
    ui::Panel AnswerBox2{TabSheet2, "AnswerBox2"};
    // Tab 2 holds the most edits, Edit1 to Edit12 followed by Edit76 to Edit87, twenty-four in
    // all.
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
    ui::Edit Edit76{AnswerBox2, "Edit76"};
    ui::Edit Edit77{AnswerBox2, "Edit77"};
    ui::Edit Edit78{AnswerBox2, "Edit78"};
    ui::Edit Edit79{AnswerBox2, "Edit79"};
    ui::Edit Edit80{AnswerBox2, "Edit80"};
    ui::Edit Edit81{AnswerBox2, "Edit81"};
    ui::Edit Edit82{AnswerBox2, "Edit82"};
    ui::Edit Edit83{AnswerBox2, "Edit83"};
    ui::Edit Edit84{AnswerBox2, "Edit84"};
    ui::Edit Edit85{AnswerBox2, "Edit85"};
    ui::Edit Edit86{AnswerBox2, "Edit86"};
    ui::Edit Edit87{AnswerBox2, "Edit87"};
    ui::RichEdit RichEdit3{TabSheet3, "RichEdit3"};
    ui::Panel AnswerBox3{TabSheet3, "AnswerBox3"};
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
    ui::RichEdit RichEdit4{TabSheet4, "RichEdit4"};
    // Button3, Button4 and Button5 belong to tabs 4, 6 and 7, placed on the tab sheet itself
    // rather than inside its answer box.
    ui::Button Button3{TabSheet4, "Button3"};
    ui::Panel AnswerBox4{TabSheet4, "AnswerBox4"};
    ui::Edit Edit23{AnswerBox4, "Edit23"};
    ui::Edit Edit24{AnswerBox4, "Edit24"};
    ui::Edit Edit25{AnswerBox4, "Edit25"};
    ui::Edit Edit26{AnswerBox4, "Edit26"};
    ui::Edit Edit27{AnswerBox4, "Edit27"};
    ui::Edit Edit28{AnswerBox4, "Edit28"};
    ui::Edit Edit29{AnswerBox4, "Edit29"};
    ui::Edit Edit30{AnswerBox4, "Edit30"};
    ui::Edit Edit31{AnswerBox4, "Edit31"};
    ui::Edit Edit32{AnswerBox4, "Edit32"};
    ui::Edit Edit33{AnswerBox4, "Edit33"};
    ui::Edit Edit34{AnswerBox4, "Edit34"};
    ui::Edit Edit35{AnswerBox4, "Edit35"};
    ui::Edit Edit97{AnswerBox4, "Edit97"};
    ui::Edit Edit98{AnswerBox4, "Edit98"};
    ui::Edit Edit99{AnswerBox4, "Edit99"};
    // The window's only radio buttons, both in tab 4's answer box after its sixteen edits.
    ui::RadioButton RadioButton1{AnswerBox4, "RadioButton1"};
    ui::RadioButton RadioButton2{AnswerBox4, "RadioButton2"};
    ui::RichEdit RichEdit5{TabSheet5, "RichEdit5"};
    ui::Panel AnswerBox5{TabSheet5, "AnswerBox5"};
    ui::Edit Edit36{AnswerBox5, "Edit36"};
    ui::Edit Edit37{AnswerBox5, "Edit37"};
    ui::Edit Edit38{AnswerBox5, "Edit38"};
    ui::Edit Edit39{AnswerBox5, "Edit39"};
    ui::Edit Edit40{AnswerBox5, "Edit40"};
    ui::Edit Edit41{AnswerBox5, "Edit41"};
    ui::Edit Edit42{AnswerBox5, "Edit42"};
    ui::Edit Edit43{AnswerBox5, "Edit43"};
    ui::Edit Edit44{AnswerBox5, "Edit44"};
    ui::Edit Edit45{AnswerBox5, "Edit45"};
    ui::RichEdit RichEdit6{TabSheet6, "RichEdit6"};
    ui::Button Button4{TabSheet6, "Button4"};
    ui::Panel AnswerBox6{TabSheet6, "AnswerBox6"};
    ui::Edit Edit46{AnswerBox6, "Edit46"};
    ui::Edit Edit47{AnswerBox6, "Edit47"};
    ui::Edit Edit48{AnswerBox6, "Edit48"};
    ui::Edit Edit49{AnswerBox6, "Edit49"};
    ui::Edit Edit50{AnswerBox6, "Edit50"};
    ui::Edit Edit51{AnswerBox6, "Edit51"};
    ui::Edit Edit52{AnswerBox6, "Edit52"};
    ui::Edit Edit53{AnswerBox6, "Edit53"};
    ui::Edit Edit54{AnswerBox6, "Edit54"};
    ui::Edit Edit55{AnswerBox6, "Edit55"};
    ui::Edit Edit56{AnswerBox6, "Edit56"};
    ui::Edit Edit57{AnswerBox6, "Edit57"};
    ui::Edit Edit91{AnswerBox6, "Edit91"};
    ui::Edit Edit92{AnswerBox6, "Edit92"};
    ui::Edit Edit93{AnswerBox6, "Edit93"};
    ui::Edit Edit94{AnswerBox6, "Edit94"};
    ui::Edit Edit95{AnswerBox6, "Edit95"};
    ui::Edit Edit96{AnswerBox6, "Edit96"};
    ui::RichEdit RichEdit7{TabSheet7, "RichEdit7"};
    ui::Button Button5{TabSheet7, "Button5"};
    ui::Panel AnswerBox7{TabSheet7, "AnswerBox7"};
    ui::Edit Edit58{AnswerBox7, "Edit58"};
    ui::Edit Edit59{AnswerBox7, "Edit59"};
    ui::Edit Edit60{AnswerBox7, "Edit60"};
    ui::Edit Edit61{AnswerBox7, "Edit61"};
    ui::Edit Edit62{AnswerBox7, "Edit62"};
    ui::Edit Edit63{AnswerBox7, "Edit63"};
    ui::Edit Edit64{AnswerBox7, "Edit64"};
    ui::Edit Edit65{AnswerBox7, "Edit65"};
    ui::Edit Edit66{AnswerBox7, "Edit66"};
    ui::Edit Edit88{AnswerBox7, "Edit88"};
    ui::Edit Edit89{AnswerBox7, "Edit89"};
    ui::Edit Edit90{AnswerBox7, "Edit90"};
    ui::Panel ResultBox{*this, "ResultBox"};
    ui::Label Label156{ResultBox, "Label156"};
    ui::Panel ButtonBox{*this, "ButtonBox"};
    // Button1 and Button2 are the window's only buttons outside the tabs.
    ui::Button Button1{ButtonBox, "Button1"};
    ui::Button Button2{ButtonBox, "Button2"};

    // A compile-time constant, readable as TForm_ob_an::kKind without an instance; it marks this
    // window as the training kind.
    static constexpr practice::WindowKind kKind = practice::WindowKind::Training;
    // Every field of a tab in the order the check reads them; none for a task outside 1 to 7.
    practice::AnswerFields Fields(int task, practice::AnalitAnswers& answers);

private:
    // Declared last, so it is constructed after every control above and destroyed before them.
    practice::FieldCaptions captions_{"Form_ob_anCaption", {}};
};

// Declared here; using it needs exactly one definition in a source file.
extern TForm_ob_an* Form_ob_an;
