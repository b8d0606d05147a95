/*
 * Tests the start window against the whole program. StartUpTest runs Application::Execute with
 * CreateProgramForms and posts its user steps to the event loop beforehand, so they run once
 * Execute starts the loop. ProgramTest cases get their forms from SetUp and click directly.
 * VisibleForms lists the visible top-level windows whose object name begins with "Form_".
 */
#include "sharedwindows/Info.h"
#include "app/Nastroika.h"
#include "tests/app/ProgramFixture.h"
#include "app/Zastavka.h"

namespace {

std::vector<std::string> VisibleForms()
{
    std::vector<std::string> visible;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName().startsWith("Form_"))
            visible.push_back(window->objectName().toStdString());
    return visible;
}

TEST_F(StartUpTest, StartUpShowsOnlyTheStartWindow)
{
    std::vector<std::string> visibleAtStart;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            visibleAtStart = VisibleForms();
            // Closing the start window ends Execute, which must return 0.
            Form_zastavka->Close();
        },
        Qt::QueuedConnection);
    EXPECT_EQ(app.Execute(CreateProgramForms), 0);
    EXPECT_EQ(app.MainForm(), Form_zastavka);
    EXPECT_EQ(visibleAtStart, std::vector<std::string>{"Form_zastavka"});
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(StartUpTest, ExitOnTheStartWindowEndsTheProgramWithTheSettingsWindowOpen)
{
    bool settingsWereOpen = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            ui::UserClick(Form_zastavka->Button1);
            settingsWereOpen = Form_nastroika->Visible();
            // Button2 ends the program while the settings window is still open.
            ui::UserClick(Form_zastavka->Button2);
        },
        Qt::QueuedConnection);
    EXPECT_EQ(app.Execute(CreateProgramForms), 0);
    EXPECT_TRUE(settingsWereOpen);
    EXPECT_TRUE(VisibleForms().empty());
}

TEST_F(ProgramTest, StartTwiceGivesOneSettingsWindowNotResetByTheSecondPress)
{
    Form_zastavka->Show();
    ASSERT_TRUE(ui::UserClick(Form_zastavka->Button1));
    ASSERT_TRUE(Form_nastroika->Visible());
    ui::UserType(Form_nastroika->Edit1, "2002");
    Form_nastroika->RadioGroup1.SetItemIndex(2);
    ASSERT_TRUE(ui::UserClick(Form_zastavka->Button1));
    EXPECT_EQ(Form_nastroika->Edit1.Text(), "2002");
    EXPECT_EQ(Form_nastroika->Topic(), 2);
    const auto shown = script.Log();
    // The settings window is shown modeless, so it never appears in the Script's log.
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const ui::Shown& s) { return s.form == Form_nastroika; }), 0)
        << "a modeless show is no modal window";
}

TEST_F(ProgramTest, OnlyTheBarePanelOpensTheSettingsWindow)
{
    Form_zastavka->Show();
    const struct {
        ui::Control* control;
        QPoint at;
        bool opens;
    } cases[] = {
        {&Form_zastavka->Label1, {20, 10}, false},
        {&Form_zastavka->Label3, {200, 20}, false},
        {&Form_zastavka->Image1, {160, 100}, false},
        {&Form_zastavka->Panel1, {20, 430}, true}, // beside the buttons
    };
    for (const auto& c : cases) {
        // Hides settings before each click, so its visibility reflects that one click.
        Form_nastroika->Close();
        ASSERT_TRUE(ui::UserClick(*c.control, c.at)) << c.control->Name();
        EXPECT_EQ(Form_nastroika->Visible(), c.opens) << c.control->Name();
    }
}

TEST_F(ProgramTest, InformationThenOkReturnsToAUsableStartWindow)
{
    Form_zastavka->Show();
    bool infoWasModal = false;
    script.AnswerModal(*Form_info, [&] {
        infoWasModal = Form_info->Modal();
        // While the information window is modal, clicks on the start window must fail.
        EXPECT_FALSE(ui::UserClick(Form_zastavka->Button1)) << "the start window is blocked meanwhile";
        EXPECT_TRUE(ui::UserClick(Form_info->Button1));
    });
    ASSERT_TRUE(ui::UserClick(Form_zastavka->Button3));
    EXPECT_TRUE(infoWasModal);
    EXPECT_FALSE(Form_info->Visible());
    EXPECT_TRUE(ui::UserClick(Form_zastavka->Button1));
    EXPECT_TRUE(Form_nastroika->Visible());
}

} // namespace
