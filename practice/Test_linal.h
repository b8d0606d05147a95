/*
 * Declares the linear algebra test window as a PracticeForm over the linear algebra topic, which
 * supplies activation, tab switching, checking and the shared handlers. A macro stamps out nine
 * alike tabs, each a TabSheet with a statement panel holding its RichEdit and an answer panel.
 * These give the names TabSheet1 to TabSheet9 and RichEdit1 to RichEdit9 that the core's Sheets()
 * and Statements() reach for nine tasks. The answer edits follow, each parented to its tab's
 * answer panel, and the constructor then sizes and places them.
 */
#pragma once
#include "practice/LinFormParts.h"
#include "practice/LinFormFrame.h"
#include "practice/PracticeForm.h"
#include "ui/Ui.h"

// The linear algebra test window: one tab per ticked task with its statement and the
// fields of its final answer; "Проверка" judges the active tab.
class TForm_test_la : public practice::PracticeForm<TForm_test_la, practice::LinPractice> {
public:
    TForm_test_la();

    // Edit177 in Panel49 is the field the topic writes the request's designation into.
    ui::Panel Panel48{*this, "Panel48"};
    ui::Panel Panel49{Panel48, "Panel49"};
    ui::Label Label79{Panel49, "Label79"};
    ui::Edit Edit177{Panel49, "Edit177"};
    ui::Panel Panel50{Panel48, "Panel50"};
    ui::Label Label84{Panel50, "Label84"};
    ui::Label Label85{Panel50, "Label85"};

    ui::PageControl PageControl1{*this, "PageControl1"};
// LIN_TAB(k) pastes k into both the member names and their control names; LIN_TAB(3), for example,
// declares TabSheet3 named "TabSheet3" and AnswerPanel3 on it, each parent ahead of its children.
#define LIN_TAB(k)                                                                                                     \
    ui::TabSheet TabSheet##k{PageControl1, "TabSheet" #k};                                                             \
    ui::Panel StatementPanel##k{TabSheet##k, "StatementPanel" #k};                                                     \
    ui::RichEdit RichEdit##k{StatementPanel##k, "RichEdit" #k};                                                        \
    ui::Panel AnswerPanel##k{TabSheet##k, "AnswerPanel" #k};
    // All nine are required: kTasks is 9, so the core also names TabSheet6 to TabSheet9 and
    // RichEdit6 to RichEdit9.
    LIN_TAB(1) LIN_TAB(2) LIN_TAB(3) LIN_TAB(4) LIN_TAB(5) LIN_TAB(6) LIN_TAB(7) LIN_TAB(8) LIN_TAB(9)
#undef LIN_TAB
    ui::Panel Panel27{AnswerPanel3, "Panel27"};

