/*
 * Tests of single controls on a small form, driven through the ui::User* functions as a user
 * would. Those functions return false where the input is not taken. The form's handlers count edit
 * changes and menu choices and record each check box state. The tests read those fields after
 * driving the controls. The Platform tests check the Russian Qt translation and the colour
 * constants.
 */
#include "ui/Script.h"
#include "ui/Ui.h"
#include "ui/UserInput.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each handler writes only to the form's own fields: changes, saves and clicks.
class TForm_controls : public ui::Form {
public:
    TForm_controls() : ui::Form("Form_controls")
    {
        SetCaption("Пароль");
        SetSize(400, 300);
        Edit1.SetBounds(10, 10, 160, 24);
        Edit1.OnChange = [this] { ++changes; };
        CheckBox1.OnClick = [this] { clicks.push_back(CheckBox1.Checked()); };
        N2.OnClick = [this] { ++saves; };
        Image1.SetBounds(10, 40, 100, 80);
    }
    ui::MainMenu MainMenu1{*this, "MainMenu1"};
    ui::MenuItem N1{MainMenu1, "N1", "Файл"};
    ui::MenuItem N2{N1, "N2", "Сохранить"};
    ui::MenuItem N4{N1, "N4", "-"};
    ui::Label Label1{*this, "Label1"};
    ui::Edit Edit1{*this, "Edit1"};
    ui::CheckBox CheckBox1{*this, "CheckBox1"};
    ui::Image Image1{*this, "Image1"};
    ui::StatusBar StatusBar1{*this, "StatusBar1"};
    int changes = 0;
    int saves = 0;
    std::vector<bool> clicks;
};

struct Controls : ::testing::Test {
    ui::Application app{"Курс"};
    TForm_controls* form = nullptr;
    ui::Script script;
    void SetUp() override
    {
        app.CreateForm(form);
        form->Show();
    }
};

// The limit binds typing only. SetText may store six characters, and further typing into text
// already past the limit is refused. "Год!" is four characters but seven bytes in UTF-8, and it
// still fits a limit of four.
TEST_F(Controls, MaxLengthLimitsTypingButKeepsProgramText)
{
    ui::Edit& edit = form->Edit1;
    edit.SetMaxLength(4);
    ui::UserType(edit, "200234");
    EXPECT_EQ(edit.Text(), "2002");
    edit.SetText("123456");
    EXPECT_EQ(edit.Text(), "123456");
    ui::UserType(edit, "7");
    EXPECT_EQ(edit.Text(), "123456");
    edit.SetText("");
    ui::UserType(edit, "Год!");
    EXPECT_EQ(edit.Text(), "Год!") << "the limit counts characters, not bytes";
}


// A text shows whole exactly when it is no wider than the room: then the edit draws it
// alike with the cursor at its start and at its end, and one pixel less scrolls it. So
// too with the narrow text margins, which give two pixels more room.
TEST_F(Controls, EditTextRoomIsWhereTheTextBeginsToScroll)
{
    ui::Edit& edit = form->Edit1;
    auto* line = static_cast<QLineEdit*>(edit.Widget());
    // The text fits exactly when the edit draws the same picture with the cursor at its start and
    // at its end.
    const auto scrolls = [&] {
        line->setCursorPosition(0);
        const QImage atStart = line->grab().toImage();
        line->setCursorPosition(static_cast<int>(line->text().size()));
        return line->grab().toImage() != atStart;
    };
    const auto expectScrollsPastRoom = [&] {
        for (const std::string text : {"-189660", "214948", "-0,67", "1234.56"}) {
            edit.SetText(text);
            const int width = edit.TextWidth(text);
            ASSERT_GT(width, 0);
            edit.SetBounds(10, 10, 60, 21);
            // This widens the edit by however much the text exceeds the room at width 60. For
            // example, with room 52 at width 60 and a text 40 wide, fitting is 48. The next
            // assertion checks that room follows width one for one.
            const int fitting = 60 + width - edit.TextRoom();
            edit.SetBounds(10, 10, fitting, 21);
            ASSERT_EQ(edit.TextRoom(), width);
            EXPECT_FALSE(scrolls()) << text << " in " << fitting << " px";
            edit.SetBounds(10, 10, fitting - 1, 21);
            EXPECT_TRUE(scrolls()) << text << " in " << fitting - 1 << " px";
        }
    };
    // The default font and a bold 13-point MS Sans Serif are tried in turn, each with both sets of
    // margins.
    const ui::Font fonts[] = {ui::Font{}, ui::Font{"MS Sans Serif", 13, true, false, ui::clWindowText}};
    for (const ui::Font& font : fonts) {
        edit.SetFont(font);
        expectScrollsPastRoom();
    }
    // The width is reset to 60 so that the room measured before and after narrowing the margins is
    // compared at the same width.
    edit.SetBounds(10, 10, 60, 21);
    const int usualRoom = edit.TextRoom();
    edit.NarrowTextMargins();
    EXPECT_EQ(edit.TextRoom(), usualRoom + 2);
    for (const ui::Font& font : fonts) {
        edit.SetFont(font);
        expectScrollsPastRoom();
    }
}

