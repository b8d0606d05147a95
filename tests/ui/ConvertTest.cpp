/*
 * Tests of the conversions between text and numbers. StrToInt takes decimal and several hex
 * prefixes within 32 bits. StrToFloat and SplitFloat use a decimal separator that is global but
 * can be overridden per call. FloatToStr uses a general format with 15 significant digits, and
 * FloatToStrFixed a fixed one. Every failure is a ui::Error whose message the tests compare
 * exactly. Seeded fuzz rounds then check the functions against an independent reading of the rules
 * and against each other.
 */
#include "ui/Convert.h"
#include "ui/Error.h"
#include <gtest/gtest.h>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

// Restores the separator in its destructor, so a failing ASSERT that returns early from a test
// still leaves the global separator as it found it.
struct SeparatorGuard {
    explicit SeparatorGuard(char separator) : saved(ui::DecimalSeparator()) { ui::SetDecimalSeparator(separator); }
    ~SeparatorGuard() { ui::SetDecimalSeparator(saved); }
    char saved;
};

std::string IntError(const std::string& text) { return "'" + text + "' is not a valid integer value"; }

// Returns the ui::Error message, or an empty string when the call returns normally. Any other
// exception is not caught here.
std::string ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const ui::Error& error) {
        return error.what();
    }
    return "";
}

TEST(StrToInt, AcceptedTexts)
{
    // Only leading blanks are skipped. The hex prefixes $, x, X, 0x and 0X are accepted. Leading
    // zeros do not count against the range, so 23 digits that come to 12 pass.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"0", 0}, {"7", 7}, {"  2002", 2002}, {"+5", 5}, {"-5", -5}, {"007", 7}, {"-0", 0},
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"$1F", 31}, {"$ff", 255},
        {"x10", 16}, {"X10", 16}, {"0x10", 16}, {"0X7FFFFFFF", 2147483647}, {" $A", 10},
        {"00000000000000000000012", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RejectedTextsNameThemselves)
{
    // Trailing blanks, tabs, a sign before a hex prefix and digits from other scripts are refused.
    // So is hex above 0x7FFFFFFF, as "$80000000" shows, which is not wrapped to a negative number.
    // The message quotes the text exactly as given.
    const char* cases[] = {
        "", " ", "   ", "-", "+", "$", "x", "0x", "12 ", "1 2", "ab", "1a", "- 5", "--5", "+-5",
        "2147483648", "-2147483649", "99999999999999999999", "$80000000", "0x100000000", "-$10", "+0x1",
        "\t5", "5\n", "1.0", "1e3", "٣", "３", "1٣", "$g",
    };
    for (const char* text : cases)
        EXPECT_EQ(ErrorOf([&] { ui::StrToInt(text); }), IntError(text)) << text;
}

TEST(StrToFloat, AcceptedTextsWithTheLocaleSeparator)
{
    // With a comma as separator, a point is an ordinary invalid character, as RejectedTexts shows
    // for "1.5".
    SeparatorGuard comma(',');
    // Unlike StrToInt, blanks may also trail. The separator may lead or trail the digits. An
    // exponent too small for a double gives 0 rather than an error.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1", 1.0}, {"1,5", 1.5}, {" -2,25 ", -2.25}, {"+0,5", 0.5}, {",5", 0.5}, {"3,", 3.0},
        {"1e3", 1000.0}, {"1,5E-2", 0.015}, {"2e+2", 200.0}, {"1e-400", 0.0}, {"-0", -0.0},
        {"0,1", 0.1}, {"123456789012345678", 123456789012345678.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::StrToFloat(c.text), c.value) << c.text;
}

TEST(StrToFloat, RejectedTexts)
{
    SeparatorGuard comma(',');
    const char* cases[] = {"", "  ", "-", ",", "1.5", "1,2,3", "1e", "1e+", "e5", "1 5", "0x10", "$1", "inf", "nan", "١", "1,5a"};
    for (const char* text : cases)
        EXPECT_EQ(ErrorOf([&] { ui::StrToFloat(text); }), "'" + std::string(text) + "' is not a valid floating point value")
            << text;
    // Overflow has its own message, without the text. An explicit separator argument overrides the
    // global comma.
    EXPECT_EQ(ErrorOf([] { ui::StrToFloat("1e400"); }), "Floating point overflow");
    EXPECT_EQ(ErrorOf([] { ui::StrToFloat("-1e99999999999"); }), "Floating point overflow");
    EXPECT_DOUBLE_EQ(ui::StrToFloat("1.5", '.'), 1.5);
}

