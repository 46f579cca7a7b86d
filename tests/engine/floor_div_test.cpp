/*
 * Pins down FloorDiv and FloorMod as a pair: the quotient rounds toward minus infinity and the
 * remainder takes the sign of the divisor, checked over mixed signs and at the smallest int.
 */
#include "engine/core/floor_div.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace qw {
namespace {

TEST(FloorDiv, RoundsTowardMinusInfinity) {
    const struct {
        int a, b, quotient, remainder;
    } kCases[] = {
        {14, 7, 2, 0},    {13, 7, 1, 6},      {0, 7, 0, 0},       {-1, 7, -1, 6},
        {-7, 7, -1, 0},   {-8, 7, -2, 6},     {-13, 7, -2, 1},    {13, -7, -2, -1},
        {-13, -7, 1, -6}, {-1, 400, -1, 399}, {-400, 400, -1, 0},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(FloorDiv(c.a, c.b), c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(FloorMod(c.a, c.b), c.remainder) << c.a << " % " << c.b;
        // For -8 and 7, -2 * 7 + 6 gives back -8; the built-in operators would give -1 and -1.
        EXPECT_EQ(FloorDiv(c.a, c.b) * c.b + FloorMod(c.a, c.b), c.a);
    }
}

TEST(FloorDiv, HoldsAtTheEndsOfItsType) {
    constexpr int kMin = std::numeric_limits<int>::min();
    static_assert(FloorMod(kMin, 7) == 5);  // -2147483648 = -306783379 * 7 + 5
    static_assert(FloorDiv(kMin, 7) == -306783379);
    static_assert(FloorDiv(std::int64_t{-25}, 12) == -3);  // months before year 0
    EXPECT_EQ(FloorMod(std::int64_t{-25}, 12), 11);
}

}  // namespace
}  // namespace qw
