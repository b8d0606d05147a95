// The program's data files are found wherever it is started: the current folder first,
// then beside the executable, then the data folder of the installed program.
#include "sharedwindows/DataFiles.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Each test gets its own tree under a temporary folder, holding a start folder, a program folder
// and the installed data folder, all created in SetUp.
class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const QString& folder : Folders())
            ASSERT_TRUE(QDir().mkpath(folder));
        // The start folder becomes current and data_files is pointed at the test's program folder,
        // so the search sees only this tree; TearDown undoes both.
        QDir::setCurrent(Started());
        data_files::SetProgramFolderForTests(Program());
    }

    void TearDown() override
    {
        QDir::setCurrent(previous);
        // An empty path clears the program-folder override for later tests.
        data_files::SetProgramFolderForTests({});
    }

    QString Started() const { return root.filePath("home/student"); }
    QString Program() const { return root.filePath("prefix/bin"); }
    // Where the install puts the data, seen from the installed program.
    QString Installed() const { return QDir::cleanPath(Program() + '/' + COURSE_DATA_FROM_PROGRAM); }
    // The order matches the enum of the first test, so Folders()[InStarted] and the others index
    // the right folder.
    std::vector<QString> Folders() const { return {Started(), Program(), Installed()}; }

    // Creates an empty file, since the search only needs the file to exist.
    static void Put(const QString& folder, const QString& name)
    {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.fileName().toStdString();
    }

    // Taken when the fixture is constructed, before SetUp changes the current folder, so TearDown
    // can restore it.
    QString previous = QDir::currentPath();
    QTemporaryDir root;
};

TEST_F(DataFilesTest, TheFirstFolderThatHoldsTheFileWins)
{
    enum { InStarted, BesideProgram, InInstalled, Nowhere = -1 };
    struct Case {
        const char* what;
        std::vector<int> holders;
        int found;
    };
    const Case cases[] = {
        {"only in the current folder", {InStarted}, InStarted},
        {"only beside the program", {BesideProgram}, BesideProgram},
        {"only in the installed data folder", {InInstalled}, InInstalled},
        {"everywhere: the current folder wins", {InStarted, BesideProgram, InInstalled}, InStarted},
        {"the current folder before the installed one", {InStarted, InInstalled}, InStarted},
        {"beside the program before the installed folder", {BesideProgram, InInstalled}, BesideProgram},
        {"nowhere", {}, Nowhere},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case uses a new name (v_1.bmp, v_2.bmp, …) because files from earlier cases stay in
        // the folders and would otherwise be found again.
        const QString name = QStringLiteral("v_%1.bmp").arg(++number);
        for (int holder : c.holders)
            Put(Folders()[holder], name);
        const std::optional<QString> found = data_files::Find(name);
        if (c.found == Nowhere) {
            EXPECT_FALSE(found);
            // For a file found nowhere, PathOrName returns the name exactly as given.
            EXPECT_EQ(data_files::PathOrName(name.toStdString()), name.toStdString()) << "a loader names the missing file as given";
        } else {
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, QDir(Folders()[c.found]).filePath(name));
            EXPECT_EQ(data_files::PathOrName(name.toStdString()), found->toStdString());
        }
    }
}

TEST_F(DataFilesTest, AFolderOfTheFilesNameIsPassedOver)
{
    // A folder called Help.hlp in the start folder must not count as the file, so the search goes
    // on to the installed folder.
    ASSERT_TRUE(QDir(Started()).mkdir("Help.hlp"));
    Put(Installed(), "Help.hlp");
    EXPECT_EQ(data_files::Find("Help.hlp"), QDir(Installed()).filePath("Help.hlp"));
}

TEST_F(DataFilesTest, TheSearchFoldersInOrderEachOnce)
{
    EXPECT_EQ(data_files::SearchFolders(), QStringList({Started(), Program(), Installed()}));
    // With the current folder equal to the program folder, the list holds that folder once.
    QDir::setCurrent(Program());
    EXPECT_EQ(data_files::SearchFolders(), QStringList({Program(), Installed()}))
        << "started in its own folder, the program looks there once";
}

} // namespace
