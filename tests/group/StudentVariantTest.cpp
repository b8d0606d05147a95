#include "engine/VariantDesignation.h"
#include "engine/VariantNumber.h"
#include <gtest/gtest.h>
#include <limits>

// The group windows rebuild every student of a range with the settings window's rules.
TEST(StudentVariant, NumberAndDesignationOfAListNumber)
{
    struct Case {
        StudentData student;
        std::int32_t listNumber;
        std::int32_t variantNumber;
        const char* designation;
    };
    const Case cases[] = {
        {{2002, 3, 2, 5}, 7, -1454515973, "03-205 №7  2002г."},
        {{2002, 5, 3, 12}, 7, -1454305273, "05-312 №7  2002г."},
        {{2003, 12, 1, 14}, 23, -1443625057, "12-114 №23  2003г."},
        {{2002, 10, 3, 5}, 1, -1453805979, "10-305 №1  2002г."},
        // List numbers are not bound to the settings field's two digits.
        {{2002, 3, 2, 5}, 197, -1454515783, "03-205 №197  2002г."},
        // Anything below 10 gets the "0", a negative value too.
        {{1, -3, 0, -2}, 0, 9699800, "0-3-00-2 №0  1г."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VariantNumber(c.student, c.listNumber), c.variantNumber) << c.designation;
        EXPECT_EQ(VariantDesignation(c.student, c.listNumber), c.designation);
    }
}

TEST(StudentVariant, NextListNumberRaisesTheVariantByOneAcrossTheWrap)
{
    const StudentData student{2002, 3, 2, 5};
    for (std::int32_t n = 1; n < 120; ++n)
        EXPECT_EQ(static_cast<std::uint32_t>(VariantNumber(student, n + 1)) -
                      static_cast<std::uint32_t>(VariantNumber(student, n)),
                  1u);
    // A three-digit list number reaches into the group's place.
    EXPECT_EQ(VariantNumber(student, 103), VariantNumber({2002, 3, 2, 6}, 3));
    // The sum wraps instead of overflowing.
    EXPECT_EQ(VariantNumber({0, 0, 0, 0}, std::numeric_limits<std::int32_t>::max()),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(VariantNumber({215, 0, 0, 0}, 0), -2144967296);
}
