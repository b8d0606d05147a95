/*
 * Checks the heading line that each of the topic indices 0, 1 and 2 maps to.
 */
#include "answers/TopicLine.h"
#include <gtest/gtest.h>

TEST(TopicLine, EachTopicsLine)
{
    EXPECT_EQ(answers::TopicLine(0), "Тема: ЛИНЕЙНАЯ АЛГЕБРА.");
    EXPECT_EQ(answers::TopicLine(1), "Тема: ВЕКТОРНАЯ АЛГЕБРА.");
    EXPECT_EQ(answers::TopicLine(2), "Тема: АНАЛИТИЧЕСКАЯ ГЕОМЕТРИЯ.");
}