// SplitFloat reads by StrToFloat's grammar: every text StrToFloat takes it takes apart,
// exactly as typed, and every other it refuses with the same message.
TEST(SplitFloat, TakesApartExactlyTheTextsStrToFloatReads)
{
    SeparatorGuard comma(',');
    // Digits are kept as typed, leading and trailing zeros included. The exponent absorbs the
    // digits after the separator: "1,5E-2" gives digits 15 and exponent -2 - 1 = -3, and
    // "-0,0e400" gives 400 - 1 = 399. The all-zero case is accepted although 1e400 overflows.
    const struct {
        const char* text;
        bool negative;
        const char* digits;
        long long exponent;
    } accepted[] = {
        {"1", false, "1", 0}, {"1,5", false, "15", -1}, {" -2,25 ", true, "225", -2}, {"+0,5", false, "05", -1},
        {",5", false, "5", -1}, {"3,", false, "3", 0}, {"1e3", false, "1", 3}, {"1,5E-2", false, "15", -3},
        {"2e+2", false, "2", 2}, {"1e-400", false, "1", -400}, {"-0", true, "0", 0}, {"0,1", false, "01", -1},
        {"123456789012345678", false, "123456789012345678", 0}, {"4,00999999999", false, "400999999999", -11},
        {"-0,0e400", true, "00", 399}, {"1E-999999999", false, "1", -999999999}, {"1,0E38", false, "10", 37},
        {"007,500", false, "007500", -3}, {"0E99999999999999999999", false, "0", 999999999999999999},
        // An exponent of more than 18 digits keeps its first 18: the value is far below any double.
        {"1e-12345678901234567890", false, "1", -123456789012345678},
    };
    for (const auto& c : accepted) {
        const ui::DecimalText d = ui::SplitFloat(c.text);
        EXPECT_EQ(d.negative, c.negative) << c.text;
        EXPECT_EQ(d.digits, c.digits) << c.text;
        EXPECT_EQ(d.exponent, c.exponent) << c.text;
        EXPECT_EQ(ErrorOf([&] { ui::StrToFloat(c.text); }), "") << c.text;
    }
    // SplitFloat refuses with StrToFloat's very message, including "Floating point overflow". So
    // it too must weigh the value, not only the grammar.
    const char* refused[] = {"", "  ", "-", ",", "1.5", "1,2,3", "1e", "1e+", "e5", "1 5", "0x10", "$1", "inf",
                             "nan", "١", "1,5a", "1e400", "-1e99999999999", "1e5 x", "+-1", "\t1"};
    for (const char* text : refused) {
        const std::string error = ErrorOf([&] { ui::StrToFloat(text); });
        EXPECT_NE(error, "") << text;
        EXPECT_EQ(ErrorOf([&] { ui::SplitFloat(text); }), error) << text;
    }
    EXPECT_EQ(ui::SplitFloat("1.5", '.').digits, "15");
}

TEST(ToSingle, OverflowsBeyondTheFloatRange)
{
    // FLT_MAX converts exactly and only values beyond it overflow. A value below the float range
    // becomes 0 without an error.
    EXPECT_EQ(ui::ToSingle(1.5), 1.5f);
    EXPECT_EQ(ui::ToSingle(static_cast<double>(FLT_MAX)), FLT_MAX);
    EXPECT_EQ(ErrorOf([] { ui::ToSingle(1e39); }), "Floating point overflow");
    EXPECT_EQ(ErrorOf([] { ui::ToSingle(-1e39); }), "Floating point overflow");
    EXPECT_EQ(ui::ToSingle(1e-50), 0.0f);
}

TEST(FloatToStr, GeneralFormatWith15Digits)
{
    SeparatorGuard comma(',');
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"}, {-0.0, "0"}, {1.0, "1"}, {-2.5, "-2,5"}, {0.1 + 0.2, "0,3"}, {1.0 / 3, "0,333333333333333"},
        {100.0 / 3, "33,3333333333333"}, {2.0 / 3, "0,666666666666667"}, {123456789012345.0, "123456789012345"},
        {1e15, "1E15"}, {1234567890123456.0, "1,23456789012346E15"}, {0.0001, "0,0001"}, {0.00001, "1E-5"},
        {-0.000015, "-1,5E-5"}, {1e100, "1E100"}, {1e-300, "1E-300"}, {0.5, "0,5"}, {12.0, "12"}, {1200.0, "1200"},
        {NAN, "NAN"}, {INFINITY, "INF"}, {-INFINITY, "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::FloatToStr(c.value), c.text) << c.value;
    EXPECT_EQ(ui::FloatToStr(2.5, '.'), "2.5");
}

TEST(FloatToStrFixed, FiveDecimalsRoundedHalfAwayFromZero)
{
    SeparatorGuard point('.');
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0.00000"}, {1.0, "1.00000"}, {-2.5, "-2.50000"}, {1.0 / 3, "0.33333"}, {2.0 / 3, "0.66667"},
        {2.000005, "2.00001"}, {-2.000005, "-2.00001"}, {0.000004, "0.00000"}, {-0.000004, "0.00000"},
        {9.999995, "10.00000"}, {123456.7, "123456.70000"}, {1e-20, "0.00000"}, {99999999999999.9, "99999999999999.90000"},
        {1e16, "1E16"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::FloatToStrFixed(c.value), c.text) << c.value;
    // 1.25 to one decimal rounds up to "1,3" with the comma given explicitly. Zero decimals leave
    // no separator.
    EXPECT_EQ(ui::FloatToStrFixed(1.25, 1, ','), "1,3");
    EXPECT_EQ(ui::FloatToStrFixed(7.0, 0), "7");
}

TEST(IntToStr, PlainDecimal)
{
    EXPECT_EQ(ui::IntToStr(0), "0");
    EXPECT_EQ(ui::IntToStr(-1454515973), "-1454515973");
    // INT32_MIN has no positive counterpart in 32 bits, so its digits must come out without
    // negating it.
    EXPECT_EQ(ui::IntToStr(INT32_MIN), "-2147483648");
}

// Bounded seeded fuzz: random texts from the characters that matter never crash, and
// the conversions agree with an independent reading of the same rules.
std::string RandomText(std::mt19937& gen)
{
    // Signs, decimal and hex digits, hex markers, exponent letters, a tab and both separators.
    // Lengths run from 0, so the empty text is drawn too.
    static const std::string alphabet = " +-0123456789$xXaAfFgeE.,\t";
    std::uniform_int_distribution<int> length(0, 14);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int n = length(gen); n > 0; --n)
        text += alphabet[pick(gen)];
    return text;
}

