/*
 * Declares the linear algebra training window: a top group, nine tabs under PageControl1 produced
 * by LIN_TAB, each tab's answer controls grouped in panels, a strip holding Label86 and a strip of
 * two buttons. Every control takes its parent by reference, and members are built in declaration
 * order, so each parent is declared above its children. The public helpers and handlers serve the
 * cpp's Fields, MarksOf and entry aids, and the private maps name the edits of each minor and
 * matrix. The task 7 checkboxes and the visibility of Panel41 to Panel44 are state shared between
 * the handlers and the check.
 */
#pragma once
#include "practice/LinFormParts.h"
#include "practice/LinFields.h"
#include "practice/LinFormFrame.h"
#include "practice/PracticeForm.h"
#include "ui/Ui.h"

// The linear algebra training window: one tab per ticked task with its statement and the
// fields of the steps of its solution; "Проверка" judges the active tab.
class TForm_ob_la : public practice::PracticeForm<TForm_ob_la, practice::LinPractice> {
public:
    // The member initialisers build every control before the body runs; the body then lays them
    // out and wires the handlers.
    TForm_ob_la();

    // Panel48 groups Panel49 (Label79, Edit177) and Panel50 (Label84, Label85); Fields binds none
    // of them.
    ui::Panel Panel48{*this, "Panel48"};
    ui::Panel Panel49{Panel48, "Panel49"};
    ui::Label Label79{Panel49, "Label79"};
    ui::Edit Edit177{Panel49, "Edit177"};
    ui::Panel Panel50{Panel48, "Panel50"};
    ui::Label Label84{Panel50, "Label84"};
    ui::Label Label85{Panel50, "Label85"};

