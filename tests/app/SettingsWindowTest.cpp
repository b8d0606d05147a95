/*
 * Tests the settings window reached from the start window. Covered are what every new show resets,
 * how Topic and Mode change which task panels, labels and fields show, and field length limits.
 * Tab order and the initial focus are checked too. Panels, Boxes and Fields list the controls in
 * order, so tests can check them by index. Panel14 and CheckBox10 come last, after the nine
 * numbered tasks.
 */
#include "app/Nastroika.h"
#include "tests/app/ProgramFixture.h"
#include "app/Zastavka.h"
#include <QAbstractButton>
#include <QTextEdit>
#include <array>

namespace {

class SettingsWindowTest : public ProgramTest {
protected:
    TForm_nastroika& S() { return *Form_nastroika; }

    void Start()
    {
        Form_zastavka->Show();
        ASSERT_TRUE(ui::UserClick(Form_zastavka->Button1));
        ASSERT_TRUE(S().Visible());
    }

    // Panel5 to Panel13 hold tasks 1 to 9, and Panel14 comes tenth.
    std::array<ui::Panel*, 10> Panels()
    {
        return {&S().Panel5, &S().Panel6, &S().Panel7, &S().Panel8, &S().Panel9,
                &S().Panel10, &S().Panel11, &S().Panel12, &S().Panel13, &S().Panel14};
    }
    std::array<ui::CheckBox*, 10> Boxes()
    {
        return {&S().CheckBox1, &S().CheckBox2, &S().CheckBox3, &S().CheckBox4, &S().CheckBox5,
                &S().CheckBox6, &S().CheckBox7, &S().CheckBox8, &S().CheckBox9, &S().CheckBox10};
    }
    std::array<ui::Edit*, 6> Fields() { return {&S().Edit1, &S().Edit2, &S().Edit3, &S().Edit4, &S().Edit5, &S().Edit6}; }

    // How many task panels show.
    int ShownPanels()
    {
        int shown = 0;
        for (ui::Panel* panel : Panels())
            shown += panel->Visible() ? 1 : 0;
        return shown;
    }

    void ExpectFreshlyReset()
    {
        for (ui::Edit* field : Fields())
            EXPECT_EQ(field->Text(), "") << field->Name();
        EXPECT_EQ(S().Topic(), 0);
        EXPECT_EQ(S().Mode(), 0);
        // Only the first nine tasks show and are ticked, and Panel14 stays hidden.
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_TRUE(Panels()[i]->Visible()) << i + 1;
            EXPECT_TRUE(Boxes()[i]->Checked()) << i + 1;
        }
        EXPECT_FALSE(S().Panel14.Visible());
        EXPECT_EQ(S().Label5.Caption(), "Номер по списку");
        EXPECT_FALSE(S().Label6.Visible());
        EXPECT_FALSE(S().Edit6.Visible());
    }
};

TEST_F(SettingsWindowTest, FirstShowResetsTheWindow)
{
    Start();
    ExpectFreshlyReset();
    EXPECT_EQ(S().Caption(), "Настройка");
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(S().TaskSelected(n)) << n;
}

TEST_F(SettingsWindowTest, ExitHidesAndTheNextStartResetsEverything)
{
    Start();
    S().RadioGroup1.SetItemIndex(2);
    S().RadioGroup2.SetItemIndex(4);
    S().CheckBox2.SetChecked(false);
    int n = 0;
    // Types "1" to "6" into the six fields, so the reset has something to clear.
    for (ui::Edit* field : Fields())
        ui::UserType(*field, std::to_string(++n));
    ASSERT_TRUE(ui::UserClick(S().Button1));
    EXPECT_FALSE(S().Visible());
    EXPECT_TRUE(Form_zastavka->Visible());
    ASSERT_TRUE(ui::UserClick(Form_zastavka->Button1));
    ExpectFreshlyReset();
}

TEST_F(SettingsWindowTest, TheCloseBoxHidesLikeExit)
{
    Start();
    ASSERT_TRUE(ui::UserCloseBox(S()));
    EXPECT_FALSE(S().Visible());
    EXPECT_TRUE(Form_zastavka->Visible());
}

TEST_F(SettingsWindowTest, EveryTopicChangeShowsItsTasksAllTickedAgain)
{
    Start();
    const struct {
        int topic;
        int panels;
    } steps[] = {{1, 5}, {2, 7}, {0, 9}, {2, 7}, {1, 5}};
    for (const auto& step : steps) {
        S().CheckBox1.SetChecked(false);
        S().CheckBox5.SetChecked(false);
        S().RadioGroup1.SetItemIndex(step.topic);
        EXPECT_EQ(ShownPanels(), step.panels) << "Topic " << step.topic;
        for (int n = 1; n <= 9; ++n)
            EXPECT_EQ(S().TaskSelected(n), n <= step.panels) << "Topic " << step.topic << ", task " << n;
        // CheckBox10 stays ticked through every topic change.
        EXPECT_TRUE(S().CheckBox10.Checked());
    }
}