// SetText("12") counts once; setting the same text again does not count. Typing "3" makes "123"
// and counts, and clearing counts: 3 in all.
TEST_F(Controls, EditOnChangeRunsOnEveryChangeButNotForTheSameText)
{
    form->Edit1.SetText("12");
    form->Edit1.SetText("12");
    ui::UserType(form->Edit1, "3");
    form->Edit1.SetText("");
    EXPECT_EQ(form->changes, 3);
}

TEST_F(Controls, EditPasswordColourAndReadOnly)
{
    ui::Edit& edit = form->Edit1;
    // Setting a password character switches the line edit to Password echo mode.
    edit.SetPasswordChar('\7');
    auto* line = static_cast<QLineEdit*>(edit.Widget());
    EXPECT_EQ(line->echoMode(), QLineEdit::Password);
    edit.SetColor(ui::clMaroon);
    EXPECT_EQ(edit.BackgroundColor(), ui::clMaroon);
    // clMaroon is 0x800000 as RGB, so the palette holds red 0x80 and no green or blue.
    EXPECT_EQ(line->palette().color(QPalette::Base), QColor(0x80, 0, 0));
    edit.SetReadOnly(true);
    ui::UserType(edit, "5");
    EXPECT_EQ(edit.Text(), "");
}

TEST_F(Controls, LabelKeepsBlanksAndMapsMsSansSerif)
{
    form->Label1.SetCaption(" Компьютерный курс по");
    form->Label1.SetFont({"MS Sans Serif", 32, true, true, ui::clPurple});
    EXPECT_EQ(form->Label1.Caption(), " Компьютерный курс по");
    const QFontInfo info(form->Label1.Widget()->font());
    // MS Sans Serif is drawn as DejaVu Sans, and the font size is taken as a pixel size.
    EXPECT_EQ(info.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(info.pixelSize(), 32);
    EXPECT_TRUE(info.bold());
    EXPECT_TRUE(info.italic());
    EXPECT_EQ(form->Label1.Widget()->palette().color(QPalette::WindowText), QColor(0x80, 0, 0x80));
    EXPECT_GE(form->Label1.Widget()->width(), 200) << "sized to its caption";
}

TEST_F(Controls, CheckBoxOnClickAfterTheStateChanged)
{
    // The click at x 6, halfway down, lands on the box and checks it, which logs true. The first
    // SetChecked(false) runs OnClick with false. The second changes nothing and runs nothing.
    ui::UserClick(form->CheckBox1, QPoint(6, form->CheckBox1.Widget()->height() / 2));
    form->CheckBox1.SetChecked(false);
    form->CheckBox1.SetChecked(false);
    EXPECT_EQ(form->clicks, (std::vector<bool>{true, false}));
}

TEST_F(Controls, MenuItemsRunTheirHandler)
{
    EXPECT_EQ(form->N2.Caption(), "Сохранить");
    // Choosing the item and calling Click both run its handler, which gives 2. A disabled item
    // cannot be chosen.
    EXPECT_TRUE(ui::UserChoose(form->N2));
    form->N2.Click();
    EXPECT_EQ(form->saves, 2);
    form->N2.SetEnabled(false);
    EXPECT_FALSE(ui::UserChoose(form->N2));
}

TEST_F(Controls, StatusBarLiesAlongTheFoot)
{
    const QRect bar = form->StatusBar1.Widget()->geometry();
    // QRect::bottom is top plus height minus one, so a bar flush with the foot ends at the form's
    // height minus one.
    EXPECT_EQ(bar.bottom(), form->Host()->height() - 1);
    EXPECT_EQ(bar.width(), form->Host()->width());
}

TEST_F(Controls, ImageLoadErrorsKeepThePreviousPicture)
{
    // The temporary folder becomes the current one, so the plain file names below are read from
    // it.
    QTemporaryDir dir;
    const QString saved = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QStringLiteral("v_1.bmp"), "BMP"));
    QFile text(QStringLiteral("v_2.bmp"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();

    form->Image1.LoadFromFile("v_1.bmp");
    EXPECT_EQ(form->Image1.Picture().size(), QSize(30, 20));
    // Returns the ui::Error message, or an empty string when the load succeeds.
    auto errorOf = [&](const std::string& name) {
        try {
            form->Image1.LoadFromFile(name);
        } catch (const ui::Error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // A missing file and a file that is not a bitmap give different messages. Neither replaces the
    // 30 by 20 picture.
    EXPECT_EQ(errorOf("v_9.bmp"), "Cannot open file v_9.bmp");
    EXPECT_EQ(errorOf("v_2.bmp"), "Bitmap image is not valid");
    EXPECT_EQ(form->Image1.Picture().size(), QSize(30, 20));
    QDir::setCurrent(saved);
}

TEST(Platform, QtSpeaksRussian)
{
    // Constructing the application makes Qt's own strings Russian, checked here through the file
    // dialog's "Save As".
    ui::Application app("Курс");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Сохранить как"));
}

TEST(Platform, ColoursAreTheDesignsValues)
{
    // Colour values are 0xRRGGBB, so clGreen is half-intensity green.
    EXPECT_EQ(ui::clMaroon.rgb, 0x800000u);
    EXPECT_EQ(ui::clGreen.rgb, 0x008000u);
    EXPECT_EQ(ui::clPurple.rgb, 0x800080u);
    EXPECT_EQ(ui::clWindow.rgb, 0xFFFFFFu);
}

} // namespace
