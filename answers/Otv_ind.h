#pragma once
#include "AnswerData.h"
#include "Ui.h"
#include <cstdint>
#include <string>

// The answers of one student's variant, for the teacher: opened through the password
// window after the settings window wrote the student's data into it. The text is
// rebuilt at every activation from VariantNumber and Faculty.
class TForm_otv_ind : public ui::Form {
public:
    TForm_otv_ind();

    ui::Panel Panel9{*this, "Panel9"};
    // Declared in the tab order: the answers come before the designation field.
    ui::Panel Panel11{Panel9, "Panel11"};
    ui::RichEdit RichEdit1{Panel11, "RichEdit1"};
    ui::Panel Panel12{Panel9, "Panel12"};
    ui::Label Label2{Panel12, "Label2"};
    ui::Panel Panel13{Panel9, "Panel13"};
    ui::Label Label1{Panel13, "Label1"};
    ui::Panel Panel10{Panel9, "Panel10"};
    ui::Label Label4{Panel10, "Label4"};
    ui::Edit Edit1{Panel10, "Edit1"};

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
    ui::SaveDialog SaveDialog1;

    // The file the last save wrote or tried to write.
    std::string SaveFileName;
    answers::AnswerData AnswerData;
    // Written by the settings window before each show.
    std::int32_t VariantNumber = 0;
    std::int32_t Faculty = 0;

    void FormActivate();
    void N2Click();
    void N3Click();
    void N5Click();
    void N7Click();
    void N10Click();
    void N14Click();
    void N15Click();

private:
    void FillReport();
    void SaveReport();
};

extern TForm_otv_ind* Form_otv_ind;
