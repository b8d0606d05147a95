/*
 * Runs the whole program through Application::Execute and checks start-up, modal loops and
 * shutdown. Execute runs the event loop itself, so user actions are posted beforehand with Later
 * and run in posting order once the loop starts. Forms are made in the start-up callback, and the
 * first test shows that the one created first becomes the main form. The tests check that only the
 * main form is shown, that closing it ends the loop even with a modal form open, and that
 * exceptions from handlers or from start-up are shown in a box while Execute returns 0.
 */
#include "tests/ui/DemoForms.h"
#include "ui/Script.h"
#include "ui/UserInput.h"
#include <QCoreApplication>
#include <QMetaObject>
#include <gtest/gtest.h>

namespace {

// Posts a user's action to run once the event loop is running (no timer involved).
void Later(std::function<void()> action)
{
    // A queued invocation on the application object runs on the loop's next pass, and several of
    // them run in the order they were posted.
    QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

TEST(Program, RunShowsOnlyTheMainFormAndEndsWhenItCloses)
{
    ui::Application app("Курс");
    TForm_demo* main = nullptr;
    TForm_child* child = nullptr;
    bool childVisible = true;
    Later([&] {
        // Read inside the loop, after start-up, to see that creating the child did not show it.
        childVisible = child->Visible();
        EXPECT_TRUE(main->Visible());
        // Closing the main form through its close box ends the loop, so Execute returns.
        ui::UserCloseBox(*main);
    });
    EXPECT_EQ(app.Execute([&](ui::Application& a) {
                  a.CreateForm(main);
                  a.CreateForm(child);
              }),
              0);
    EXPECT_EQ(app.MainForm(), main);
    EXPECT_FALSE(childVisible);
    EXPECT_FALSE(main->Visible());
}

TEST(Program, ClosingTheMainFormEndsItWithAModalWindowOpen)
{
    ui::Application app("Курс");
    TForm_demo* main = nullptr;
    TForm_child* child = nullptr;
    TForm_child* other = nullptr;
    ui::Script script;
    Later([&] {
        other->Show();
        // Button1 shows the child modally, and the answer closes main from inside that modal show.
        ui::UserClick(main->Button1);
    });
    app.Execute([&](ui::Application& a) {
        a.CreateForm(main);
        a.CreateForm(child);
        a.CreateForm(other);
        main->modalChild = child;
        script.AnswerModal(*child, [&] { main->Close(); });
    });
    // The modal show returned, the handler ran to its end, and the loop ended; nothing
    // was activated on the way out.
    EXPECT_EQ(main->events, (std::vector<std::string>{"show", "activate", "open", "back"}));
    EXPECT_FALSE(main->Visible());
    EXPECT_FALSE(child->Visible());
    EXPECT_FALSE(other->Visible());
}

TEST(Program, EventLoopGoesOnAfterAnExceptionInAHandler)
{
    ui::Application app("Курс");
    TForm_demo* main = nullptr;
    ui::Script script;
    Later([&] {
        // "1x" fails to convert and shows the first box. The next action's "$1F" is parsed as 31,
        // and Button2's message is the second box.
        ui::UserType(main->Edit1, "1x");
        ui::UserClick(main->Button4);
    });
    Later([&] {
        main->Edit1.SetText("$1F");
        ui::UserClick(main->Button4);
    });
    Later([&] { ui::UserClick(main->Button2); });
    Later([&] { main->Close(); });
    EXPECT_EQ(app.Execute([&](ui::Application& a) { a.CreateForm(main); }), 0);
    EXPECT_EQ(main->parsed, 31);
    const auto boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "'1x' is not a valid integer value");
    EXPECT_EQ(boxes[0].caption, "Курс");
    EXPECT_EQ(boxes[1].text, "Введены не все данные.");
}

TEST(Program, AnExceptionEscapingStartUpIsShownAndReturnsZero)
{
    ui::Application app("Курс");
    ui::Script script;
    // The start-up callback throws before any form exists; the error is still shown and Execute
    // returns 0.
    const int result = app.Execute([](ui::Application&) { throw ui::Error("Bitmap image is not valid"); });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].caption, "Курс");
    EXPECT_EQ(script.MessageBoxes()[0].text, "Bitmap image is not valid");
}

TEST(Program, UnscriptedModalShowRunsItsOwnLoopUntilClosed)
{
    ui::Application app("Курс");
    TForm_demo* main = nullptr;
    TForm_child* child = nullptr;
    app.CreateForm(main);
    app.CreateForm(child);
    main->Show();
    main->events.clear();
    // With no Script, ShowModal runs its own loop. The queued action finds the child modal, has
    // its click on main refused, and closes the child with Button1, which gives Cancel.
    Later([&] {
        EXPECT_TRUE(child->Modal());
        EXPECT_FALSE(ui::UserClick(main->Button2));
        ui::UserClick(child->Button1);
    });
    EXPECT_EQ(child->ShowModal(), ui::ModalResult::Cancel);
    EXPECT_FALSE(child->Visible());
    EXPECT_EQ(main->events, (std::vector<std::string>{"activate"}));
}

} // namespace
