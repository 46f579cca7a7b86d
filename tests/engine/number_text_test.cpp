#include "engine/core/number_text.h"

#include <gtest/gtest.h>

namespace qw {
namespace {

TEST(NumberText, Integers) {
    EXPECT_EQ(NumberText(std::int64_t{0}), "0");
    EXPECT_EQ(NumberText(std::int64_t{-7}), "-7");
    EXPECT_EQ(NumberText(std::int64_t{5022720}), "5022720");
}

TEST(NumberText, Fractions) {
    EXPECT_EQ(NumberText(1.5), "1,5");
    EXPECT_EQ(NumberText(2.0), "2");
    EXPECT_EQ(NumberText(-0.25), "-0,25");
    EXPECT_EQ(NumberText(1.0 / 3.0), "0,333333333333333");
}

TEST(HalfToEven, ExactQuotients) {
    struct Case {
        long long num, den, hundredths;
    };
    const Case cases[] = {
        {1, 8, 12},     // 0,125 -> 0,12
        {27, 200, 14},  // 0,135 -> 0,14
        {-1, 200, 0},   // -0,005 -> 0
        {-3, 200, -2},  // -0,015 -> -0,02
        {1, 3, 33},    {2, 3, 67},    {200, 365, 55}, {-7, 365, -2}, {5, 7, 71},
        {0, 9, 0},     {7, -2, -350}, {1, 200, 0},    {3, 200, 2},  // 0,015 -> 0,02
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundQuotientToHundredths(c.num, c.den), c.hundredths) << c.num << "/" << c.den;
    }
}

TEST(HundredthsText, Forms) {
    EXPECT_EQ(HundredthsText(955), "9,55");
    EXPECT_EQ(HundredthsText(-2), "-0,02");
    EXPECT_EQ(HundredthsText(100), "1");
    EXPECT_EQ(HundredthsText(50), "0,5");
    EXPECT_EQ(HundredthsText(0), "0");
    EXPECT_EQ(HundredthsText(-12300), "-123");
}

}  // namespace
}  // namespace qw
