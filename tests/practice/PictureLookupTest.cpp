// The picture buttons find their pictures wherever the program was started: a teacher
// starts it from a terminal in another folder, or the desktop starts it in the home folder.
#include "sharedwindows/DataFiles.h"
#include "tests/practice/VektAnalitWindowFixture.h"
#include "practice/PracticeTabs.h"

namespace {

// The current folder "elsewhere" and the program folder "build/app" are separate folders under one
// temporary root, so a lookup that tried only the current folder would miss pictures stored beside
// the program.
class PictureLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(Started()));
        ASSERT_TRUE(QDir().mkpath(Program()));
        QDir::setCurrent(Started());
        // The program folder is set before the forms are created, so they find it from the start.
        data_files::SetProgramFolderForTests(Program());
        CreateProgramForms(app);
    }

    void TearDown() override
    {
        // Restores the starting folder before root is destroyed and its folder removed.
        QDir::setCurrent(previous);
        data_files::SetProgramFolderForTests({});
    }

    QString Started() const { return root.filePath("elsewhere"); }
    QString Program() const { return root.filePath("build/app"); }

    // The picture window as the button "Посмотреть картинку" opens it: what it shows.
    QImage Shown(int n)
    {
        QImage shown;
        // The answer is queued before Show opens the picture window and runs while that window is
        // up. The picture is converted to RGB32 so images compare by pixels, then Button1 closes
        // the window.
        script.AnswerModal(*Form_kart, [&] {
            shown = Form_kart->Image1.Picture().convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(ui::UserClick(Form_kart->Button1));
        });
        practice::PictureViewer{}.Show(TaskPictureFileName(n).toUtf8().constData());
        EXPECT_FALSE(Form_kart->Visible());
        return shown;
    }

    // Declared first, so it holds the starting folder before SetUp changes it.
    QString previous = QDir::currentPath();
    QTemporaryDir root;
    ui::Application app{ProgramTitle};
    ui::Script script;
};

TEST_F(PictureLookupTest, EveryPictureOpensFromBesideTheProgramWhenStartedElsewhere)
{
    // Every picture is saved only beside the program, never in the current folder.
    for (int n = 1; n <= TaskPictureCount; ++n)
        ASSERT_TRUE(TaskPicture(n).save(QDir(Program()).filePath(TaskPictureFileName(n)), "BMP"));
    for (int n = 1; n <= TaskPictureCount; ++n)
        EXPECT_EQ(Shown(n), TaskPicture(n).convertToFormat(QImage::Format_RGB32)) << n;
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(PictureLookupTest, APictureInTheCurrentFolderWins)
{
    QImage own(40, 30, QImage::Format_RGB32);
    own.fill(Qt::yellow);
    // The same file name in both folders: the yellow copy in the current folder must be the one
    // shown.
    ASSERT_TRUE(TaskPicture(3).save(QDir(Program()).filePath("v_3.bmp"), "BMP"));
    ASSERT_TRUE(own.save(QDir(Started()).filePath("v_3.bmp"), "BMP"));
    EXPECT_EQ(Shown(3), own);
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(PictureLookupTest, APictureThatIsNowhereIsNamedAsBefore)
{
    ASSERT_TRUE(TaskPicture(3).save(QDir(Program()).filePath("v_3.bmp"), "BMP"));
    // Only picture 3 exists. The error message names the file as it was asked for, and the rethrow
    // lets EXPECT_THROW see the error.
    EXPECT_THROW(
        {
            try {
                practice::PictureViewer{}.Show("v_4.bmp");
            } catch (const ui::Error& error) {
                EXPECT_STREQ(error.what(), "Cannot open file v_4.bmp");
                throw;
            }
        },
        ui::Error);
    // A missing picture never shows the window.
    EXPECT_FALSE(Form_kart->Visible());
}

} // namespace
