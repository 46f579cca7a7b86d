#pragma once
// Numbers as the program writes them: decimal comma, no thousands separators, no
// trailing zeros.

#include <cstdint>
#include <string>

namespace qw {

std::string NumberText(std::int64_t value);
// At most 15 significant digits.
std::string NumberText(double value);

// numerator / denominator rounded half-to-even to hundredths, computed exactly.
// Denominator must not be 0.
std::int64_t RoundQuotientToHundredths(std::int64_t numerator, std::int64_t denominator);
// A count of hundredths as number text: 955 -> "9,55", -2 -> "-0,02", 100 -> "1", 50 -> "0,5".
std::string HundredthsText(std::int64_t hundredths);

}  // namespace qw
