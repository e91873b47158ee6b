// ROUND and STR: half away from zero with the tolerance below the half, the 10- or
// 20-position field, 16 significant digits, asterisks.
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quillet::engine {
namespace {

// The distance between neighbouring doubles from 1 to 2, so that 1.005 - kUlp is the very next
// double below 1.005.
constexpr double kUlp = 2.220446049250313e-16; // 2^-52

TEST(NumberText, RoundsHalfAwayFromZeroWithTolerance) {
    struct {
        // The double nearest to 1.005 lies slightly below the half, yet it must round up. The
        // tolerance covers that double and the next one down, but not the one after: 1.005 - 2 *
        // kUlp gives 1.00. In the same way the last double below 0.5 rounds to 1.
        double value;
        int decimals;
        const char* text;
    } rows[] = {
        {1.005, 2, "1.01"},
        {1.005 - kUlp, 2, "1.01"},
        {1.005 - 2 * kUlp, 2, "1.00"},
        {1.15, 1, "1.2"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {-0.5, 0, "-1"},
        {0.49999999999999994, 0, "1"},
        {2.675, 2, "2.68"},
        {0.125, 2, "0.13"},
        {-0.05, 1, "-0.1"},
        {1.0 / 3, 9, "0.333333333"},
        {1.0 / 3, 0, "0"},
        {2.0 / 3, 0, "1"},
        // Large enough that plain rounding applies, and too large to hold a fraction.
        {900719925474099.5, 1, "900719925474099.5"},
        {450359962737049.75, 0, "450359962737050"},
        {4503599627370497.0, 2, "4503599627370497.00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(formatNumber(Number::real(row.value), row.decimals), row.text);
    }
}

TEST(NumberText, NoSignOnWhatRoundsToZero) {
    // The sign depends on the rounded value, not on the one passed in: -0.004999 becomes 0.00 at
    // two decimals, and a negative zero prints as a plain zero.
    for (const double v : {-0.001, -0.0, -0.004999, 0.0}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(formatNumber(Number::real(v), 2), "0.00");
        EXPECT_EQ(formatNumber(Number::real(v), 0), "0");
    }
    // This is a half, so it rounds away from zero to a value that is not zero and keeps its sign.
    EXPECT_EQ(formatNumber(Number::real(-0.005), 2), "-0.01");
}

TEST(NumberText, FieldWidthsAndAsterisks) {
    const double inf = std::numeric_limits<double>::infinity();
    struct {
        Number value;
        int decimals;
        // The sign and the whole digits share at most 20 positions; the point and the decimals
        // come on top. 1e19 has 20 digits and fits, -1e19 needs 21 and does not. Asterisks fill
        // the full width: 20 for no decimals, 20+1+2 = 23 for two, 30 for nine. Infinity and NaN
        // are shown the same way.
        const char* text;
    } rows[] = {
        {Number::real(9999999999.4), 0, "9999999999"},
        {Number::real(-999999999.0), 2, "-999999999.00"},
        {Number::real(-999999999.5), 0, "-1000000000"},
        {Number::real(1e19), 2, "10000000000000000000.00"},
        {Number::real(1e19), 0, "10000000000000000000"},
        {Number::real(-1e18), 2, "-1000000000000000000.00"},
        {Number::real(1e20), 2, "***********************"},
        {Number::real(1e20), 0, "********************"},
        {Number::real(-1e19), 2, "***********************"},
        {Number::real(-1e19), 9, "******************************"},
        {Number::real(1e300), 9, "******************************"},
        {Number::real(inf), 2, "***********************"},
        {Number::real(-inf), 0, "********************"},
        {Number::real(std::nan("")), 2, "***********************"},
        {Number::real(std::nan("")), 9, "******************************"},
        {Number::whole(-9223372036854775807 - 1), 0, "-9223372036854775808"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(formatNumber(row.value, row.decimals), row.text);
    }
}

TEST(NumberText, AtMostSixteenSignificantDigits) {
    struct {
        // A whole number printed without decimals keeps all its digits; with decimals it is cut to
        // 16 like a real one, and zeros fill the remaining places. The tie rows must be rounded
        // from the whole number itself: the double nearest to 1234567890123456500 ends in 512,
        // which is past the tie and would round up. Rounding can also carry into a new digit, as
        // 17 nines become 1 followed by 17 zeros.
        Number value;
        int decimals;
        const char* text;
    } rows[] = {
        {Number::real(1152921504606846976.0), 0, "1152921504606847000"},
        {Number::real(9007199254740992.0), 2, "9007199254740992.00"},
        {Number::real(9999999999.0), 9, "9999999999.000000000"},
        {Number::real(1234567890123.455), 9, "1234567890123.455000000"},
        {Number::real(-7777777.2204338675), 9, "-7777777.220433868"},
        {Number::whole(9223372030926249001), 0, "9223372030926249001"},
        {Number::whole(9223372030926249001), 2, "9223372030926249000.00"},
        {Number::whole(1234567890123456500), 1, "1234567890123456000.0"}, // tie: to even
        {Number::whole(1234567890123457500), 1, "1234567890123458000.0"},
        {Number::whole(999999999999999999), 0, "999999999999999999"},
        {Number::whole(99999999999999999), 2, "100000000000000000.00"},
        {Number::whole(5), 2, "5.00"},
        {Number::whole(-5), 0, "-5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(formatNumber(row.value, row.decimals), row.text);
    }
}

} // namespace
} // namespace quillet::engine
