// The program's file dialogs on a GTK desktop, on a real X server, with Qt's GTK theme
// loaded as a GNOME session loads it: nothing the desktop offers for dialogs is built.
// GTK's file dialog, which Qt's constructor made behind its own there, looks at every
// GTK bookmark in worker threads, opening and reading the file found at the place, and
// waiting for good where another account put a FIFO.
#include "tests/support/HomeOfItsOwn.h"
#include "tests/support/LoadedLibraries.h"
#include "tests/ui/TrappedFolder.h"
#include "ui/Application.h"
#include "ui/SaveDialog.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// A bookmark's place is looked at whenever a GTK dialog is made; the link meets it as a
// file about half the time.
constexpr int kSaves = 20;

void BookmarkForGtk(const QString& place)
{
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/gtk-3.0");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile bookmarks(folder + QStringLiteral("/bookmarks"));
    ASSERT_TRUE(bookmarks.open(QIODevice::WriteOnly));
    bookmarks.write(QUrl::fromLocalFile(place).toEncoded() + " ivanov\n");
}

// "Сохранить как" with the teacher's bookmark naming the student's folder, which the
// student has made a link that flips between a file and a FIFO.
TEST(GtkDesktopTest, TheSaveDialogReadsNothingAGtkBookmarkNames)
{
    if (!LibraryLoaded("platformthemes/libqgtk3.so"))
        GTEST_SKIP() << "Qt's GTK theme did not load (package qt6-gtk-platformtheme), so no GTK "
                        "dialog could be built to look for";
    TrappedFolder folder;
    BookmarkForGtk(folder.Listed(QStringLiteral("flip")));
    ui::Application app{"Курс"};

    int shown = 0;
    for (int save = 0; save < kSaves; ++save) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "expected the file dialog to be up";
                return;
            }
            ++shown;
            // Up for a moment, as a user looks at it, while any worker thread runs.
            Linger(100);
            dialog->reject();
        });
        ui::SaveDialog dialog;
        dialog.Title = "Сохранить как";
        dialog.FileName = "answers.doc";
        dialog.Filter = "Homework files (*.doc)|*.doc|All files (*.*)|*.*";
        EXPECT_FALSE(dialog.Execute());
    }
    Linger(1000);
    EXPECT_EQ(shown, kSaves);
    EXPECT_FALSE(folder.FifoWasOpened()) << "something waited at the FIFO the bookmark leads to";
    EXPECT_EQ(folder.Opened(), std::set<std::string>{}) << "what the bookmark leads to was opened";
}

// The X server's first answer to a client that offers no authorization: 0 refused, 1
// admitted; -1 when no answer came.
int FirstAnswerWithoutACookie(const std::string& display)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = "/tmp/.X11-unix/X" + display.substr(display.find(':') + 1);
    if (socketPath.size() >= sizeof address.sun_path)
        return -1;
    socketPath.copy(address.sun_path, socketPath.size());
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return -1;
    const timeval wait{5, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    // The connection set-up, least significant byte first: protocol 11.0, no authorization.
    const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    unsigned char answer = 0;
    const bool answered = ::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                          ::write(connection, setup, sizeof setup) == static_cast<ssize_t>(sizeof setup) &&
                          ::read(connection, &answer, 1) == 1;
    ::close(connection);
    return answered ? answer : -1;
}

// Another account on the computer could otherwise watch the test's windows, type into them
// or put its own up: the server admits only who holds the cookie the test was given.
TEST(GtkDesktopTest, TheServerRefusesAClientWithoutTheCookie)
{
    EXPECT_EQ(FirstAnswerWithoutACookie(std::getenv("DISPLAY")), 0);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (std::getenv("DISPLAY") == nullptr) {
        std::cerr << "No DISPLAY: this test runs on a real X server (tests/ui/desktop/with-xvfb.sh).\n";
        return 1;
    }
    // A session of its own, as a GNOME desktop starts it: Qt picks its GTK theme by itself,
    // and nothing the test or GTK writes reaches the account's own settings.
    const HomeOfItsOwn home(argv[0]);
    if (!home.Problem().empty()) {
        std::cerr << home.Problem() << '\n';
        return 1;
    }
    setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("QT_QPA_PLATFORMTHEME");
    unsetenv("QT_STYLE_OVERRIDE");
    // The caller's desktop may name another backend, theme or modules for GTK (a Wayland
    // terminal gives GDK_BACKEND=wayland), and its session manager, which Qt would join;
    // this session is GNOME on the test's X server, with no session manager.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SESSION_MANAGER");
    std::vector<std::string> gtkVariables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        if (entry.rfind("GTK_", 0) == 0 || entry.rfind("GDK_", 0) == 0)
            gtkVariables.push_back(entry.substr(0, entry.find('=')));
    }
    for (const std::string& name : gtkVariables)
        unsetenv(name.c_str());
    // No accessibility bus to look for: there is no session bus.
    setenv("NO_AT_BRIDGE", "1", 1);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
