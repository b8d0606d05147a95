#include "tests/ui/DemoForms.h"
#include "ui/ModalDialog.h"
#include "ui/SaveDialog.h"
#include "ui/Script.h"
#include <QDialog>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A test fails by itself on what its Script reports when it ends: an answer no window
// took, a window that found no answer. These tests catch those failures in a spy so the
// suite stays green, and show which of them reach the test.

namespace {

// The failures that `body` would give the running test.
std::vector<std::string> FailuresOf(const std::function<void()>& body)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter spy(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        body();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

struct ScriptLeftovers : ::testing::Test {
    ui::Application app{"Курс"};
    TForm_demo* main = nullptr;
    TForm_child* child = nullptr;

    void SetUp() override
    {
        app.CreateForm(main);
        app.CreateForm(child);
    }
};

TEST_F(ScriptLeftovers, AnAnswerNoWindowTakesFailsTheTestNamingItAndWhereItWasQueued)
{
    struct Case {
        const char* what;
        std::function<void(ui::Script&)> queue;
        int line;
        std::string failure;
    };
    // Each queue sits on its own line, which the failure names.
    const std::vector<Case> cases = {
        {"modal form", [&](ui::Script& s) { s.AnswerModal(*child); }, __LINE__,
         "unused answer for a modal form 'Form_child', queued at ScriptLeftoversTest.cpp:"},
        {"modal dialog", [](ui::Script& s) { s.AnswerDialog(); }, __LINE__,
         "unused answer for a modal dialog, queued at ScriptLeftoversTest.cpp:"},
        {"save", [](ui::Script& s) { s.AnswerSave("Вариант.rtf"); }, __LINE__,
         "unused answer for a save dialog, queued at ScriptLeftoversTest.cpp:"},
        {"cancelled save", [](ui::Script& s) { s.CancelSave(); }, __LINE__,
         "unused answer for a save dialog, queued at ScriptLeftoversTest.cpp:"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> failures = FailuresOf([&] {
            ui::Script script;
            c.queue(script);
        });
        ASSERT_EQ(failures.size(), 1u) << c.what;
        EXPECT_NE(failures[0].find(c.failure + std::to_string(c.line)), std::string::npos)
            << c.what << ": " << failures[0];
    }
}

TEST_F(ScriptLeftovers, AModalWindowThatFindsNoAnswerFailsTheTest)
{
    const std::vector<std::string> failures = FailuresOf([&] {
        ui::Script script;
        child->ShowModal();
        EXPECT_FALSE(child->Visible());
    });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("no answer for the modal form 'Form_child'"), std::string::npos) << failures[0];
}

// A save answer queued where the modal form opens: the form finds no answer and the save
// answer is left over, two failures.
TEST_F(ScriptLeftovers, AnAnswerOutOfOrderFailsForTheWindowAndForTheAnswer)
{
    const std::vector<std::string> failures = FailuresOf([&] {
        ui::Script script;
        script.AnswerSave("Вариант.rtf");
        child->ShowModal();
    });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("no answer for the modal form 'Form_child'"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("unused answer for a save dialog"), std::string::npos) << failures[1];
}

TEST_F(ScriptLeftovers, EveryAnswerTakenFailsNothing)
{
    const std::vector<std::string> failures = FailuresOf([&] {
        ui::Script script;
        script.AnswerModal(*child);
        script.AnswerDialog();
        script.AnswerSave("Вариант.rtf");
        script.CancelSave();
        child->ShowModal();
        QDialog dialog;
        ui::RunModalDialog(dialog);
        ui::SaveDialog save;
        EXPECT_TRUE(save.Execute());
        EXPECT_EQ(save.FileName, "Вариант.rtf");
        EXPECT_FALSE(save.Execute());
    });
    EXPECT_EQ(failures, std::vector<std::string>{});
}

TEST_F(ScriptLeftovers, ProblemsATestTakesFailNothing)
{
    const std::vector<std::string> failures = FailuresOf([&] {
        ui::Script script;
        script.AnswerSave("Вариант.rtf");
        child->ShowModal();
        EXPECT_EQ(script.TakeProblems().size(), 2u);
        EXPECT_EQ(script.Problems(), std::vector<std::string>{});
    });
    EXPECT_EQ(failures, std::vector<std::string>{});
}

} // namespace
