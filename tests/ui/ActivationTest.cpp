/*
 * Tests of when a form's OnShow and OnActivate handlers run, read from the event lists that the
 * demo forms fill. The fixture creates a main form whose Button1 opens a child modally, and a
 * child whose Button2 opens a grandchild modally. It shows the main form and clears its events, so
 * each test starts with main on top and nothing logged. A modal window is answered by a callback
 * queued on the script before the click that opens it. Script::Log then lists the shown windows in
 * the order they appeared.
 */
#include "tests/ui/DemoForms.h"
#include "ui/Script.h"
#include "ui/UserInput.h"
#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

// CreateForm fills each null pointer with a new form. The modalChild and nested links are set only
// after all three forms exist.
struct Activation : ::testing::Test {
    ui::Application app{"Курс"};
    TForm_demo* main = nullptr;
    TForm_child* child = nullptr;
    TForm_child* grandchild = nullptr;
    // Declared last, so it is destroyed first, while the forms and the application still exist and
    // the test is still running.
    ui::Script script;

    void SetUp() override
    {
        app.CreateForm(main);
        app.CreateForm(child);
        app.CreateForm(grandchild);
        main->modalChild = child;
        child->nested = grandchild;
        main->Show();
        // Showing the main form already logged "show" and "activate". Clearing here leaves only
        // what the test's own steps cause.
        main->events.clear();
    }
};

// OnShow runs only when a hidden form becomes visible. A visible form that is not on top gets a
// second "activate" but no second "show".
TEST_F(Activation, ShowRunsOnShowThenOnActivateOnlyFromHidden)
{
    ui::Form& other = *child;
    other.Show();
    EXPECT_EQ(child->events, (Events{"show", "activate"}));
    other.Show(); // already on top: nothing
    EXPECT_EQ(child->events, (Events{"show", "activate"}));
    main->Show(); // visible but not on top: brought to the front and activated, not shown again
    EXPECT_EQ(main->events, (Events{"activate"}));
    other.Show();
    EXPECT_EQ(child->events, (Events{"show", "activate", "activate"}));
}

TEST_F(Activation, RunsAgainWhenAnOwnModalChildCloses)
{
    // The answer runs while the child is modal. Its Button1 calls Close, so ShowModal returns. The
    // main form is activated before Button1Click logs "back".
    script.AnswerModal(*child, [&] {
        EXPECT_TRUE(child->Modal());
        EXPECT_FALSE(ui::UserClick(main->Button2)) << "the form under a modal window is blocked";
        EXPECT_TRUE(ui::UserClick(child->Button1));
    });
    EXPECT_TRUE(ui::UserClick(main->Button1));
    EXPECT_EQ(main->events, (Events{"open", "activate", "back"}));
    EXPECT_EQ(child->events, (Events{"show", "activate"}));
    EXPECT_FALSE(child->Visible());
}

TEST_F(Activation, NestedModalWindowsActivateTheOneBelowInTurn)
{
    // The child's Button2 opens the grandchild modally from inside the child's answer. That answer
    // goes on only after the grandchild's answer has closed it.
    script.AnswerModal(*child, [&] {
        EXPECT_TRUE(ui::UserClick(child->Button2));
        EXPECT_TRUE(child->Visible());
    });
    script.AnswerModal(*grandchild, [&] {
        EXPECT_FALSE(ui::UserClick(child->Button1)) << "only the top modal window takes input";
        EXPECT_TRUE(ui::UserCloseBox(*grandchild));
    });
    ui::UserClick(main->Button1);
    EXPECT_EQ(grandchild->events, (Events{"show", "activate"}));
    // The child's second "activate" comes when the grandchild closes. The main form is activated
    // once, when the child closes.
    EXPECT_EQ(child->events, (Events{"show", "activate", "activate"}));
    EXPECT_EQ(main->events, (Events{"open", "activate", "back"}));
    ASSERT_EQ(script.Log().size(), 2u);
    EXPECT_EQ(script.Log()[1].form, grandchild);
}

// A plain QDialog run from the child counts as one of its own windows. When it closes, the child
// is activated again, already inside the same answer.
TEST_F(Activation, ModalDialogCountsAsOwnWindow)
{
    script.AnswerModal(*child, [&] {
        ui::UserClick(child->Button3);
        EXPECT_EQ(child->events, (Events{"show", "activate", "activate"}));
    });
    script.AnswerDialog([](QDialog& dialog) { EXPECT_TRUE(dialog.isVisible()); });
    ui::UserClick(main->Button1);
    ASSERT_EQ(script.Log().size(), 2u);
    EXPECT_EQ(script.Log()[1].kind, ui::Shown::Kind::Dialog);
    EXPECT_EQ(script.Log()[1].caption, "Предварительный просмотр");
}

// A message box and a save dialog closing do not activate the main form. The log keeps them in
// click order, the message box first.
TEST_F(Activation, NotAfterMessageBoxOrSaveDialog)
{
    script.AnswerSave("out.doc");
    ui::UserClick(main->Button2);
    ui::UserClick(main->Button3);
    EXPECT_EQ(main->events, Events{});
    ASSERT_EQ(script.Log().size(), 2u);
    EXPECT_EQ(script.Log()[0].kind, ui::Shown::Kind::MessageBox);
    EXPECT_EQ(script.Log()[0].text, "Введены не все данные.");
    EXPECT_EQ(script.Log()[0].caption, "Ошибка");
    EXPECT_EQ(script.Log()[0].icon, ui::MessageIcon::Error);
}

// A modeless form closed with Close hands activation to the visible form beneath it.
TEST_F(Activation, ClosingAModelessFormActivatesTheOneBelow)
{
    child->Show();
    child->Close();
    EXPECT_FALSE(child->Visible());
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(main->events, (Events{"activate"}));
}

// No answer is queued, so the script closes the modal child itself. ShowModal still returns as
// usual, and the problem names the form.
TEST_F(Activation, UnansweredModalIsClosedAndReported)
{
    ui::UserClick(main->Button1);
    EXPECT_FALSE(child->Visible());
    EXPECT_EQ(main->events, (Events{"open", "activate", "back"}));
    const std::vector<std::string> problems = script.TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Form_child"), std::string::npos);
}

} // namespace