    // Answer fields; an edit of a given number holds the same answer as in the training window.
    ui::Edit Edit1{AnswerPanel1, "Edit1"};
    ui::Edit Edit2{AnswerPanel1, "Edit2"};
    ui::Edit Edit12{AnswerPanel1, "Edit12"};
    ui::Edit Edit55{AnswerPanel1, "Edit55"};
    ui::Edit Edit14{AnswerPanel2, "Edit14"};
    // Edit99 to Edit107 sit on Panel27, where the layout puts tab 3's X caption and grid.
    ui::Edit Edit99{Panel27, "Edit99"};
    ui::Edit Edit100{Panel27, "Edit100"};
    ui::Edit Edit101{Panel27, "Edit101"};
    ui::Edit Edit102{Panel27, "Edit102"};
    ui::Edit Edit103{Panel27, "Edit103"};
    ui::Edit Edit104{Panel27, "Edit104"};
    ui::Edit Edit105{Panel27, "Edit105"};
    ui::Edit Edit106{Panel27, "Edit106"};
    ui::Edit Edit107{Panel27, "Edit107"};
    ui::Edit Edit160{AnswerPanel4, "Edit160"};
    ui::Edit Edit157{AnswerPanel5, "Edit157"};
    ui::Edit Edit158{AnswerPanel5, "Edit158"};
    ui::Edit Edit159{AnswerPanel5, "Edit159"};
    // Fifteen edits on tab 6, matching the layout's three solutions of five components each.
    ui::Edit Edit187{AnswerPanel6, "Edit187"};
    ui::Edit Edit188{AnswerPanel6, "Edit188"};
    ui::Edit Edit189{AnswerPanel6, "Edit189"};
    ui::Edit Edit190{AnswerPanel6, "Edit190"};
    ui::Edit Edit191{AnswerPanel6, "Edit191"};
    ui::Edit Edit192{AnswerPanel6, "Edit192"};
    ui::Edit Edit193{AnswerPanel6, "Edit193"};
    ui::Edit Edit194{AnswerPanel6, "Edit194"};
    ui::Edit Edit195{AnswerPanel6, "Edit195"};
    ui::Edit Edit196{AnswerPanel6, "Edit196"};
    ui::Edit Edit197{AnswerPanel6, "Edit197"};
    ui::Edit Edit198{AnswerPanel6, "Edit198"};
    ui::Edit Edit199{AnswerPanel6, "Edit199"};
    ui::Edit Edit200{AnswerPanel6, "Edit200"};
    ui::Edit Edit201{AnswerPanel6, "Edit201"};
    ui::Edit Edit161{AnswerPanel7, "Edit161"};
    ui::Edit Edit162{AnswerPanel7, "Edit162"};
    ui::Edit Edit163{AnswerPanel7, "Edit163"};
    ui::Edit Edit164{AnswerPanel7, "Edit164"};
    // Twelve edits on tab 8: three eigenvalues, each with three eigenvector components.
    ui::Edit Edit109{AnswerPanel8, "Edit109"};
    ui::Edit Edit110{AnswerPanel8, "Edit110"};
    ui::Edit Edit111{AnswerPanel8, "Edit111"};
    ui::Edit Edit112{AnswerPanel8, "Edit112"};
    ui::Edit Edit113{AnswerPanel8, "Edit113"};
    ui::Edit Edit114{AnswerPanel8, "Edit114"};
    ui::Edit Edit115{AnswerPanel8, "Edit115"};
    ui::Edit Edit116{AnswerPanel8, "Edit116"};
    ui::Edit Edit117{AnswerPanel8, "Edit117"};
    ui::Edit Edit118{AnswerPanel8, "Edit118"};
    ui::Edit Edit119{AnswerPanel8, "Edit119"};
    ui::Edit Edit120{AnswerPanel8, "Edit120"};
    // Nine edits on tab 9, where the f(A) grid is placed.
    ui::Edit Edit148{AnswerPanel9, "Edit148"};
    ui::Edit Edit149{AnswerPanel9, "Edit149"};
    ui::Edit Edit150{AnswerPanel9, "Edit150"};
    ui::Edit Edit151{AnswerPanel9, "Edit151"};
    ui::Edit Edit152{AnswerPanel9, "Edit152"};
    ui::Edit Edit153{AnswerPanel9, "Edit153"};
    ui::Edit Edit154{AnswerPanel9, "Edit154"};
    ui::Edit Edit155{AnswerPanel9, "Edit155"};
    ui::Edit Edit156{AnswerPanel9, "Edit156"};

    ui::Panel Panel51{*this, "Panel51"};
    ui::Panel Panel52{Panel51, "Panel52"};
    // Label86 is the verdict label handed to BindHandlers.
    ui::Label Label86{Panel52, "Label86"};
    ui::Panel Panel53{*this, "Panel53"};
    ui::Panel Panel54{Panel53, "Panel54"};
    // There are no picture buttons: every entry of the topic's kPictures is nullptr, so
    // BindHandlers binds none of Button3 to Button5, and this window declares none of them.
    ui::Button Button1{Panel54, "Button1"};
    ui::Button Button2{Panel54, "Button2"};

    // Passed to the topic, which uses it to choose the test window's statement producers and to
    // tell its check chain which window is asking.
    static constexpr practice::WindowKind kKind = practice::WindowKind::Test;
    // The final answers of a tab in the order the check reads them; none outside 1 to 9.
    practice::AnswerFields Fields(int task, practice::LinAnswers& answers);

private:
    void LayOutAnswers();

    // Filled by LayOutAnswers, whose Add calls give the x positions the fields are placed by.
    practice::LinCaptions captions_;
};

extern TForm_test_la* Form_test_la;
