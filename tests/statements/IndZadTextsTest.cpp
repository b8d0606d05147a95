/*
 * Checks that TopicOf maps radio group indexes 0 to 2 to topics whose TopicCaption is the window's
 * topic line, and that -1 (no choice) and 3 give no topic.
 */
#include "statements/Ind_zadTexts.h"
#include <gtest/gtest.h>

using namespace statements;

TEST(IndZadTexts, TopicLineOfEachRadioGroupIndex)
{
    const struct {
        int index;
        const char* caption;
    } cases[] = {
        {0, "Тема: ЛИНЕЙНАЯ АЛГЕБРА."},
        {1, "Тема: ВЕКТОРНАЯ АЛГЕБРА."},
        {2, "Тема: АНАЛИТИЧЕСКАЯ ГЕОМЕТРИЯ."},
    };
    for (const auto& c : cases) {
        const auto topic = TopicOf(c.index);
        ASSERT_TRUE(topic) << c.index;
        EXPECT_EQ(TopicCaption(*topic), c.caption);
    }
    EXPECT_FALSE(TopicOf(-1)) << "a radio group without a choice has no Topic";
    EXPECT_FALSE(TopicOf(3));
}
