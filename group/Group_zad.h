#pragma once
#include "GroupTaskTexts.h"
#include "Ui.h"
#include <cstdint>
#include <optional>
#include <string>

// The group assignment window: one student of a range of list numbers at a time, and the
// whole group's assignments through the report form.
class TForm_group_zad : public ui::Form {
public:
    TForm_group_zad();

    // Written by the settings window before it shows the window.
    std::int32_t CurrentNumber = 0;
    std::int32_t LastNumber = 0;
    std::int32_t FirstNumber = 0;
    std::int32_t Faculty = 0;
    std::int32_t VariantNumber = 0;

    // The name the last save wrote to.
    std::string SaveFileName;
    // What the generators drew for the text built last.
    statements::StatementData TaskData;

    ui::MainMenu MainMenu1{*this, "MainMenu1"};
    ui::MenuItem N1{MainMenu1, "N1", "Файл"};
    ui::MenuItem N2{N1, "N2", "Сохранить"};
    ui::MenuItem N3{N1, "N3", "Сохранить как"};
    ui::MenuItem N4{N1, "N4", "-"};
    ui::MenuItem N5{N1, "N5", "Предварительный просмотр"};
    ui::MenuItem N7{N1, "N7", "Печать"};
    ui::MenuItem N9{N1, "N9", "-"};
    ui::MenuItem N10{N1, "N10", "Выход"};
    ui::MenuItem N13{MainMenu1, "N13", "Помощь"};
    ui::MenuItem N14{N13, "N14", "Помощь"};
    ui::MenuItem N15{N13, "N15", "Информация"};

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
    ui::SaveDialog SaveDialog1;

    void FormShow();
    void Button1Click();
    void Button2Click();
    void N2Click();
    void N3Click();
    void N5Click();
    void N7Click();
    void N10Click();
    void N14Click();
    void N15Click();

    // Puts the assignments of every student of the range into the report form.
    void FillGroupReport(group::GroupTextForm form);

private:
    // The settings window's Topic and ticked tasks with the window's student; none for a
    // Topic the window does not know.
    std::optional<group::GroupRun> CurrentRun() const;
    void ShowCurrentStudent();
    void SaveGroupReport();
};

extern TForm_group_zad* Form_group_zad;
