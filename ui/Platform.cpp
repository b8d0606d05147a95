#include "ui/Platform.h"
#include "ui/Convert.h"
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

void InitPlatform()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    static QTranslator translator;
    if (translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 128)
        SetDecimalSeparator(static_cast<char>(point[0].unicode()));
    // Only closing the main form ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // No dialog of the desktop is ever built, not even behind Qt's own: on a GTK desktop
    // Qt's file dialog makes GTK's in its constructor, whose sidebar reads what another
    // account puts at a bookmarked place, and waits there for good when it is a FIFO.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void UseOffscreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_STYLE_OVERRIDE");
}

std::string MissingTemporaryFolder()
{
    if (!QDir::tempPath().isEmpty())
        return {};
    const QByteArray named = qgetenv("TMPDIR");
    return "The temporary folder TMPDIR names does not exist" +
           (named.startsWith('/') ? std::string() : " from " + QDir::currentPath().toStdString()) + ": " +
           named.toStdString();
}

} // namespace ui
