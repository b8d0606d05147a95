// Writes the picture files "v_1.bmp" ... "v_5.bmp" and the program's icon in the sizes
// the desktop wants ("linal-48.png", "linal-256.png") into the given folder; the build
// runs it so that the program finds its pictures beside itself and the install takes
// them all from there.
#include "app/BookPicture.h"
#include "app/TaskPictures.h"
#include "ui/Platform.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Write(const QImage& image, const QString& path, const char* format)
{
    if (image.save(path, format))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// What Qt takes as it is: an absolute path to a folder of this account's, closed to others.
bool IsRuntimeFolder(const QByteArray& path)
{
    struct stat info {};
    return path.startsWith('/') && ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
}

} // namespace

int main(int argc, char** argv)
{
    ui::UseOffscreenPlatform();
    // Qt takes a runtime folder only as the XDG rules have it; a build run with none, with
    // another account's (sudo -E), a relative one or one that does not exist would have Qt
    // make one of its own in TMPDIR, or make the folder named, and leave it for good. The
    // tool lends it one for the run instead.
    std::unique_ptr<QTemporaryDir> runtime;
    if (!IsRuntimeFolder(qgetenv("XDG_RUNTIME_DIR"))) {
        if (const std::string missing = ui::MissingTemporaryFolder(); !missing.empty()) {
            std::fprintf(stderr, "%s\n", missing.c_str());
            return 1;
        }
        runtime = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/linal-pictures-runtime-XXXXXX"));
        if (!runtime->isValid()) {
            std::fprintf(stderr, "cannot make a runtime folder in %s\n", qPrintable(QDir::tempPath()));
            return 1;
        }
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    for (int n = 1; n <= TaskPictureCount; ++n)
        if (!Write(TaskPicture(n), folder.filePath(TaskPictureFileName(n)), "BMP"))
            return 1;
    for (int size : {48, 256})
        if (!Write(BookIcon(size), folder.filePath(QStringLiteral("linal-%1.png").arg(size)), "PNG"))
            return 1;
    return 0;
}
