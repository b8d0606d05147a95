// Writes the picture files "v_1.bmp" ... "v_5.bmp" into the given folder; the build
// runs it so that the program finds them beside itself.
#include "TaskPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    for (int n = 1; n <= TaskPictureCount; ++n) {
        const QString path = folder.filePath(TaskPictureFileName(n));
        if (!TaskPicture(n).save(path, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