TEST_F(SettingsWindowTest, GroupModesRelabelAndShowTheFirstNumberWhichKeepsItsText)
{
    Start();
    const struct {
        int mode;
        const char* label5;
        bool firstNumberShown;
    } modes[] = {{1, "Количество", true}, {2, "Номер по списку", false}, {4, "Количество", true},
                 {0, "Номер по списку", false}, {3, "Номер по списку", false}, {5, "Номер по списку", false}};
    for (const auto& m : modes) {
        S().RadioGroup2.SetItemIndex(m.mode);
        EXPECT_EQ(S().Label5.Caption(), m.label5) << "Mode " << m.mode;
        EXPECT_EQ(S().Label6.Visible(), m.firstNumberShown) << "Mode " << m.mode;
        EXPECT_EQ(S().Edit6.Visible(), m.firstNumberShown) << "Mode " << m.mode;
        // Only the first step, Mode 1, types "12". Later modes check that the hidden field keeps
        // it.
        if (m.mode == 1)
            ui::UserType(S().Edit6, "12");
        EXPECT_EQ(S().Edit6.Text(), "12") << "Mode " << m.mode;
        EXPECT_EQ(S().Label6.Caption(), "Нумерацию начать с");
    }
}

TEST_F(SettingsWindowTest, LengthLimitsStopTyping)
{
    Start();
    S().RadioGroup2.SetItemIndex(1); // shows "Нумерацию начать с"
    const struct {
        ui::Edit* field;
        const char* typed;
        const char* kept;
    } cases[] = {{&S().Edit1, "20021", "2002"}, {&S().Edit2, "123", "12"}, {&S().Edit3, "12", "1"},
                 {&S().Edit4, "123", "12"},     {&S().Edit5, "123", "12"}, {&S().Edit6, "123", "12"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(ui::UserType(*c.field, c.typed)) << c.field->Name();
        EXPECT_EQ(c.field->Text(), c.kept) << c.field->Name();
    }
}

TEST_F(SettingsWindowTest, ResetAfterTopic2AndMode4EndsAsTheFirstShow)
{
    Start();
    S().RadioGroup1.SetItemIndex(2);
    S().RadioGroup2.SetItemIndex(4);
    // Closing and showing again, without the start window, also resets.
    S().Close();
    Form_nastroika->Show();
    ExpectFreshlyReset();
}

} // namespace

namespace {

// The Tab key walks Topic, Mode, the shown task boxes, "Составить вариант", "Выход",
// "Помощь", the six fields and the example box. A radio group counts as reached when
// one of its items has the focus.
TEST_F(SettingsWindowTest, TabOrderFollowsTheDesign)
{
    Start();
    S().RadioGroup1.SetItemIndex(1); // five task boxes
    S().RadioGroup2.SetItemIndex(4); // the first-number field shows
    // processEvents lets the activation take effect before focus is set and read.
    S().Window()->activateWindow();
    QApplication::processEvents();
    // Starts from the first radio button inside RadioGroup1.
    S().RadioGroup1.Widget()->findChild<QAbstractButton*>()->setFocus();
    // The list ends back at RadioGroup1, so Tab wraps around.
    const std::vector<QWidget*> expected = {
        S().RadioGroup2.Widget(), S().CheckBox1.Widget(), S().CheckBox2.Widget(), S().CheckBox3.Widget(),
        S().CheckBox4.Widget(), S().CheckBox5.Widget(), S().Button4.Widget(), S().Button1.Widget(),
        S().Button2.Widget(), S().Edit1.Widget(), S().Edit2.Widget(), S().Edit3.Widget(), S().Edit4.Widget(),
        S().Edit5.Widget(), S().Edit6.Widget(), S().RichEdit1.View(), S().RadioGroup1.Widget()};
    for (QWidget* next : expected) {
        ui::UserKey(S(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // A radio group counts as reached when the focus is on one of its buttons.
        EXPECT_TRUE(focus == next || focus->parentWidget() == next)
            << "expected " << next->objectName().toStdString() << ", got " << focus->objectName().toStdString();
    }
}

TEST_F(SettingsWindowTest, TheTopicHasTheFocusWhenTheWindowOpens)
{
    Start();
    S().Window()->activateWindow();
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->parentWidget(), S().RadioGroup1.Widget());
}

} // namespace
