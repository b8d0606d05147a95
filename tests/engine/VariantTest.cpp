/*
 * Checks the helpers that identify a student and a task set. VariantNumber combines a student's
 * data and list number into a seed that wraps like int32. VariantDesignation and RangeDesignation
 * print that student as text, and AllTasksCaption names the selected tasks. Each helper is checked
 * on a table of inputs with exact expected outputs.
 */
#include "engine/AllTasksCaption.h"
#include "engine/VariantDesignation.h"
#include <gtest/gtest.h>

namespace {

TEST(VariantNumberTest, WrapsLikeInt32)
{
    // The first case gives lintest::kVariant, the seed of the student the linear algebra tests
    // use.
    const struct {
        StudentData student;
        std::int32_t listNumber;
        std::int32_t expected;
    } cases[] = {
        {{2002, 3, 2, 5}, 7, -1454515973},
        {{214, 7, 4, 83}, 64, 2140748364},   // the last year that does not wrap
        {{215, 0, 0, 0}, 0, -2144967296},    // the first that does
        {{2003, 12, 1, 14}, 23, -1443625057},
        {{0, -5, 1, -3}, -1, -490301},       // negative parts are added as they are
        {{-2002, 0, 0, 0}, 0, 1454836480},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VariantNumber(c.student, c.listNumber), c.expected) << c.student.studyYear << " " << c.listNumber;
}

TEST(VariantDesignationTest, LeadingZerosBelowTen)
{
    // Parts below ten gain a leading 0, negative ones too, so -5 prints as 0-5 and -3 as 0-3; the
    // list number and the year print as they stand.
    const struct {
        StudentData student;
        std::int32_t listNumber;
        const char* expected;
    } cases[] = {
        {{2002, 3, 2, 5}, 7, "03-205 №7  2002г."},
        {{2003, 12, 1, 14}, 23, "12-114 №23  2003г."},
        {{2002, 12, 1, 14}, 3, "12-114 №3  2002г."},
        {{2002, 7, 1, 9}, 3, "07-109 №3  2002г."},
        {{2002, 10, 1, 10}, 0, "10-110 №0  2002г."},
        {{2002, -5, 1, -3}, -1, "0-5-10-3 №-1  2002г."}, // negative values get the zero too
        {{2002, 0, 0, 0}, 1, "00-000 №1  2002г."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VariantDesignation(c.student, c.listNumber), c.expected);
}

TEST(VariantDesignationTest, RangeNamesTheFirstAndTheLastStudent)
{
    EXPECT_EQ(RangeDesignation({2002, 3, 2, 5}, 1, 25), "Варианты с 03-205 №1  2002г. по 03-205 №25  2002г.");
    // A first number above the last is not reordered; both are printed in the given order.
    EXPECT_EQ(RangeDesignation({2002, 3, 2, 5}, 4, 3), "Варианты с 03-205 №4  2002г. по 03-205 №3  2002г.");
}

TEST(AllTasksCaptionTest, SelectedNumbersJoinedByDashes)
{
    // The array has one flag per task 1 to 9; no flag set gives an empty caption.
    const struct {
        std::array<bool, 9> selected;
        const char* expected;
    } cases[] = {
        {{true, true, true, true, true, true, true, true, true}, "1-2-3-4-5-6-7-8-9"},
        {{false, true, false, true, false, false, false, false, false}, "2-4"},
        {{false, false, false, false, false, false, false, false, true}, "9"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AllTasksCaption(c.selected), c.expected);
}

} // namespace
