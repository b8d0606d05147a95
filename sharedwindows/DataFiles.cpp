#include "sharedwindows/DataFiles.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace data_files {

namespace {

QString& ProgramFolderForTests()
{
    static QString folder;
    return folder;
}

QString ProgramFolder()
{
    return ProgramFolderForTests().isEmpty() ? QCoreApplication::applicationDirPath() : ProgramFolderForTests();
}

} // namespace

QStringList SearchFolders()
{
    const QString program = ProgramFolder();
    // Relative to the executable, so that a program installed under any prefix, or
    // moved there as a whole, finds its own data and never that of another install.
    const QString installed = QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(LINAL_DATA_FROM_PROGRAM));
    QStringList folders;
    for (const QString& folder : {QDir::currentPath(), program, installed})
        if (!folders.contains(QDir::cleanPath(folder)))
            folders.append(QDir::cleanPath(folder));
    return folders;
}

std::optional<QString> Find(const QString& name)
{
    for (const QString& folder : SearchFolders()) {
        const QFileInfo file(QDir(folder).filePath(name));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return std::nullopt;
}

std::string PathOrName(const std::string& name)
{
    const QString given = QString::fromStdString(name);
    return Find(given).value_or(given).toStdString();
}

void SetProgramFolderForTests(const QString& folder) { ProgramFolderForTests() = folder; }

} // namespace data_files