    ui::PageControl PageControl1{*this, "PageControl1"};
// LIN_TAB(k) declares, for tab k, TabSheetk, StatementPanelk holding RichEditk, and AnswerPanelk,
// each named by the string of its own identifier; LIN_TAB(3), for instance, makes TabSheet3,
// StatementPanel3, RichEdit3 and AnswerPanel3.
#define LIN_TAB(k)                                                                                                     \
    ui::TabSheet TabSheet##k{PageControl1, "TabSheet" #k};                                                             \
    ui::Panel StatementPanel##k{TabSheet##k, "StatementPanel" #k};                                                     \
    ui::RichEdit RichEdit##k{StatementPanel##k, "RichEdit" #k};                                                        \
    ui::Panel AnswerPanel##k{TabSheet##k, "AnswerPanel" #k};
    // All nine tabs must be expanded before the answer panels below, which take AnswerPanel1 to
    // AnswerPanel9 as parents; the #undef keeps the macro out of files that include this one.
    LIN_TAB(1) LIN_TAB(2) LIN_TAB(3) LIN_TAB(4) LIN_TAB(5) LIN_TAB(6) LIN_TAB(7) LIN_TAB(8) LIN_TAB(9)
#undef LIN_TAB
    // Answer fields, grouped as the tabs show them.
    ui::Panel Panel19{AnswerPanel1, "Panel19"};
    ui::Edit Edit1{Panel19, "Edit1"};
    ui::Edit Edit2{Panel19, "Edit2"};
    ui::Panel Panel20{AnswerPanel1, "Panel20"};
    // Edit3 to Edit11 hold AB in numeric order; Edit56 to Edit64, in the same panel, hold BA,
    // which MatrixEdits reads down the columns.
    ui::Edit Edit3{Panel20, "Edit3"};
    ui::Edit Edit4{Panel20, "Edit4"};
    ui::Edit Edit5{Panel20, "Edit5"};
    ui::Edit Edit6{Panel20, "Edit6"};
    ui::Edit Edit7{Panel20, "Edit7"};
    ui::Edit Edit8{Panel20, "Edit8"};
    ui::Edit Edit9{Panel20, "Edit9"};
    ui::Edit Edit10{Panel20, "Edit10"};
    ui::Edit Edit11{Panel20, "Edit11"};
    ui::Edit Edit56{Panel20, "Edit56"};
    ui::Edit Edit57{Panel20, "Edit57"};
    ui::Edit Edit58{Panel20, "Edit58"};
    ui::Edit Edit59{Panel20, "Edit59"};
    ui::Edit Edit60{Panel20, "Edit60"};
    ui::Edit Edit61{Panel20, "Edit61"};
    ui::Edit Edit62{Panel20, "Edit62"};
    ui::Edit Edit63{Panel20, "Edit63"};
    ui::Edit Edit64{Panel20, "Edit64"};
    ui::Panel Panel21{AnswerPanel1, "Panel21"};
    // Edit12 is det AB and Edit55 is det BA.
    ui::Edit Edit12{Panel21, "Edit12"};
    ui::Edit Edit55{Panel21, "Edit55"};
    ui::Panel Panel22{AnswerPanel2, "Panel22"};
    // The direction of task 2's expansion: PrepareCheck copies it into Answers.ExpandByColumn, 0
    // for RadioButton1 and 1 for RadioButton2.
    ui::RadioButton RadioButton1{Panel22, "RadioButton1"};
    ui::RadioButton RadioButton2{Panel22, "RadioButton2"};
    ui::Label Label5{Panel22, "Label5"};
    // Bound to a.ExpansionNumber.
    ui::Edit Edit13{Panel22, "Edit13"};
    ui::Panel Panel23{AnswerPanel2, "Panel23"};
    // Each minor's block starts with its multiplier: Edit15, then minor 1 in Edit16 to Edit24;
    // Edit25, then minor 2 in Edit26 to Edit34; and so on up to Edit45 and Edit46 to Edit54.
    ui::Edit Edit15{Panel23, "Edit15"};
    ui::Edit Edit16{Panel23, "Edit16"};
    ui::Edit Edit17{Panel23, "Edit17"};
    ui::Edit Edit18{Panel23, "Edit18"};
    ui::Edit Edit19{Panel23, "Edit19"};
    ui::Edit Edit20{Panel23, "Edit20"};
    ui::Edit Edit21{Panel23, "Edit21"};
    ui::Edit Edit22{Panel23, "Edit22"};
    ui::Edit Edit23{Panel23, "Edit23"};
    ui::Edit Edit24{Panel23, "Edit24"};
    ui::Edit Edit25{Panel23, "Edit25"};
    ui::Edit Edit26{Panel23, "Edit26"};
    ui::Edit Edit27{Panel23, "Edit27"};
    ui::Edit Edit28{Panel23, "Edit28"};
    ui::Edit Edit29{Panel23, "Edit29"};
    ui::Edit Edit30{Panel23, "Edit30"};
    ui::Edit Edit31{Panel23, "Edit31"};
    ui::Edit Edit32{Panel23, "Edit32"};
    ui::Edit Edit33{Panel23, "Edit33"};
    ui::Edit Edit34{Panel23, "Edit34"};
    ui::Edit Edit35{Panel23, "Edit35"};
    ui::Edit Edit36{Panel23, "Edit36"};
    ui::Edit Edit37{Panel23, "Edit37"};
    ui::Edit Edit38{Panel23, "Edit38"};
    ui::Edit Edit39{Panel23, "Edit39"};
    ui::Edit Edit40{Panel23, "Edit40"};
    ui::Edit Edit41{Panel23, "Edit41"};
    ui::Edit Edit42{Panel23, "Edit42"};
    ui::Edit Edit43{Panel23, "Edit43"};
    ui::Edit Edit44{Panel23, "Edit44"};
    ui::Edit Edit45{Panel23, "Edit45"};
    ui::Edit Edit46{Panel23, "Edit46"};
    ui::Edit Edit47{Panel23, "Edit47"};
    ui::Edit Edit48{Panel23, "Edit48"};
    ui::Edit Edit49{Panel23, "Edit49"};
    ui::Edit Edit50{Panel23, "Edit50"};
    ui::Edit Edit51{Panel23, "Edit51"};
    ui::Edit Edit52{Panel23, "Edit52"};
    ui::Edit Edit53{Panel23, "Edit53"};
    ui::Edit Edit54{Panel23, "Edit54"};
    // Label16 to Label19 repeat the four multipliers as typed, through Edit15Change to
    // Edit45Change.
    ui::Label Label16{Panel23, "Label16"};
    ui::Label Label17{Panel23, "Label17"};
    ui::Label Label18{Panel23, "Label18"};
    ui::Label Label19{Panel23, "Label19"};
    // Edit65 to Edit68 are the four minors' determinants, and Edit14 is the determinant itself.
    ui::Edit Edit65{Panel23, "Edit65"};
    ui::Edit Edit66{Panel23, "Edit66"};
    ui::Edit Edit67{Panel23, "Edit67"};
    ui::Edit Edit68{Panel23, "Edit68"};
    ui::Edit Edit14{Panel23, "Edit14"};
    ui::Panel Panel24{AnswerPanel3, "Panel24"};
    // Tab 3: Edit69 to Edit77 hold A's adjugate and Edit78 holds det A; a change to Edit78 copies
    // it into Edit98.
    ui::Edit Edit69{Panel24, "Edit69"};
    ui::Edit Edit70{Panel24, "Edit70"};
    ui::Edit Edit71{Panel24, "Edit71"};
    ui::Edit Edit72{Panel24, "Edit72"};
    ui::Edit Edit73{Panel24, "Edit73"};
    ui::Edit Edit74{Panel24, "Edit74"};
    ui::Edit Edit75{Panel24, "Edit75"};
    ui::Edit Edit76{Panel24, "Edit76"};
    ui::Edit Edit77{Panel24, "Edit77"};
    ui::Edit Edit78{Panel24, "Edit78"};
    ui::Panel Panel25{AnswerPanel3, "Panel25"};
    // Edit79 to Edit87 hold B's adjugate and Edit88 the second determinant; faculty AX hides this
    // panel, and Fields skips it.
    ui::Edit Edit79{Panel25, "Edit79"};
    ui::Edit Edit80{Panel25, "Edit80"};
    ui::Edit Edit81{Panel25, "Edit81"};
    ui::Edit Edit82{Panel25, "Edit82"};
    ui::Edit Edit83{Panel25, "Edit83"};
    ui::Edit Edit84{Panel25, "Edit84"};
    ui::Edit Edit85{Panel25, "Edit85"};
    ui::Edit Edit86{Panel25, "Edit86"};
    ui::Edit Edit87{Panel25, "Edit87"};
    ui::Edit Edit88{Panel25, "Edit88"};
    ui::Panel Panel26{AnswerPanel3, "Panel26"};
    // Label26 reads "X=A  C=" for faculty AX and "D=A  C=" otherwise; Label27 and Edit98 are
    // hidden for AX.
    ui::Label Label26{Panel26, "Label26"};
    ui::Label Label27{Panel26, "Label27"};
    // Edit89 to Edit97 hold the AdjAC matrix, which is read for every faculty.
    ui::Edit Edit89{Panel26, "Edit89"};
    ui::Edit Edit90{Panel26, "Edit90"};
    ui::Edit Edit91{Panel26, "Edit91"};
    ui::Edit Edit92{Panel26, "Edit92"};
    ui::Edit Edit93{Panel26, "Edit93"};
    ui::Edit Edit94{Panel26, "Edit94"};
    ui::Edit Edit95{Panel26, "Edit95"};
    ui::Edit Edit96{Panel26, "Edit96"};
    ui::Edit Edit97{Panel26, "Edit97"};
    ui::Edit Edit98{Panel26, "Edit98"};
    ui::Panel Panel27{AnswerPanel3, "Panel27"};
    // Panel27 is hidden for faculty AX, and Obuch_linal.cpp never names Edit99 to Edit107
    // directly.
    ui::Edit Edit99{Panel27, "Edit99"};
    ui::Edit Edit100{Panel27, "Edit100"};
    ui::Edit Edit101{Panel27, "Edit101"};
    ui::Edit Edit102{Panel27, "Edit102"};
    ui::Edit Edit103{Panel27, "Edit103"};
    ui::Edit Edit104{Panel27, "Edit104"};
    ui::Edit Edit105{Panel27, "Edit105"};
    ui::Edit Edit106{Panel27, "Edit106"};
    ui::Edit Edit107{Panel27, "Edit107"};
    // Tab 4's single field, bound to a.MatrixRank.
    ui::Edit Edit160{AnswerPanel4, "Edit160"};
    ui::Edit Edit157{AnswerPanel5, "Edit157"};
    ui::Edit Edit158{AnswerPanel5, "Edit158"};
    ui::Edit Edit159{AnswerPanel5, "Edit159"};
    ui::Panel Panel46{AnswerPanel6, "Panel46"};
    // Fields reads these as RankR (Edit173), UnknownsN (Edit202) and FundamentalCount (Edit203),
    // not in their declaration order.
    ui::Edit Edit202{Panel46, "Edit202"};
    ui::Edit Edit173{Panel46, "Edit173"};
    ui::Edit Edit203{Panel46, "Edit203"};
    ui::Panel Panel47{AnswerPanel6, "Panel47"};
    ui::Panel Panel55{Panel47, "Panel55"};
    ui::Edit Edit187{Panel55, "Edit187"};
    ui::Edit Edit188{Panel55, "Edit188"};
    ui::Edit Edit189{Panel55, "Edit189"};
    ui::Edit Edit190{Panel55, "Edit190"};
    ui::Edit Edit191{Panel55, "Edit191"};
    ui::Panel Panel56{Panel47, "Panel56"};
    ui::Edit Edit192{Panel56, "Edit192"};
    ui::Edit Edit193{Panel56, "Edit193"};
    ui::Edit Edit194{Panel56, "Edit194"};
    ui::Edit Edit195{Panel56, "Edit195"};
    ui::Edit Edit196{Panel56, "Edit196"};
    ui::Panel Panel57{Panel47, "Panel57"};
    ui::Edit Edit197{Panel57, "Edit197"};
    ui::Edit Edit198{Panel57, "Edit198"};
    ui::Edit Edit199{Panel57, "Edit199"};
    ui::Edit Edit200{Panel57, "Edit200"};
    ui::Edit Edit201{Panel57, "Edit201"};
    ui::Panel Panel45{AnswerPanel7, "Panel45"};
    // Edit165 is rank A and Edit169 is RankAb, both read before the particular solution.
    ui::Edit Edit165{Panel45, "Edit165"};
    ui::Edit Edit169{Panel45, "Edit169"};
    ui::Panel Panel38{AnswerPanel7, "Panel38"};
    ui::Panel Panel40{Panel38, "Panel40"};
    // CheckBox1 to CheckBox4 free X, Y, Z and U, hiding Panel41 to Panel44 in turn.
    ui::CheckBox CheckBox1{Panel40, "CheckBox1"};
    ui::CheckBox CheckBox2{Panel40, "CheckBox2"};
    ui::CheckBox CheckBox3{Panel40, "CheckBox3"};
    ui::CheckBox CheckBox4{Panel40, "CheckBox4"};
    // Behind each row, shown when the row's variable is free.
    ui::Label Label30{Panel38, "Label30"};
    ui::Label Label95{Panel38, "Label95"};
    ui::Label Label96{Panel38, "Label96"};
    ui::Label Label97{Panel38, "Label97"};
    // Each row panel holds its three coefficients and then its constant: Panel41 has Edit166,
    // Edit167, Edit168 and Edit108, which are entries 0 to 2 and 12 of GeneralSolutionEdits.
    ui::Panel Panel41{Panel38, "Panel41"};
    ui::Edit Edit166{Panel41, "Edit166"};
    ui::Edit Edit167{Panel41, "Edit167"};
    ui::Edit Edit168{Panel41, "Edit168"};
    ui::Edit Edit108{Panel41, "Edit108"};
    ui::Panel Panel42{Panel38, "Panel42"};
    ui::Edit Edit170{Panel42, "Edit170"};
    ui::Edit Edit171{Panel42, "Edit171"};
    ui::Edit Edit172{Panel42, "Edit172"};
    ui::Edit Edit181{Panel42, "Edit181"};
    ui::Panel Panel43{Panel38, "Panel43"};
    ui::Edit Edit174{Panel43, "Edit174"};
    ui::Edit Edit175{Panel43, "Edit175"};
    ui::Edit Edit176{Panel43, "Edit176"};
    ui::Edit Edit182{Panel43, "Edit182"};
    ui::Panel Panel44{Panel38, "Panel44"};
    ui::Edit Edit178{Panel44, "Edit178"};
    ui::Edit Edit179{Panel44, "Edit179"};
    ui::Edit Edit180{Panel44, "Edit180"};
    ui::Edit Edit183{Panel44, "Edit183"};
    ui::Panel Panel39{AnswerPanel7, "Panel39"};
    ui::Edit Edit161{Panel39, "Edit161"};
    ui::Edit Edit162{Panel39, "Edit162"};
    ui::Edit Edit163{Panel39, "Edit163"};
    ui::Edit Edit164{Panel39, "Edit164"};
    ui::Panel Panel37{AnswerPanel8, "Panel37"};
    // Task 8's characteristic equation coefficients, read as TruncatedFloat.
    ui::Edit Edit184{Panel37, "Edit184"};
    ui::Edit Edit185{Panel37, "Edit185"};
    ui::Edit Edit186{Panel37, "Edit186"};
    ui::Panel Panel28{AnswerPanel8, "Panel28"};
    ui::Edit Edit109{Panel28, "Edit109"};
    ui::Edit Edit110{Panel28, "Edit110"};
    ui::Edit Edit111{Panel28, "Edit111"};
    ui::Edit Edit112{Panel28, "Edit112"};
    ui::Panel Panel29{AnswerPanel8, "Panel29"};
    ui::Edit Edit113{Panel29, "Edit113"};
    ui::Edit Edit114{Panel29, "Edit114"};
    ui::Edit Edit115{Panel29, "Edit115"};
    ui::Edit Edit116{Panel29, "Edit116"};
    ui::Panel Panel30{AnswerPanel8, "Panel30"};
    ui::Edit Edit117{Panel30, "Edit117"};
    ui::Edit Edit118{Panel30, "Edit118"};
    ui::Edit Edit119{Panel30, "Edit119"};
    ui::Edit Edit120{Panel30, "Edit120"};
    ui::Panel Panel31{AnswerPanel9, "Panel31"};
    // Tab 9: Edit121 to Edit129, Edit130 to Edit138 and Edit139 to Edit147 are MatrixA2, MatrixAA2
    // and MatrixBA, each in numeric order.
    ui::Edit Edit121{Panel31, "Edit121"};
    ui::Edit Edit122{Panel31, "Edit122"};
    ui::Edit Edit123{Panel31, "Edit123"};
    ui::Edit Edit124{Panel31, "Edit124"};
    ui::Edit Edit125{Panel31, "Edit125"};
    ui::Edit Edit126{Panel31, "Edit126"};
    ui::Edit Edit127{Panel31, "Edit127"};
    ui::Edit Edit128{Panel31, "Edit128"};
    ui::Edit Edit129{Panel31, "Edit129"};
    ui::Panel Panel32{AnswerPanel9, "Panel32"};
    ui::Edit Edit130{Panel32, "Edit130"};
    ui::Edit Edit131{Panel32, "Edit131"};
    ui::Edit Edit132{Panel32, "Edit132"};
    ui::Edit Edit133{Panel32, "Edit133"};
    ui::Edit Edit134{Panel32, "Edit134"};
    ui::Edit Edit135{Panel32, "Edit135"};
    ui::Edit Edit136{Panel32, "Edit136"};
    ui::Edit Edit137{Panel32, "Edit137"};
    ui::Edit Edit138{Panel32, "Edit138"};
    ui::Panel Panel33{AnswerPanel9, "Panel33"};
    ui::Edit Edit139{Panel33, "Edit139"};
    ui::Edit Edit140{Panel33, "Edit140"};
    ui::Edit Edit141{Panel33, "Edit141"};
    ui::Edit Edit142{Panel33, "Edit142"};
    ui::Edit Edit143{Panel33, "Edit143"};
    ui::Edit Edit144{Panel33, "Edit144"};
    ui::Edit Edit145{Panel33, "Edit145"};
    ui::Edit Edit146{Panel33, "Edit146"};
    ui::Edit Edit147{Panel33, "Edit147"};
    ui::Panel Panel34{AnswerPanel9, "Panel34"};
    ui::Edit Edit148{Panel34, "Edit148"};
    ui::Edit Edit149{Panel34, "Edit149"};
    ui::Edit Edit150{Panel34, "Edit150"};
    ui::Edit Edit151{Panel34, "Edit151"};
    ui::Edit Edit152{Panel34, "Edit152"};
    ui::Edit Edit153{Panel34, "Edit153"};
    ui::Edit Edit154{Panel34, "Edit154"};
    ui::Edit Edit155{Panel34, "Edit155"};
    ui::Edit Edit156{Panel34, "Edit156"};

