/*
 * Drives the demo form with simulated user input and checks which handlers ran by reading the
 * names in the form's events list. Each fixture creates the application, the main demo form and a
 * Script; the tests read the message boxes and dialogs that were shown from the Script's
 * MessageBoxes and Log. The events list is cleared after Show, so only each test's own actions
 * count. The tests cover which changes raise OnChange or OnClick (a user's or a program's), tab
 * visibility, clicks on a panel, Enter and Esc, exceptions thrown from handlers at any depth, and
 * the save dialog.
 */
#include "tests/ui/DemoForms.h"
#include "ui/Script.h"
#include "ui/UserInput.h"
#include <QAbstractButton>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

struct DemoFixture : ::testing::Test {
    ui::Application app{"Курс"};
    TForm_demo* main = nullptr;
    ui::Script script;

    void SetUp() override
    {
        app.CreateForm(main);
        main->Show();
        // Show itself records events such as "show" and "activate", so the list is emptied before
        // the test acts.
        main->events.clear();
    }
};

using TabChange = DemoFixture;

TEST_F(TabChange, OnlyTheUsersClickRaisesOnChange)
{
    ui::PageControl& pages = main->PageControl1;
    EXPECT_EQ(pages.ActivePage(), &main->TabSheet1);
    // A change made by the program raises no OnChange, so the list stays empty.
    pages.SetActivePage(&main->TabSheet3);
    EXPECT_EQ(main->events, Events{}) << "set by program";
    EXPECT_TRUE(ui::UserClickTab(pages, main->TabSheet2));
    EXPECT_EQ(pages.ActivePage(), &main->TabSheet2);
    EXPECT_EQ(main->events, (Events{"tab change"}));
    // A click on the tab that is already active still reaches the tab bar, so the call returns
    // true, but no second "tab change" is added.
    EXPECT_TRUE(ui::UserClickTab(pages, main->TabSheet2));
    EXPECT_EQ(main->events, (Events{"tab change"})) << "the tab already active";
}

TEST_F(TabChange, HidingTheActiveTabMovesToTheNextVisibleWithoutOnChange)
{
    ui::PageControl& pages = main->PageControl1;
    pages.SetActivePage(&main->TabSheet2);
    // Trace: with 2 active, hiding 2 moves to 3; hiding 3 wraps round to 1; hiding 1 leaves no
    // page. Making 2 visible again does not activate it; only the user's click does, and that
    // click is the one event.
    main->TabSheet2.SetTabVisible(false);
    EXPECT_EQ(pages.ActivePage(), &main->TabSheet3);
    main->TabSheet3.SetTabVisible(false);
    EXPECT_EQ(pages.ActivePage(), &main->TabSheet1) << "wraps round";
    main->TabSheet1.SetTabVisible(false);
    EXPECT_EQ(pages.ActivePage(), nullptr) << "no visible tab, no active page";
    EXPECT_FALSE(ui::UserClickTab(pages, main->TabSheet1));
    main->TabSheet2.SetTabVisible(true);
    EXPECT_EQ(pages.ActivePage(), nullptr);
    EXPECT_TRUE(ui::UserClickTab(pages, main->TabSheet2));
    EXPECT_EQ(pages.ActivePage(), &main->TabSheet2);
    EXPECT_EQ(main->events, (Events{"tab change"}));
}

using ItemIndex = DemoFixture;

TEST_F(ItemIndex, ProgrammaticChangeRaisesOnClickOnlyWhenTheValueChanges)
{
    // Trace: 2 raises "topic 2"; the repeated 2 changes nothing and raises nothing; -1 and 0 each
    // raise once, so three events in all.
    main->RadioGroup1.SetItemIndex(2);
    main->RadioGroup1.SetItemIndex(2);
    main->RadioGroup1.SetItemIndex(-1);
    main->RadioGroup1.SetItemIndex(0);
    EXPECT_EQ(main->events, (Events{"topic 2", "topic -1", "topic 0"}));
}

TEST_F(ItemIndex, UserClickOnAnItemRaisesOnClick)
{
    // Takes the group's second button (index 1) and a point 5 pixels in at half its height. The
    // point is mapped into the group's coordinates because UserClick takes a point within the
    // control.
    auto* second = main->RadioGroup1.Widget()->findChildren<QAbstractButton*>().at(1);
    const QPoint at = second->mapTo(main->RadioGroup1.Widget(), QPoint(5, second->height() / 2));
    EXPECT_TRUE(ui::UserClick(main->RadioGroup1, at));
    EXPECT_EQ(main->RadioGroup1.ItemIndex(), 1);
    EXPECT_EQ(main->events, (Events{"topic 1"}));
}

using PanelSurface = DemoFixture;

