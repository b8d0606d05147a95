#include "TeacherPassword.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TeacherPasswordTest : public ::testing::Test {
protected:
    void SetUp() override { teacher_password::setSettingsPathForTests(dir.filePath("linal.conf")); }
    void TearDown() override { teacher_password::setSettingsPathForTests({}); }
    QTemporaryDir dir;
};

TEST_F(TeacherPasswordTest, NothingMatchesWhileUnset)
{
    EXPECT_FALSE(teacher_password::isConfigured());
    EXPECT_FALSE(teacher_password::matches(""));
    EXPECT_FALSE(teacher_password::matches("anything"));
}

TEST_F(TeacherPasswordTest, OnlyTheExactTextMatches)
{
    teacher_password::store("Учитель 7");
    ASSERT_TRUE(teacher_password::isConfigured());
    const struct {
        const char* typed;
        bool right;
    } cases[] = {{"Учитель 7", true}, {"учитель 7", false}, {"Учитель 7 ", false}, {" Учитель 7", false},
                 {"", false}, {"Учитель", false}};
    for (const auto& c : cases)
        EXPECT_EQ(teacher_password::matches(QString::fromUtf8(c.typed)), c.right) << c.typed;
}

TEST_F(TeacherPasswordTest, SettingsFileNeverHoldsThePasswordInTheClear)
{
    teacher_password::store("secret-word");
    QFile file(teacher_password::settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_FALSE(content.contains("secret-word"));
    EXPECT_FALSE(content.contains(QByteArray("secret-word").toBase64()));
}

TEST_F(TeacherPasswordTest, AnEmptyPasswordCanBeConfigured)
{
    teacher_password::store("");
    EXPECT_TRUE(teacher_password::matches(""));
    EXPECT_FALSE(teacher_password::matches(" "));
}