// Decimal texts the simple way: blanks, optional sign, 1..18 digits, nothing else.
bool ReferenceDecimal(const std::string& text, long long& value)
{
    // Only spaces are skipped, and only before the sign. At most 18 digits keeps stoll in range,
    // since 18 nines is below 2^63.
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return false;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
        negative = text[i++] == '-';
    const std::string digits = text.substr(i);
    if (digits.empty() || digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoll(digits) * (negative ? -1 : 1);
    return true;
}

TEST(ConvertFuzz, IntegerConversionAgreesWithTheRulesAndNeverCrashes)
{
    // Fixed seeds make every run draw the same texts.
    std::mt19937 gen(20020207);
    for (int round = 0; round < 200000; ++round) {
        const std::string text = RandomText(gen);
        long long expected = 0;
        const bool decimal = ReferenceDecimal(text, expected);
        try {
            const std::int32_t value = ui::StrToInt(text);
            // Each text StrToInt takes is either a decimal the reference reads to the same value
            // or one that contains a hex marker. Each text it refuses carries the standard
            // message. A refused decimal must lie outside the 32-bit range.
            if (decimal) {
                ASSERT_EQ(value, expected) << text;
            } else {
                ASSERT_NE(text.find_first_of("$xX"), std::string::npos) << "only hex is accepted beyond decimal: " << text;
            }
        } catch (const ui::Error& error) {
            ASSERT_EQ(error.what(), IntError(text));
            if (decimal) {
                ASSERT_TRUE(expected > INT32_MAX || expected < INT32_MIN) << text;
            }
        }
    }
    // Drawn over the whole 32-bit range, both ends included.
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    for (int round = 0; round < 100000; ++round) {
        const std::int32_t value = any(gen);
        ASSERT_EQ(ui::StrToInt(ui::IntToStr(value)), value);
    }
}

TEST(ConvertFuzz, FloatTextsRoundTripAndGarbageOnlyRaises)
{
    std::mt19937 gen(1454515973);
    for (int round = 0; round < 200000; ++round) {
        const std::string text = RandomText(gen);
        // Any text either raises ui::Error or gives a number that is not NaN. Another exception
        // type would end the test with a failure.
        try {
            const double value = ui::StrToFloat(text, ',');
            ASSERT_FALSE(std::isnan(value)) << text;
        } catch (const ui::Error&) {
        }
    }
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int round = 0; round < 100000; ++round) {
        // ldexp scales a mantissa in [-10, 10) by a power of two between -300 and 300. The results
        // run from near 0 to about 2e91 in size.
        const double value = std::ldexp(mantissa(gen), exponent(gen));
        const double back = ui::StrToFloat(ui::FloatToStr(value, ','), ',');
        // Fifteen significant digits round with a relative error of at most 5e-15, so 1e-14 of the
        // value is enough. A zero value must come back exactly.
        ASSERT_NEAR(back, value, std::fabs(value) * 1e-14) << ui::FloatToStr(value, ',');
    }
}

// Both readings of random texts agree: on whether and how a text is refused, and for
// a text taken, on its value.
TEST(ConvertFuzz, SplitFloatAgreesWithStrToFloat)
{
    std::mt19937 gen(33);
    for (int round = 0; round < 200000; ++round) {
        const std::string text = RandomText(gen);
        double value = 0;
        const std::string error = ErrorOf([&] { value = ui::StrToFloat(text, ','); });
        ui::DecimalText d;
        ASSERT_EQ(ErrorOf([&] { d = ui::SplitFloat(text, ','); }), error) << text;
        if (!error.empty())
            continue;
        // Digits and exponent are rebuilt as "digits e exponent", which from_chars reads without
        // any separator. The sign is applied afterwards, since the digits carry none. Exact
        // equality shows the parts hold the whole value.
        const std::string plain = d.digits + "e" + std::to_string(d.exponent);
        double again = 0;
        std::from_chars(plain.data(), plain.data() + plain.size(), again);
        ASSERT_EQ(d.negative ? -again : again, value) << text;
    }
}

} // namespace
