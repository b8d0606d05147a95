/*
 * Checks the padded number forms. Values of up to two characters fill exactly four or six columns,
 * for example -9 gives "··-9". Longer values overflow: 123 takes five characters in FourColumn,
 * and INT_MIN keeps one blank or two.
 */
#include "tests/support/Dots.h"
#include "statements/NumberText.h"
#include <climits>
#include <gtest/gtest.h>

using namespace statements;

TEST(NumberForms, EachValueIsPaddedByItsOwnClass)
{
    struct Case {
        std::int32_t value;
        const char* four;
        const char* six;
    };
    const Case cases[] = {
        {0, "···0", "·····0"},       {9, "···9", "·····9"},      {10, "··10", "···10"},
        {99, "··99", "···99"},       {-1, "··-1", "····-1"},     {-9, "··-9", "····-9"},
        {-10, "·-10", "··-10"},      {123, "··123", "···123"},   {-456, "·-456", "··-456"},
        {INT_MIN, "·-2147483648", "··-2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FourColumn(c.value), Dots(c.four)) << c.value;
        EXPECT_EQ(SixColumn(c.value), Dots(c.six)) << c.value;
    }
}

TEST(NumberForms, IntegersArePlainDecimal)
{
    EXPECT_EQ(IntText(0), "0");
    EXPECT_EQ(IntText(-7), "-7");
    EXPECT_EQ(IntText(INT_MAX), "2147483647");
    // SignedColumn pads to three characters, so -5 gets one blank and 0 gets two.
    EXPECT_EQ(SignedColumn(-5), " -5");
    EXPECT_EQ(SignedColumn(0), "  0");
}
