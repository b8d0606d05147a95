/*
 * Tests StoreEntry and JudgedWrong from practice, with a fixture that switches the decimal
 * separator to a comma. StoreEntry reads text by EntryKind into the int32 or float the AnswerField
 * points at. TruncatedFloat entries keep only the integer part, cut toward zero. Malformed text,
 * or a value an int32 cannot hold, throws ui::Error with the message shown and leaves the slot
 * unchanged. JudgedWrong treats the slot as a verdict, where zero means right and anything else
 * means wrong.
 */
#include "ui/Convert.h"
#include "ui/Error.h"
#include "practice/AnswerFields.h"
#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <gtest/gtest.h>

using namespace practice;

namespace {

// Entries typed in a locale with a decimal comma.
class AnswerFieldsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old separator is kept so TearDown can restore it; otherwise later tests in the same
        // run would parse with a comma.
        saved_ = ui::DecimalSeparator();
        ui::SetDecimalSeparator(',');
    }
    void TearDown() override { ui::SetDecimalSeparator(saved_); }

private:
    char saved_ = '.';
};

} // namespace

TEST_F(AnswerFieldsTest, EntriesThatConvert)
{
    struct Case {
        EntryKind kind;
        const char* text;
        double stored;
    };
    // Truncation goes toward zero, so "-2,7" stores -2, not the floor -3. "-0,5" stores 0, and
    // "1E1" is accepted here although an Integer entry refuses it.
    const Case cases[] = {
        {EntryKind::Integer, "-17", -17},
        {EntryKind::Integer, " 2147483647", 2147483647},
        {EntryKind::TruncatedFloat, "2,7", 2},
        {EntryKind::TruncatedFloat, "-2,7", -2},
        {EntryKind::TruncatedFloat, "1E1", 10},
        {EntryKind::TruncatedFloat, "-2147483648,9", -2147483648.0},
        // The integer part of the decimal typed, not of the double it rounds to.
        {EntryKind::TruncatedFloat, "-2,9999999999999999", -2},
        {EntryKind::TruncatedFloat, "-1,99999999999999999", -1},
        {EntryKind::TruncatedFloat, "2147483647,99999999999", 2147483647},
        {EntryKind::TruncatedFloat, "0,99999999999999999999E1", 9},
        {EntryKind::TruncatedFloat, "-0,5", 0},
        {EntryKind::TruncatedFloat, "-0", 0},
        {EntryKind::TruncatedFloat, " +12345E-4 ", 1},
        {EntryKind::TruncatedFloat, "0000000000000000000012", 12},
        {EntryKind::TruncatedFloat, "0,0000000000000000000003E22", 3},
        {EntryKind::TruncatedFloat, "1E-999999999999999999999", 0},
        {EntryKind::Float, "2", 2},
        {EntryKind::Float, "-0,871794871794872", -0.871794871794872f},
        {EntryKind::Float, "1E-50", 0},
    };
    for (const Case& c : cases) {
        // Both targets start at 99, so a stored value differs from it and a refused entry can be
        // seen to leave it untouched.
        std::int32_t integer = 99;
        float single = 99;
        AnswerField slot{nullptr, c.kind, &integer};
        // Float entries write the float, so the slot is pointed at single; the other kinds write
        // the int32.
        if (c.kind == EntryKind::Float)
            slot.slot = &single;
        StoreEntry(slot, c.text);
        const double stored = c.kind == EntryKind::Float ? double{single} : static_cast<double>(integer);
        EXPECT_EQ(stored, c.stored) << c.text;
    }
}