    ui::Panel Panel51{*this, "Panel51"};
    ui::Panel Panel52{Panel51, "Panel52"};
    // The constructor passes Label86 to BindHandlers.
    ui::Label Label86{Panel52, "Label86"};
    ui::Panel Panel53{*this, "Panel53"};
    ui::Panel Panel54{Panel53, "Panel54"};
    // The constructor of this window assigns no handler to Button1 or Button2.
    ui::Button Button1{Panel54, "Button1"};
    ui::Button Button2{Panel54, "Button2"};

    // A class constant that marks this window as the training kind, readable without an instance.
    static constexpr practice::WindowKind kKind = practice::WindowKind::Training;
    // Every field of a tab in the order the check reads them; none outside 1 to 9. Faculty
    // 10 reads only A's adjugate, X and det A on tab 3. On tab 7 each shown row of the
    // general solution is read, its coefficients and then its constant; a hidden row (its
    // variable free) is not read, and its variable is marked free in answers.
    practice::AnswerFields Fields(int task, practice::LinAnswers& answers);

    // Task 7's general solution: the twelve coefficients, rows X, Y, Z, U, each over the
    // other variables in order, then the four constants.
    std::array<ui::Edit*, 16> GeneralSolutionEdits();

    // Entry aids: copies of the multipliers and of det A, and the free variables of task 7.
    void Edit15Change();
    void Edit25Change();
    void Edit35Change();
    void Edit45Change();
    void Edit78Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();

