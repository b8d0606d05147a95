#pragma once
// Every test of the windows runs against the whole program: all sixteen forms, created
// in start-up order, with a Script so that nothing waits for a user.
#include "app/ProgramForms.h"
#include "ui/Script.h"
#include "ui/UserInput.h"
#include <QApplication>
#include <QMetaObject>
#include <functional>
#include <gtest/gtest.h>

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { CreateProgramForms(app); }

    // Posts a user's step to run once the event loop runs.
    static void Later(std::function<void()> step)
    {
        QMetaObject::invokeMethod(qApp, std::move(step), Qt::QueuedConnection);
    }

    ui::Application app{ProgramTitle};
    ui::Script script;
};

// A program whose forms are created by the start-up itself (Application::Execute).
class StartUpTest : public ::testing::Test {
protected:
    ui::Application app{ProgramTitle};
    ui::Script script;
};
