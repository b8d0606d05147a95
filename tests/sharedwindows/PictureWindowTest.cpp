#include "sharedwindows/Kart.h"
#include "tests/app/ProgramFixture.h"
#include "app/TaskPictures.h"
#include <QDir>
#include <QTemporaryDir>

namespace {

// The pictures the build writes beside the program load as bitmaps into the picture
// window, which shows whatever was loaded last and closes with "Закрыть".
TEST_F(ProgramTest, EveryTaskPictureLoadsIntoThePictureWindow)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (int n = 1; n <= TaskPictureCount; ++n) {
        ASSERT_TRUE(TaskPicture(n).save(TaskPictureFileName(n), "BMP"));
        Form_kart->Image1.LoadFromFile(TaskPictureFileName(n).toStdString());
        EXPECT_EQ(Form_kart->Image1.Picture().size(), QSize(500, 310)) << n;
        script.AnswerModal(*Form_kart, [] { EXPECT_TRUE(ui::UserClick(Form_kart->Button1)); });
        Form_kart->ShowModal();
        EXPECT_FALSE(Form_kart->Visible());
    }
    QDir::setCurrent(previous);
}

} // namespace
