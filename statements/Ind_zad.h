#pragma once
#include "sharedwindows/OutputForm.h"
#include "statements/StatementKinds.h"
#include "ui/Ui.h"
#include "sharedwindows/VariantRequest.h"
#include <array>
#include <cstdint>
#include <string>

// The individual assignment window: one tab per ticked task and a tab with all of them.
// The settings window writes the student's data and its request into it before each
// modal show; the window builds every text itself from those, the request's Topic and
// task choice. Its menu previews, prints and saves the active tab through the report.
class TForm_ind_zad : public OutputForm {
public:
    TForm_ind_zad();

    ui::Panel Panel1{*this, "Panel1"};
    ui::Panel Panel2{Panel1, "Panel2"};
    ui::Label Label5{Panel2, "Label5"};
    ui::Edit Edit1{Panel2, "Edit1"};
    ui::Panel Panel3{Panel1, "Panel3"};
    ui::Label Label1{Panel3, "Label1"};
    ui::Panel Panel4{Panel1, "Panel4"};
    ui::Label Label2{Panel4, "Label2"};

    ui::PageControl PageControl1{*this, "PageControl1"};
    ui::TabSheet TabSheet1{PageControl1, "TabSheet1"};
    ui::TabSheet TabSheet2{PageControl1, "TabSheet2"};
    ui::TabSheet TabSheet3{PageControl1, "TabSheet3"};
    ui::TabSheet TabSheet4{PageControl1, "TabSheet4"};
    ui::TabSheet TabSheet5{PageControl1, "TabSheet5"};
    ui::TabSheet TabSheet6{PageControl1, "TabSheet6"};
    ui::TabSheet TabSheet7{PageControl1, "TabSheet7"};
    ui::TabSheet TabSheet8{PageControl1, "TabSheet8"};
    ui::TabSheet TabSheet9{PageControl1, "TabSheet9"};
    ui::TabSheet TabSheet10{PageControl1, "TabSheet10"};
    ui::RichEdit RichEdit1{TabSheet1, "RichEdit1"};
    ui::RichEdit RichEdit2{TabSheet2, "RichEdit2"};
    ui::RichEdit RichEdit3{TabSheet3, "RichEdit3"};
    ui::RichEdit RichEdit4{TabSheet4, "RichEdit4"};
    ui::RichEdit RichEdit5{TabSheet5, "RichEdit5"};
    ui::RichEdit RichEdit6{TabSheet6, "RichEdit6"};
    ui::RichEdit RichEdit7{TabSheet7, "RichEdit7"};
    ui::RichEdit RichEdit8{TabSheet8, "RichEdit8"};
    ui::RichEdit RichEdit9{TabSheet9, "RichEdit9"};
    ui::RichEdit RichEdit10{TabSheet10, "RichEdit10"};

    ui::StatusBar StatusBar1{*this, "StatusBar1"};

    // Handed over whole by the settings window before each show; its VariantNumber seeds
    // every replay.
    VariantRequest Request;

    // Takes the request whole before a show: the designation, only the ticked tasks' tabs
    // to choose from, and their numbers on the all-tasks tab.
    void Receive(const VariantRequest& request);

    void FormActivate();
    void PageControl1Change();
    void N2Click();
    void N3Click();
    void N5Click();
    void N7Click();

private:
    // The task tabs 1 to 9 and their rich edits, by task number - 1.
    std::array<ui::TabSheet*, 9> taskSheets_;
    std::array<ui::RichEdit*, 10> richEdits_;

    // The task whose tab is the active page, 0 for the all-tasks tab (or none).
    int ActiveTask() const;
    const ui::RichEdit* ActiveRichEdit() const;
    void WriteTaskTab(statements::Topic topic, int task, statements::Occasion occasion);
    void WriteAllTasksTab(statements::Topic topic);
    // Puts the designation and the active tab's lines into the report.
    void FillReport();
    void SaveReport();
};

extern TForm_ind_zad* Form_ind_zad;
