// The main menu the assignment and answers windows share, and its commands that do the
// same in all of them.
#include "group/Group_zad.h"
#include "sharedwindows/HelpFile.h"
#include "statements/Ind_zad.h"
#include "sharedwindows/Info.h"
#include "answers/Otv_group.h"
#include "answers/Otv_ind.h"
#include "tests/app/ProgramFixture.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

namespace {

class OutputMenuTest : public ProgramTest {
protected:
    // Clears the opener stub installed by the help test, whose lambda refers to a local vector of
    // that test.
    void TearDown() override { help_file::setOpenerForTests({}); }

    // The four windows sharing the OutputForm menu, each checked the same way.
    static std::vector<OutputForm*> Windows() { return {Form_ind_zad, Form_otv_ind, Form_otv_group, Form_group_zad}; }
};

TEST_F(OutputMenuTest, EveryWindowHasTheSameMenu)
{
    for (OutputForm* w : Windows()) {
        SCOPED_TRACE(w->Name());
        // The empty captions of N4 and N9 belong to the separators checked below.
        const std::pair<const ui::MenuItem*, const char*> items[] = {
            {&w->N1, "Файл"},   {&w->N2, "Сохранить"},  {&w->N3, "Сохранить как"},
            {&w->N4, ""},       {&w->N5, "Предварительный просмотр"},
            {&w->N7, "Печать"}, {&w->N9, ""},           {&w->N10, "Выход"},
            {&w->N13, "Помощь"}, {&w->N14, "Помощь"},   {&w->N15, "Информация"},
        };
        for (const auto& [item, caption] : items)
            EXPECT_EQ(item->Caption(), caption);
        EXPECT_TRUE(w->N4.Action()->isSeparator());
        EXPECT_TRUE(w->N9.Action()->isSeparator());
    }
}

TEST_F(OutputMenuTest, HelpInformationAndExitInEveryWindow)
{
    std::vector<QString> opened;
    const QString previousDir = QDir::currentPath();
    QTemporaryDir dir;
    // Help.hlp is created in a temporary current folder for the help command to find, and the stub
    // records the path it would open and reports success.
    QDir::setCurrent(dir.path());
    ASSERT_TRUE(QFile(dir.filePath("Help.hlp")).open(QIODevice::WriteOnly));
    help_file::setOpenerForTests([&](const QString& path) {
        opened.push_back(path);
        return true;
    });
    for (OutputForm* w : Windows()) {
        SCOPED_TRACE(w->Name());
        // Cleared for each window so that exactly one open per window is checked.
        opened.clear();
        w->Show();
        ASSERT_TRUE(w->Visible());
        ASSERT_TRUE(ui::UserChoose(w->N14));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QDir::current().absoluteFilePath("Help.hlp"));
        bool info = false;
        // The script answers the modal information window when it appears, and the flag shows N15
        // really showed it.
        script.AnswerModal(*Form_info, [&] { info = true; });
        ASSERT_TRUE(ui::UserChoose(w->N15));
        EXPECT_TRUE(info);
        EXPECT_TRUE(w->Visible()) << "the information window returns to the window";
        ASSERT_TRUE(ui::UserChoose(w->N10));
        EXPECT_FALSE(w->Visible()) << "\"Выход\" closes the window";
    }
    QDir::setCurrent(previousDir);
    // No message box appeared in any window, for example an error about the help file.
    EXPECT_TRUE(script.MessageBoxes().empty());
}

} // namespace
