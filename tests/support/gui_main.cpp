#include "tests/support/HomeOfItsOwn.h"
#include "ui/Platform.h"
#include "ui/Script.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

int main(int argc, char** argv)
{
    // Test discovery runs this binary at build time, often without a display, and the tests
    // measure the windows in the fonts and style of no desktop.
    ui::UseOffscreenPlatform();
    // Made before the application and so removed after it.
    const QTemporaryDir home(QDir::tempPath() + '/' + QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() +
                             QStringLiteral("-home-XXXXXX"));
    if (!home.isValid()) {
        std::cerr << "No home folder of the tests' own in " << QDir::tempPath().toStdString() << ": "
                  << home.errorString().toStdString() << '\n';
        return 1;
    }
    if (const QString failed = UseHomeOfItsOwn(home.path()); !failed.isEmpty()) {
        std::cerr << "Cannot make the tests' folder " << failed.toStdString() << '\n';
        return 1;
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // A script ends inside its test (a local or a fixture member), so the failure lands
    // on the test that queued the answers no window took.
    ui::Script::SetLeftoverProblemsHandler([](const std::vector<std::string>& problems) {
        for (const std::string& problem : problems)
            ADD_FAILURE() << "ui::Script: " << problem;
    });
    return RUN_ALL_TESTS();
}
