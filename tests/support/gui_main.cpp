#include "tests/support/HomeOfItsOwn.h"
#include "tests/support/PrivateMounts.h"
#include "ui/Platform.h"
#include "ui/Script.h"
#include <QApplication>
#include <gtest/gtest.h>
#include <iostream>

int main(int argc, char** argv)
{
    // The mount namespace that tests mount their tmpfs folders in is made before Qt starts
    // a thread: unshare moves only the calling thread, and Qt's threads (the file dialog's
    // reader of folders among them) would go on seeing the system's folders there. Without
    // root it is refused, and the tests that need it say why.
    PrivateMounts();
    // Test discovery runs this binary at build time, often without a display, and the tests
    // measure the windows in the fonts and style of no desktop.
    ui::UseOffscreenPlatform();
    const HomeOfItsOwn home(argv[0]);
    if (!home.Problem().empty()) {
        std::cerr << home.Problem() << '\n';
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
