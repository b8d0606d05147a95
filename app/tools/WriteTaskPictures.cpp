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

namespace {

bool Write(const QImage& image, const QString& path, const char* format)
{
    if (image.save(path, format))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    ui::UseOffscreenPlatform();
    // A build run with no session has no runtime folder: Qt would leave one of its own in
    // TMPDIR for good, so the tool lends it one for the run.
    std::unique_ptr<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/linal-pictures-runtime-XXXXXX"));
        if (runtime->isValid())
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