TEST_F(PanelSurface, ClicksAndMovesOverChildrenDoNotReachThePanel)
{
    ui::Panel& panel = main->Panel1;
    EXPECT_TRUE(ui::UserClick(main->Label1));
    // (6, 10) lies on the check box itself, so the box toggles rather than passing the click to
    // the panel.
    EXPECT_TRUE(ui::UserClick(main->CheckBox1, QPoint(6, 10)));
    EXPECT_TRUE(ui::UserMouseMove(main->Label1, QPoint(3, 3)));
    EXPECT_TRUE(main->CheckBox1.Checked()) << "the check box took its own click";
    EXPECT_EQ(main->events, Events{});
    // (250, 180) is a point on the panel that none of its children cover, so the panel raises both
    // events.
    EXPECT_TRUE(ui::UserClick(panel, QPoint(250, 180)));
    EXPECT_TRUE(ui::UserMouseMove(panel, QPoint(250, 180)));
    EXPECT_EQ(main->events, (Events{"panel click", "panel move"}));
}

TEST_F(PanelSurface, HiddenPanelTakesNoClick)
{
    main->Panel1.SetVisible(false);
    EXPECT_FALSE(main->Panel1.Visible());
    // UserClick returns false for a hidden control, and nothing is recorded.
    EXPECT_FALSE(ui::UserClick(main->Panel1, QPoint(250, 180)));
    EXPECT_EQ(main->events, Events{});
}

using EnterAndEsc = DemoFixture;

TEST_F(EnterAndEsc, EnterPressesTheFocusedButtonEscNothing)
{
    // Each pass presses the focused Button4 once with "12" and then, with the button disabled,
    // nothing with "13". That gives two "parsed" events and leaves parsed at 12.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        main->Edit1.SetText("12");
        main->Button4.Widget()->setFocus();
        EXPECT_TRUE(ui::UserKey(*main, key));
        main->Button4.SetEnabled(false); // a disabled button has no focus and takes no key
        main->Edit1.SetText("13");
        EXPECT_TRUE(ui::UserKey(*main, key));
        main->Button4.SetEnabled(true);
    }
    EXPECT_EQ(main->events, (Events{"parsed", "parsed"}));
    EXPECT_EQ(main->parsed, 12);
    main->events.clear();
    main->Button4.Widget()->setFocus();
    // Esc with a button focused presses nothing, as does each key with the edit focused below.
    EXPECT_TRUE(ui::UserKey(*main, Qt::Key_Escape));
    main->Edit1.Widget()->setFocus();
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        EXPECT_TRUE(ui::UserKey(*main, key)) << "no default button: the edit's Enter presses nothing";
    EXPECT_EQ(main->events, Events{});

    TForm_child* child = nullptr;
    app.CreateForm(child);
    main->modalChild = child;
    // The answer runs while the child is shown modally from Button1's handler, which records
    // "open", "activate" and "back". Inside it, Esc leaves the child open, and Return presses the
    // focused Button3.
    script.AnswerModal(*child, [&] {
        child->Button2.Widget()->setFocus();
        ui::UserKey(*child, Qt::Key_Escape);
        EXPECT_TRUE(child->Visible()) << "Esc closes no modal form";
        // Readies an answer for the dialog that Button3 opens, so that the preview is answered
        // rather than left waiting inside the modal form.
        script.AnswerDialog();
        child->Button3.Widget()->setFocus(); // "Просмотр"
        EXPECT_TRUE(ui::UserKey(*child, Qt::Key_Return));
    });
    main->Button1.Widget()->setFocus(); // "Открыть"
    EXPECT_TRUE(ui::UserKey(*main, Qt::Key_Return));
    EXPECT_EQ(main->events, (Events{"open", "activate", "back"}));
    ASSERT_FALSE(script.Log().empty());
    EXPECT_EQ(script.Log().back().caption, "Предварительный просмотр") << "Enter pressed the modal form's button";
}

// No button is a form's default: Enter in a field or on another control presses none.
TEST_F(EnterAndEsc, EnterOutsideAButtonPressesNone)
{
    // Typing into the edit and pressing Return there raises no event and shows no message box.
    EXPECT_TRUE(ui::UserType(main->Edit1, "7"));
    EXPECT_TRUE(ui::UserKey(*main, Qt::Key_Return));
    main->CheckBox1.Widget()->setFocus();
    EXPECT_TRUE(ui::UserKey(*main, Qt::Key_Enter));
    EXPECT_EQ(main->events, Events{});
    EXPECT_TRUE(script.MessageBoxes().empty());
}

using HandlerException = DemoFixture;

TEST_F(HandlerException, IsShownWithTheApplicationTitleAndTheProgramGoesOn)
{
    // "ab" makes the conversion in Button4's handler throw. The exception is shown once, titled
    // with the application's name, and a later click with "12" still works.
    ui::UserType(main->Edit1, "ab");
    EXPECT_TRUE(ui::UserClick(main->Button4));
    EXPECT_EQ(main->events, Events{}) << "the handler stopped at the conversion";
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].caption, "Курс");
    EXPECT_EQ(script.MessageBoxes()[0].text, "'ab' is not a valid integer value");
    main->Edit1.SetText("12");
    EXPECT_TRUE(ui::UserClick(main->Button4));
    EXPECT_EQ(main->parsed, 12);
    EXPECT_EQ(main->events, (Events{"parsed"}));
}

