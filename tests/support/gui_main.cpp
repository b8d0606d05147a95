#include "ui/Script.h"
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

int main(int argc, char** argv)
{
    // Test discovery runs this binary at build time, often without a display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // Qt's settings go to a folder of the run's own: the file dialogs the tests open would
    // leave their folders in the account's QtProject.conf, for every Qt program of it.
    const QTemporaryDir settings;
    if (!settings.isValid()) {
        std::cerr << "No folder for Qt's settings: " << settings.errorString().toStdString() << '\n';
        return 1;
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    // A script ends inside its test (a local or a fixture member), so the failure lands
    // on the test that queued the answers no window took.
    ui::Script::SetLeftoverProblemsHandler([](const std::vector<std::string>& problems) {
        for (const std::string& problem : problems)
            ADD_FAILURE() << "ui::Script: " << problem;
    });
    return RUN_ALL_TESTS();
}
