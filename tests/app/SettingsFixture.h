#pragma once
#include "app/Nastroika.h"
#include "tests/app/ProgramFixture.h"
#include "app/Zastavka.h"
#include <array>
#include <string>

// The settings window opened from the start window, with helpers to fill it.
class SettingsTest : public ProgramTest {
protected:
    TForm_nastroika& S() { return *Form_nastroika; }

    void Start()
    {
        Form_zastavka->Show();
        ASSERT_TRUE(ui::UserClick(Form_zastavka->Button1));
        ASSERT_TRUE(S().Visible());
    }

    // Year, faculty, course, group, list number (or count), first number.
    void Fill(const std::array<std::string, 6>& texts)
    {
        const std::array<ui::Edit*, 6> fields{&S().Edit1, &S().Edit2, &S().Edit3, &S().Edit4, &S().Edit5, &S().Edit6};
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i]->SetText(texts[i]);
    }

    void Choose(int topic, int mode)
    {
        S().RadioGroup1.SetItemIndex(topic);
        S().RadioGroup2.SetItemIndex(mode);
    }

    // The forms shown modally, in order.
    std::vector<const ui::Form*> Opened() const
    {
        std::vector<const ui::Form*> forms;
        for (const ui::Shown& shown : script.Log())
            if (shown.kind == ui::Shown::Kind::Form)
                forms.push_back(shown.form);
        return forms;
    }
};