// Up to 15 significant digits a double holds the decimal typed closely enough that its
// integer part is the decimal's: such texts keep the integer part, or the refusal, that
// the double gave them.
TEST_F(AnswerFieldsTest, ShortDecimalsTruncateAsTheirDoubles)
{
    // A fixed seed makes the 20000 texts the same on every run, so a failure can be reproduced
    // from its printed text.
    std::mt19937 random(29);
    for (int i = 0; i < 20000; ++i) {
        std::string digits = std::to_string(random() % 1000000000000000ULL);
        // The comma may go before the first digit or after the last, so texts like ",42" and "42,"
        // are produced as well.
        const std::size_t point = random() % (digits.size() + 1);
        std::string text = (random() % 2 ? "-" : "") + digits.substr(0, point) + "," + digits.substr(point);
        // One text in four gets an exponent from -20 to 19, which moves some values outside the
        // int32 range.
        if (random() % 4 == 0)
            text += "E" + std::to_string(static_cast<int>(random() % 40) - 20);
        std::int32_t integer = 0;
        const AnswerField slot{nullptr, EntryKind::TruncatedFloat, &integer};
        // The expectation comes from ui::StrToFloat under the same comma separator, cut toward
        // zero with trunc.
        const double whole = std::trunc(ui::StrToFloat(text));
        // Only values that fit an int32 may be stored; anything else must be refused with
        // ui::Error.
        if (whole >= INT32_MIN && whole <= INT32_MAX) {
            StoreEntry(slot, text);
            EXPECT_EQ(integer, whole) << text;
        } else {
            EXPECT_THROW(StoreEntry(slot, text), ui::Error) << text;
        }
    }
}

TEST_F(AnswerFieldsTest, EntriesThatDoNotConvertLeaveTheSlotAsItWas)
{
    struct Case {
        EntryKind kind;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {EntryKind::Integer, "", "'' is not a valid integer value"},
        {EntryKind::Integer, "2,7", "'2,7' is not a valid integer value"},
        {EntryKind::Integer, "1E1", "'1E1' is not a valid integer value"},
        {EntryKind::Float, "", "'' is not a valid floating point value"},
        {EntryKind::Float, "2.5", "'2.5' is not a valid floating point value"},
        {EntryKind::Float, "1E39", "Floating point overflow"},
        {EntryKind::TruncatedFloat, "abc", "'abc' is not a valid floating point value"},
        // A number no integer field holds is refused rather than wrapped.
        {EntryKind::TruncatedFloat, "3E9", "'3E9' is not a valid integer value"},
        {EntryKind::TruncatedFloat, "-2147483649", "'-2147483649' is not a valid integer value"},
        {EntryKind::TruncatedFloat, "2147483648,5", "'2147483648,5' is not a valid integer value"},
        {EntryKind::TruncatedFloat, "99999999999999999999E-10",
         "'99999999999999999999E-10' is not a valid integer value"},
        {EntryKind::TruncatedFloat, "1E308", "'1E308' is not a valid integer value"},
        {EntryKind::TruncatedFloat, "1E9999", "Floating point overflow"},
        {EntryKind::TruncatedFloat, "", "'' is not a valid floating point value"},
        {EntryKind::TruncatedFloat, "2.5", "'2.5' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        std::int32_t integer = 99;
        float single = 99;
        AnswerField slot{nullptr, c.kind, &integer};
        if (c.kind == EntryKind::Float)
            slot.slot = &single;
        try {
            StoreEntry(slot, c.text);
            // Reaching this line means a text that should be refused was accepted.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const ui::Error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // Both targets are checked, so a refused entry must not write to either the slot or the
        // other variable.
        EXPECT_EQ(integer, 99);
        EXPECT_EQ(single, 99.0f);
    }
}

TEST_F(AnswerFieldsTest, AnyVerdictOtherThanZeroIsWrong)
{
    std::int32_t integer = 0;
    float single = 0;
    const AnswerField intSlot{nullptr, EntryKind::Integer, &integer}, floatSlot{nullptr, EntryKind::Float, &single};
    EXPECT_FALSE(JudgedWrong(intSlot));
    EXPECT_FALSE(JudgedWrong(floatSlot));
    // The extremes and -1 show that any nonzero int counts as wrong, not just positive verdicts.
    for (std::int32_t verdict : {1, -1, INT32_MIN}) {
        integer = verdict;
        EXPECT_TRUE(JudgedWrong(intSlot));
    }
    // A tiny negative value and NaN, which is neither above nor below zero, must both count as
    // wrong.
    for (float verdict : {1.0f, -0.0001f, std::nanf("")}) {
        single = verdict;
        EXPECT_TRUE(JudgedWrong(floatSlot));
    }
}
