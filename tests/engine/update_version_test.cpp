/*
 * Checks how version texts are parsed and ordered, and when one counts as newer. Parts are
 * compared as numbers from left to right. A text that does not parse gives no result at all, which
 * the question for a newer version must answer with false.
 */
#include <gtest/gtest.h>

#include "engine/update/version_compare.h"

namespace qw {
namespace {

TEST(CompareVersions, PartByPartAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Missing parts count as zero, so 3.5 equals 3.5.0. The part of twenty nines is too large for
    // a 64-bit integer and still has to compare as greater.
    const Case cases[] = {
        {"3.5.170", "3.5.167", 1},
        {"3.6", "3.5.167", 1},  // dropping the points would read 36 against 35167
        {"3.5.167", "3.5.167", 0},
        {"3.5.99", "3.5.167", -1},  // 99 is less than 167, though "99" sorts after "167"
        {"3.5", "3.5.0", 0},
        {"3.5", "3.5.1", -1},
        {"10.0", "9.9.9", 1},
        {"03.05.0167", "3.5.167", 0},  // leading zeros do not count
        {" 3.5.168 ", "3.5.167", 1},
        {"3.5.99999999999999999999", "3.5.167", 1},  // no overflow on long parts
        {"2.9.999", "3.0", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Swapping the two sides must flip the sign, and equal versions stay 0.
        EXPECT_EQ(CompareVersions(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
    }
}

TEST(CompareVersions, TextsThatAreNoVersion) {
    const char* texts[] = {"",     "  ",   "3.5.",   ".3.5",  "3..5", "3,5,167", "3.5.167 beta",
                           "v3.6", "-3.6", "<html>", "3.5.1a"};
    for (const char* text : texts) {
        EXPECT_FALSE(ParseVersion(text).has_value()) << text;
        EXPECT_FALSE(CompareVersions(text, "3.5.167").has_value()) << text;
        EXPECT_FALSE(IsNewerVersion(text, "3.5.167")) << text;
    }
}

TEST(IsNewerVersion, OnlyAStrictlyGreaterVersion) {
    EXPECT_TRUE(IsNewerVersion("3.5.170", "3.5.167"));
    EXPECT_TRUE(IsNewerVersion("3.6", "3.5.167"));
    EXPECT_FALSE(IsNewerVersion("3.5.167", "3.5.167"));
    EXPECT_FALSE(IsNewerVersion("3.5.100", "3.5.167"));
    // An unreadable version on either side gives false, so no update is reported.
    EXPECT_FALSE(IsNewerVersion("3.6", "not a version"));
}

}  // namespace
}  // namespace qw
