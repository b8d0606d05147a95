/*
 * Checks what a press on the settings window's Button4 does for each mode and topic. It checks
 * which window opens first and what the target then holds: the designation text, the variant
 * number, the faculty and which task tabs are visible. After the click, Read gathers these values
 * into Received, and Tabs5, Tabs7 and Tabs9 list a window's task tabs in task order to line up
 * with the tick vectors. Further cases cover the tab caption that names the visible tasks and the
 * range the group modes write. They also cover refused presses on empty or non-numeric fields,
 * which show a box, open nothing and leave earlier values alone.
 */
#include "group/Group_zad.h"
#include "statements/Ind_zad.h"
#include "practice/Obuch_analit.h"
#include "practice/Obuch_linal.h"
#include "practice/Obuch_vect.h"
#include "answers/Otv_group.h"
#include "answers/Otv_ind.h"
#include "app/Parol.h"
#include "tests/app/SettingsFixture.h"
#include "practice/Test_analit.h"
#include "practice/Test_linal.h"
#include "practice/Test_vect.h"
#include "engine/VariantDesignation.h"
#include <functional>

namespace {

// What a target window received.
struct Received {
    std::string designation;
    std::int32_t variantNumber = 0;
    std::int32_t faculty = 0;
    // One entry per tab passed to Read, true when that tab is visible; empty when no tabs are
    // passed.
    std::vector<bool> tabs;
};

template <class Window>
Received Read(const Window& w, const ui::Edit& field, std::vector<const ui::TabSheet*> tabs = {})
{
    // The designation comes from the given edit field, which differs from window to window, while
    // the seed and faculty come from the window's request.
    Received r{field.Text(), w.Request.variantNumber, w.Request.student.faculty, {}};
    for (const ui::TabSheet* tab : tabs)
        r.tabs.push_back(tab->TabVisible());
    return r;
}

template <class Window>
std::vector<const ui::TabSheet*> Tabs5(const Window& w)
{
    return {&w.TabSheet1, &w.TabSheet2, &w.TabSheet3, &w.TabSheet4, &w.TabSheet5};
}
template <class Window>
std::vector<const ui::TabSheet*> Tabs7(const Window& w)
{
    // Each list extends the shorter one, so index i is always TabSheet(i+1) and lines up with task
    // i+1.
    auto tabs = Tabs5(w);
    tabs.insert(tabs.end(), {&w.TabSheet6, &w.TabSheet7});
    return tabs;
}
template <class Window>
std::vector<const ui::TabSheet*> Tabs9(const Window& w)
{
    auto tabs = Tabs7(w);
    tabs.insert(tabs.end(), {&w.TabSheet8, &w.TabSheet9});
    return tabs;
}

using DispatchTest = SettingsTest;

// Every row of the dispatch: the window that opens first and what the target holds.
// Tasks 2 and 4 are unticked, so their tabs are hidden.
TEST_F(DispatchTest, EveryModeAndTopicReachesItsWindowWithTheStudentsData)
{
    // Entries 1 and 3 are false because CheckBox2 and CheckBox4 are unticked in every row. Linear
    // algebra has nine entries, analytic geometry seven and vector algebra five.
    const std::vector<bool> lin = {true, false, true, false, true, true, true, true, true};
    const std::vector<bool> vekt = {true, false, true, false, true};
    const std::vector<bool> analit = {true, false, true, false, true, true, true};
    // The Mode 3 row opens Form_parol first, so it reads Form_otv_ind, which has no tabs. The Mode
    // 0, Topic 2 row reads Form_ind_zad's nine tabs, where tabs 8 and 9 stay hidden because
    // analytic geometry has seven tasks.
    const struct {
        int mode;
        int topic;
        ui::Form* shown;
        std::function<Received()> read;
        std::vector<bool> tabs;
    } rows[] = {
        {0, 0, Form_ind_zad, [] { return Read(*Form_ind_zad, Form_ind_zad->Edit1, Tabs9(*Form_ind_zad)); }, lin},
        {0, 2, Form_ind_zad, [] { return Read(*Form_ind_zad, Form_ind_zad->Edit1, Tabs9(*Form_ind_zad)); },
         {true, false, true, false, true, true, true, false, false}},
        {2, 0, Form_test_la, [] { return Read(*Form_test_la, Form_test_la->Edit177, Tabs9(*Form_test_la)); }, lin},
        {2, 1, Form_test_vekt, [] { return Read(*Form_test_vekt, Form_test_vekt->Edit38, Tabs5(*Form_test_vekt)); }, vekt},
        {2, 2, Form_test_an, [] { return Read(*Form_test_an, Form_test_an->Edit68, Tabs7(*Form_test_an)); }, analit},
        {3, 1, Form_parol, [] { return Read(*Form_otv_ind, Form_otv_ind->Edit1); }, {}},
        {5, 0, Form_ob_la, [] { return Read(*Form_ob_la, Form_ob_la->Edit177, Tabs9(*Form_ob_la)); }, lin},
        {5, 1, Form_ob_vekt, [] { return Read(*Form_ob_vekt, Form_ob_vekt->Edit38, Tabs5(*Form_ob_vekt)); }, vekt},
        {5, 2, Form_ob_an, [] { return Read(*Form_ob_an, Form_ob_an->Edit68, Tabs7(*Form_ob_an)); }, analit},
    };
    Start();
    for (const auto& row : rows) {
        SCOPED_TRACE("Mode " + std::to_string(row.mode) + ", Topic " + std::to_string(row.topic));
        Choose(row.topic, row.mode);
        // Unticked after Choose in every row; the expected tab vectors rely on this.
        S().CheckBox2.SetChecked(false);
        S().CheckBox4.SetChecked(false);
        // Year, faculty, course, group, list number and first number; the first number stays empty
        // because these modes do not use it.
        Fill({"2002", "3", "2", "5", "7", ""});
        const std::size_t before = Opened().size();
        // Queued before the click, because the click shows the window modally and does not return
        // until it closes.
        script.AnswerModal(*row.shown);
        ASSERT_TRUE(ui::UserClick(S().Button4));
        // Exactly one window opens per accepted press.
        ASSERT_EQ(Opened().size(), before + 1);
        EXPECT_EQ(Opened().back(), row.shown);
        const Received got = row.read();
        EXPECT_EQ(got.designation, "03-205 №7  2002г.");
        // The same value in every row, because every mode hands on the seed of the same student
        // data.
        EXPECT_EQ(got.variantNumber, -1454515973);
        EXPECT_EQ(got.faculty, 3);
        EXPECT_EQ(got.tabs, row.tabs);
    }
    EXPECT_TRUE(script.MessageBoxes().empty());
    // The vector algebra windows get the full stop of their header.
    EXPECT_EQ(Form_test_vekt->Label36.Caption(), "Векторная");
    EXPECT_EQ(Form_test_vekt->Label37.Caption(), "алгебра.");
    EXPECT_EQ(Form_ob_vekt->Label36.Caption(), "Векторная");
    EXPECT_EQ(Form_ob_vekt->Label37.Caption(), "алгебра.");
}

TEST_F(DispatchTest, AllTasksTabCaptionFollowsTheSelectedTasks)
{
    const struct {
        int topic;
        std::vector<int> untick;
        const char* caption;
        std::vector<bool> tabs;
    } cases[] = {
        {0, {}, "1-2-3-4-5-6-7-8-9", {true, true, true, true, true, true, true, true, true}},
        {1, {}, "1-2-3-4-5", {true, true, true, true, true, false, false, false, false}},
        {0, {1, 3, 5, 6, 7, 8, 9}, "2-4", {false, true, false, true, false, false, false, false, false}},
        {2, {1, 2, 3, 4, 5, 6, 7}, "", {false, false, false, false, false, false, false, false, false}},
    };
    Start();
    const std::array<ui::CheckBox*, 9> boxes{&S().CheckBox1, &S().CheckBox2, &S().CheckBox3,
                                             &S().CheckBox4, &S().CheckBox5, &S().CheckBox6,
                                             &S().CheckBox7, &S().CheckBox8, &S().CheckBox9};
    // Choose gets Mode 0 each time, so Form_ind_zad is always the target.
    for (const auto& c : cases) {
        Choose(c.topic, 0);
        // Task n is boxes[n - 1]; task numbers start at 1.
        for (int n : c.untick)
            boxes[static_cast<std::size_t>(n - 1)]->SetChecked(false);
        Fill({"2002", "3", "2", "5", "7", ""});
        script.AnswerModal(*Form_ind_zad);
        ASSERT_TRUE(ui::UserClick(S().Button4));
        // TabSheet10 names the visible tasks joined by "-". Leaving only 2 and 4 ticked gives
        // "2-4", vector algebra stops at 5, and no visible task gives an empty caption.
        EXPECT_EQ(Form_ind_zad->TabSheet10.Caption(), c.caption);
        EXPECT_EQ(Read(*Form_ind_zad, Form_ind_zad->Edit1, Tabs9(*Form_ind_zad)).tabs, c.tabs) << c.caption;
    }
}

// Modes 1 and 4: "Количество" is the count, "Нумерацию начать с" the first number.
TEST_F(DispatchTest, GroupModesWriteTheRangeOfListNumbers)
{
    // last is first + count - 1. Count 25 from 1 gives 25, count 1 from 12 gives 12, and count 0
    // from 5 gives 4, so that range text runs backwards.
    const struct {
        int mode;
        const char* count;
        const char* first;
        std::int32_t last;
        const char* range;
    } cases[] = {
        {1, "25", "1", 25, "Варианты с 03-205 №1  2002г. по 03-205 №25  2002г."},
        {1, "1", "12", 12, "Варианты с 03-205 №12  2002г. по 03-205 №12  2002г."},
        {4, "25", "1", 25, "Варианты с 03-205 №1  2002г. по 03-205 №25  2002г."},
        {4, "0", "5", 4, "Варианты с 03-205 №5  2002г. по 03-205 №4  2002г."},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        Choose(0, c.mode);
        Fill({"2002", "3", "2", "5", c.count, c.first});
        // Mode 4 shows the password window and fills Form_otv_group; Mode 1 shows Form_group_zad
        // directly.
        const bool answers = c.mode == 4;
        script.AnswerModal(answers ? static_cast<ui::Form&>(*Form_parol) : *Form_group_zad);
        ASSERT_TRUE(ui::UserClick(S().Button4));
        ASSERT_FALSE(Opened().empty());
        EXPECT_EQ(Opened().back(), answers ? static_cast<ui::Form*>(Form_parol) : Form_group_zad);
        const std::int32_t first = std::stoi(c.first);
        const StudentData student{2002, 3, 2, 5};
        // A generic lambda, so the same checks run on both window types, which share these member
        // names.
        auto check = [&](const auto& w) {
            EXPECT_EQ(w.Edit1.Text(), VariantDesignation(student, first));
            EXPECT_EQ(w.VariantNumber, VariantNumber(student, first));
            EXPECT_EQ(w.Request.student.faculty, 3);
            EXPECT_EQ(w.Request.range.first, first);
            EXPECT_EQ(w.CurrentNumber, first);
            EXPECT_EQ(w.Request.range.last, c.last);
            EXPECT_EQ(w.Label3.Caption(), c.range);
        };
        if (answers)
            check(*Form_otv_group);
        else
            check(*Form_group_zad);
        // The settings window keeps the first number in ListNumber and the count in VariantCount.
        EXPECT_EQ(S().ListNumber, first);
        EXPECT_EQ(S().VariantCount, std::stoi(c.count));
    }
}

TEST_F(DispatchTest, AnEmptyFieldGivesTheErrorBoxAndOpensNothing)
{
    const struct {
        int mode;
        std::array<std::string, 6> texts;
        bool accepted;
    } cases[] = {
        {2, {"", "3", "2", "5", "7", ""}, false},
        {2, {"2002", "", "2", "5", "7", ""}, false},
        {2, {"2002", "3", "", "5", "7", ""}, false},
        {2, {"2002", "3", "2", "", "7", ""}, false},
        {2, {"2002", "3", "2", "5", "", ""}, false},
        {4, {"2002", "3", "2", "5", "7", ""}, false}, // the shown first number is needed
        {1, {"2002", "3", "2", "5", "", "1"}, false},
        // Last, as they change the members:
        {0, {"2002", "3", "2", "5", "7", ""}, true},  // the hidden first number is not needed
        {0, {"2002", " ", "2", "5", "7", ""}, false}, // a blank passes here and fails to convert
    };
    Start();
    // A first press sets the members that a refused press must leave alone.
    Choose(0, 2);
    Fill({"2001", "4", "1", "6", "8", ""});
    script.AnswerModal(*Form_test_la);
    ASSERT_TRUE(ui::UserClick(S().Button4));
    for (const auto& c : cases) {
        SCOPED_TRACE("Mode " + std::to_string(c.mode) + " year '" + c.texts[0] + "' faculty '" + c.texts[1] + "'");
        Choose(0, c.mode);
        Fill(c.texts);
        const std::size_t opened = Opened().size();
        const std::size_t boxes = script.MessageBoxes().size();
        // Only an accepted press opens a window, so only then is an answer queued.
        if (c.accepted)
            script.AnswerModal(*Form_ind_zad);
        ASSERT_TRUE(ui::UserClick(S().Button4));
        EXPECT_EQ(Opened().size(), opened + (c.accepted ? 1 : 0));
        EXPECT_EQ(script.MessageBoxes().size(), boxes + (c.accepted ? 0 : 1));
        // The blank case is refused at conversion with another message, so only the empty-field
        // refusals are checked for text, caption, icon and untouched members.
        if (c.accepted || c.texts[1] == " ")
            continue;
        const ui::Shown box = script.MessageBoxes().back();
        EXPECT_EQ(box.text, "Введены не все данные.");
        EXPECT_EQ(box.caption, "Ошибка");
        EXPECT_EQ(box.icon, ui::MessageIcon::Error);
        // Still 2001 and 8 from the first press: a refused press writes neither member.
        EXPECT_EQ(S().StudyYear, 2001);
        EXPECT_EQ(S().ListNumber, 8);
    }
}

TEST_F(DispatchTest, ATextThatIsNoNumberStopsAtItsFieldAndOpensNothing)
{
    Start();
    Choose(0, 0);
    Fill({"2001", "4", "1", "6", "8", ""});
    script.AnswerModal(*Form_ind_zad);
    ASSERT_TRUE(ui::UserClick(S().Button4));
    const std::string designationBefore = Form_ind_zad->Edit1.Text();
    const std::size_t opened = Opened().size();

    // The fourth field, the group number, is not a number.
    Fill({"2002", "3", "2", "ab", "7", ""});
    ASSERT_TRUE(ui::UserClick(S().Button4));
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].text, "'ab' is not a valid integer value");
    // Unlike the empty-field box, this one carries the program title as its caption.
    EXPECT_EQ(script.MessageBoxes()[0].caption, ProgramTitle);
    EXPECT_EQ(Opened().size(), opened);
    EXPECT_EQ(Form_ind_zad->Edit1.Text(), designationBefore);
    // Conversion stops at the bad field. Year, faculty and course already hold the new 2002, 3 and
    // 2, while group and list number keep 6 and 8 from the first press.
    EXPECT_EQ((std::array{S().StudyYear, S().Faculty, S().Course, S().GroupNumber, S().ListNumber}),
              (std::array<std::int32_t, 5>{2002, 3, 2, 6, 8}));

    // In the group Modes the first number is converted before everything else.
    Choose(0, 1);
    // Every field is new, yet StudyYear stays 2002, so the bad first number was refused before the
    // year was converted.
    Fill({"1999", "9", "9", "9", "9", "1q"});
    ASSERT_TRUE(ui::UserClick(S().Button4));
    ASSERT_EQ(script.MessageBoxes().size(), 2u);
    EXPECT_EQ(script.MessageBoxes()[1].text, "'1q' is not a valid integer value");
    EXPECT_EQ(S().StudyYear, 2002);
}

} // namespace