    // The core's steps this window adds to: the entry aids go back to their start with
    // every activation; the check of tab 2 takes the direction of the expansion, and tab
    // 7's general solution takes one colour.
    void ResetEntryAids();
    // Only task 2 gets past PrepareCheck's first test.
    void PrepareCheck(int task);
    // For task 7, MarksOf returns the sixteen general edits first, all sharing one verdict, and
    // then the other marks without duplicates.
    practice::Marks MarksOf(int task, const practice::AnswerFields& fields);

private:
    // The minor of term j (0 to 3) of task 2's expansion, row by row.
    practice::Grid3<ui::Edit*> MinorEdits(int j);
    // The matrices of tasks 1, 3 and 9 that only this window asks for, row by row.
    enum class Matrix { ProductAB, ProductBA, AdjA, AdjB, AdjAC, A2, AA2, BA };
    practice::Grid3<ui::Edit*> MatrixEdits(Matrix matrix);

    void LayOutAnswers();
    void LayOutTabs1To3();
    void LayOutTabs4To9();
    // The shared body of the four checkbox handlers; the column is the freed variable's
    // coefficient in the other three rows.
    void FreeVariable(const ui::CheckBox& box, ui::Panel& row, const std::array<ui::Edit*, 3>& column);

    // Default-constructed; declared last, so it is built after every control and destroyed before
    // them.
    practice::LinCaptions captions_;
};

// Defined in Obuch_linal.cpp, where it starts as nullptr.
extern TForm_ob_la* Form_ob_la;
