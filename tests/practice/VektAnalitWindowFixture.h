#pragma once
// The vector algebra and analytic geometry practice windows tested in the whole program:
// every form created in start-up order, the settings window in the state the student
// left it, and a Script so that nothing waits for a user.
#include "ui/Convert.h"
#include "sharedwindows/Kart.h"
#include "app/Nastroika.h"
#include "app/ProgramForms.h"
#include "ui/Script.h"
#include "app/TaskPictures.h"
#include "ui/TextLines.h"
#include "ui/UserInput.h"
#include "engine/VariantDesignation.h"
#include "engine/VariantNumber.h"
#include "practice/AnswerFields.h"
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <iterator>
#include <initializer_list>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace practice_window {

inline constexpr StudentData kStudent{2002, 3, 2, 5};
inline constexpr std::int32_t kListNumber = 7;
inline const std::int32_t kVariant = VariantNumber(kStudent, kListNumber);

class PracticeWindowTest : public ::testing::Test {
protected:
    void SetUp() override { CreateProgramForms(app); }

    // The settings window as the student leaves it before "Составить вариант": Topic
    // (1 vector algebra, 2 analytic geometry), Mode, and the tasks whose box is cleared.
    static void ChooseInSettings(int topic, int mode, std::initializer_list<int> unticked = {})
    {
        TForm_nastroika& s = *Form_nastroika;
        s.RadioGroup1.SetItemIndex(topic);
        s.RadioGroup2.SetItemIndex(mode);
        ui::CheckBox* const boxes[] = {&s.CheckBox1, &s.CheckBox2, &s.CheckBox3, &s.CheckBox4, &s.CheckBox5,
                                       &s.CheckBox6, &s.CheckBox7, &s.CheckBox8, &s.CheckBox9};
        for (int task : unticked)
            boxes[task - 1]->SetChecked(false);
    }

    // "Составить вариант" with the student's data: the settings window writes the variant
    // into the window that Mode and Topic select and shows it modally, `act` running
    // while it is up.
    void MakeVariant(ui::Form& target, std::function<void()> act = {})
    {
        TForm_nastroika& s = *Form_nastroika;
        const char* const data[] = {"2002", "3", "2", "5", "7"};
        ui::Edit* const fields[] = {&s.Edit1, &s.Edit2, &s.Edit3, &s.Edit4, &s.Edit5};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            fields[i]->SetText(data[i]);
        script.AnswerModal(target, std::move(act));
        s.Button4.Click();
        EXPECT_FALSE(target.Visible());
    }

    ui::Application app{ProgramTitle};
    ui::Script script;
};

// An entry that the checkers' tolerance of 0.01 takes for the value, short enough for
// the fields' length limits.
inline std::string Typed(double value)
{
    if (value == std::trunc(value))
        return ui::IntToStr(static_cast<std::int32_t>(value));
    return ui::FloatToStr(std::round(value * 100) / 100);
}

inline std::string ConversionError(practice::EntryKind kind, const std::string& text)
{
    return "'" + text + "' is not a valid " +
           (kind == practice::EntryKind::Integer ? "integer value" : "floating point value");
}

inline std::vector<std::string> Texts(const ui::RichEdit& edit)
{
    std::vector<std::string> texts;
    for (int i = 0; i < edit.Lines.Count(); ++i)
        texts.push_back(edit.Lines[i]);
    return texts;
}

inline std::vector<std::string> Texts(const ui::TextLines& lines)
{
    std::vector<std::string> texts;
    for (const ui::TextLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

// What the student sees of the work in a practice window: the active tab, the text and
// colour of every answer field, the statements and the verdict with its colour.
struct PracticeState {
    const ui::TabSheet* page = nullptr;
    std::vector<std::string> entries;
    std::vector<std::uint32_t> colours;
    std::vector<std::vector<std::string>> statements;
    std::string verdict;
    std::uint32_t verdictColour = 0;

    PracticeState(const ui::PageControl& pages, const std::vector<ui::Edit*>& fields,
                  const std::vector<ui::RichEdit*>& statementEdits, const ui::Label& verdictLabel)
        : page(pages.ActivePage()), verdict(verdictLabel.Caption()), verdictColour(verdictLabel.Font().color.rgb)
    {
        for (const ui::Edit* field : fields) {
            entries.push_back(field->Text());
            colours.push_back(field->BackgroundColor().rgb);
        }
        for (const ui::RichEdit* statement : statementEdits)
            statements.push_back(Texts(*statement));
    }
};

inline void ExpectSameState(const PracticeState& now, const PracticeState& before)
{
    EXPECT_EQ(now.page, before.page) << "active tab";
    EXPECT_EQ(now.entries, before.entries);
    EXPECT_EQ(now.colours, before.colours);
    EXPECT_EQ(now.statements, before.statements);
    EXPECT_EQ(now.verdict, before.verdict);
    EXPECT_EQ(now.verdictColour, before.verdictColour);
}

// A directory of its own as the current one while it lives, holding the task pictures
// that the build writes beside the program, or none of them.
class PictureDirectory {
public:
    explicit PictureDirectory(bool withPictures) : previous_(QDir::currentPath())
    {
        QDir::setCurrent(dir_.path());
        for (int n = 1; withPictures && n <= TaskPictureCount; ++n)
            TaskPicture(n).save(TaskPictureFileName(n), "BMP");
    }
    ~PictureDirectory() { QDir::setCurrent(previous_); }
    PictureDirectory(const PictureDirectory&) = delete;
    PictureDirectory& operator=(const PictureDirectory&) = delete;

private:
    QString previous_;
    QTemporaryDir dir_;
};

// Whether the picture window holds picture n.
inline bool ShowsPicture(int n)
{
    return Form_kart->Image1.Picture().convertToFormat(QImage::Format_RGB32) ==
           TaskPicture(n).convertToFormat(QImage::Format_RGB32);
}

} // namespace practice_window
