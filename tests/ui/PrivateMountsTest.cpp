// The tmpfs folders the tests mount are seen by every thread of the test program: Qt's
// threads read folders too (the file dialog's), and a namespace made once they ran held
// only the thread that made it.
#include "tests/support/PrivateMounts.h"
#include <QSemaphore>
#include <QThreadPool>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

TEST(PrivateMounts, EveryThreadSeesTheTestsMounts)
{
    QSemaphore started;
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        started.release();
        done.acquire();
    });
    started.acquire();
    PrivateMounts();
    const std::string own = std::filesystem::read_symlink("/proc/thread-self/ns/mnt");
    int threads = 0;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        ++threads;
        EXPECT_EQ(std::filesystem::read_symlink(thread.path() / "ns/mnt"), own) << "thread " << thread.path();
    }
    EXPECT_GT(threads, 1);
    done.release();
    QThreadPool::globalInstance()->waitForDone();
}