TEST_F(HandlerException, InsideAHandlerStopsTheOuterHandler)
{
    // A programmatic index change runs OnClick inside the caller: its exception ends
    // the caller too, and is shown once.
    main->RadioGroup1.OnClick = [] { throw std::runtime_error("inner"); };
    // SetItemIndex runs the group's OnClick synchronously inside this handler, so the inner
    // exception also ends Button2's handler before the push.
    main->Button2.OnClick = [this] {
        main->RadioGroup1.SetItemIndex(1);
        main->events.push_back("not reached");
    };
    ui::UserClick(main->Button2);
    EXPECT_EQ(main->events, Events{});
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].text, "inner");
}

// Every property set by program that runs a handler through Qt: Qt finishes its own
// work, so the control holds what was set, and then the outer handler stops.
TEST_F(HandlerException, FromAnyPropertySetByProgramStopsTheOuterHandler)
{
    // Each case names the handler to replace with one that throws, the property change that runs
    // it through Qt, and a check that the control kept the new value.
    struct Case {
        const char* name;
        ui::Handler& inner;
        std::function<void()> set;
        std::function<bool()> holdsWhatWasSet;
    };
    TForm_demo& f = *main;
    const Case cases[] = {
        {"edit", f.Edit1.OnChange, [&] { f.Edit1.SetText("12"); }, [&] { return f.Edit1.Text() == "12"; }},
        {"check box", f.CheckBox1.OnClick, [&] { f.CheckBox1.SetChecked(true); },
         [&] { return f.CheckBox1.Checked(); }},
        {"radio group", f.RadioGroup1.OnClick, [&] { f.RadioGroup1.SetItemIndex(2); },
         [&] { return f.RadioGroup1.ItemIndex() == 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is taken first, so each case must add exactly one box.
        const std::size_t boxes = script.MessageBoxes().size();
        // Assigning through the reference replaces the form's own handler.
        c.inner = [] { throw ui::Error("inner"); };
        f.Button2.OnClick = [&] {
            c.set();
            f.events.push_back("not reached");
        };
        ui::UserClick(f.Button2);
        // Clearing the handler keeps it from throwing when a later case's setter raises it, for
        // example the edit's OnChange.
        c.inner = {};
        EXPECT_EQ(f.events, Events{});
        EXPECT_TRUE(c.holdsWhatWasSet());
        ASSERT_EQ(script.MessageBoxes().size(), boxes + 1);
        EXPECT_EQ(script.MessageBoxes().back().text, "inner");
    }
}

TEST_F(HandlerException, TwoHandlersDeepStopsBoth)
{
    // Chain: Button2 sets the check box, its OnClick sets the edit, and the edit's OnChange
    // throws. Both pushes are skipped, and a single box shows "innermost".
    main->Edit1.OnChange = [] { throw ui::Error("innermost"); };
    main->CheckBox1.OnClick = [this] {
        main->Edit1.SetText("12");
        main->events.push_back("middle not stopped");
    };
    main->Button2.OnClick = [this] {
        main->CheckBox1.SetChecked(true);
        main->events.push_back("outer not stopped");
    };
    ui::UserClick(main->Button2);
    EXPECT_EQ(main->events, Events{});
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].text, "innermost");
}

TEST_F(HandlerException, InAModalFormIsShownThereAndTheModalGoesOn)
{
    TForm_child* child = nullptr;
    app.CreateForm(child);
    main->modalChild = child;
    // The throw happens inside the modal form. The box is shown there, the child stays visible,
    // and Button1 still closes it; userWentOn proves the answer ran to its end.
    child->Button2.OnClick = [] { throw ui::Error("Cannot open file v_9.bmp"); };
    bool userWentOn = false;
    script.AnswerModal(*child, [&] {
        ui::UserClick(child->Button2);
        EXPECT_TRUE(child->Visible());
        ui::UserClick(child->Button1);
        userWentOn = true;
    });
    ui::UserClick(main->Button1);
    EXPECT_TRUE(userWentOn) << "the error ended the user's session in the modal window";
    EXPECT_EQ(main->events, (Events{"open", "activate", "back"}));
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].text, "Cannot open file v_9.bmp");
}

using SaveDialog = DemoFixture;

TEST_F(SaveDialog, RecordsWhatWasProposedAndReturnsTheChosenNameAsIs)
{
    // Answers are queued in order: the first Button3 click gets "answers" as chosen, and the
    // second is cancelled, leaving savedAs empty.
    script.AnswerSave("answers");
    script.CancelSave();
    ui::UserClick(main->Button3);
    EXPECT_EQ(main->savedAs, "answers") << "no extension added";
    main->savedAs.clear();
    ui::UserClick(main->Button3);
    EXPECT_EQ(main->savedAs, "");
    // One Log entry per dialog shown. The first records the caption, the proposed file name and
    // the filter the form passed.
    ASSERT_EQ(script.Log().size(), 2u);
    EXPECT_EQ(script.Log()[0].kind, ui::Shown::Kind::SaveDialog);
    EXPECT_EQ(script.Log()[0].caption, "Сохранить как");
    EXPECT_EQ(script.Log()[0].text, "03-205 №7  2002г..doc");
    EXPECT_EQ(script.Log()[0].filter, "Homework files (*.doc)|*.doc|All files (*.*)|*.*");
}

} // namespace
