#pragma once
// A folder as another account may have filled it, for the file dialogs to list: a FIFO,
// files without an extension (whose type Qt would read from their content), and a link
// that flips as fast as it can between a file and a FIFO, and a folder when asked. Every
// open of what lies in it or where its link leads is watched, and whoever waits at one
// of its FIFOs is let go, so a dialog that opens them fails a test instead of hanging it.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TrappedFolder {
public:
    enum class Link { FileOrFifo, FileFifoOrFolder };

    explicit TrappedFolder(Link link = Link::FileOrFifo) : link_(link)
    {
        QDir(base_.path()).mkdir("listed");
        QDir(base_.path()).mkdir("aside");
        QDir(base_.path()).mkdir("aside/folder");
        Write(Listed("plain"), "no extension to tell the type");
        Write(Listed("notes.txt"), "notes");
        Write(Aside("file"), "%PDF-1.4 no extension either");
        Write(Aside("folder/inside"), "no extension here either");
        ::mkfifo(Native(Listed("fifo")).constData(), 0666);
        ::mkfifo(Native(Aside("fifo")).constData(), 0666);
        ::symlink("../aside/file", Native(Listed("flip")).constData());
        watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        for (const QString& folder : {Listed(), Aside(), Aside("folder")})
            ::inotify_add_watch(watch_, Native(folder).constData(), IN_OPEN);
        flipper_ = std::thread([this] { Flip(); });
        watchdog_ = std::thread([this] { FreeFifoReaders(); });
    }
    ~TrappedFolder()
    {
        stop_ = true;
        flipper_.join();
        watchdog_.join();
        ::close(watch_);
    }
    TrappedFolder(const TrappedFolder&) = delete;
    TrappedFolder& operator=(const TrappedFolder&) = delete;

    QString Listed(const QString& name = {}) const { return QDir(base_.path()).filePath("listed/" + name); }

    // The entries opened so far (a folder's own listing is not counted).
    std::set<std::string> Opened() const
    {
        std::set<std::string> names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = ::read(watch_, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && (event->mask & IN_ISDIR) == 0)
                    names.insert(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return names;
    }
    // Whether something waited at a FIFO to read it; the watchdog let it go.
    bool FifoWasOpened() const { return fifoOpened_; }

private:
    static QByteArray Native(const QString& path) { return QFile::encodeName(path); }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QString Aside(const QString& name = {}) const { return QDir(base_.path()).filePath("aside/" + name); }

    // The link is made beside and renamed over "flip", so it is always there.
    void Flip()
    {
        const QByteArray flip = Native(Listed("flip"));
        const QByteArray fresh = Native(Aside("flip.new"));
        static const char* const kTargets[] = {"../aside/fifo", "../aside/file", "../aside/folder"};
        const int targets = link_ == Link::FileOrFifo ? 2 : 3;
        for (int next = 0; !stop_; next = (next + 1) % targets) {
            ::unlink(fresh.constData());
            ::symlink(kTargets[next], fresh.constData());
            ::rename(fresh.constData(), flip.constData());
        }
    }

    // A writer's end opens without waiting only while someone holds the reading end: the
    // dialog caught at a FIFO. Opening it lets the dialog go on.
    void FreeFifoReaders()
    {
        const QByteArray fifos[] = {Native(Listed("fifo")), Native(Aside("fifo"))};
        while (!stop_) {
            for (const QByteArray& fifo : fifos) {
                const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    fifoOpened_ = true;
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QTemporaryDir base_;
    Link link_;
    int watch_ = -1;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> fifoOpened_ = false;
    std::thread flipper_;
    std::thread watchdog_;
};

// Lets the event loop run, as a dialog stays up while the user looks at it.
inline void Linger(int milliseconds = 2000)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
