#pragma once
// Reading the counts typed into the difference tab (days to add or subtract, days to
// take off the working days).

#include <cstdint>
#include <string_view>

namespace qw {

// Digits only (blanks around them allowed), at least one digit.
bool IsCountText(std::string_view text);
// The count as a whole number. Throws std::invalid_argument when the text is not digits
// only and std::out_of_range when it does not fit a 32-bit count.
std::int64_t ReadCount(std::string_view text);
// The number its leading digits make (after leading blanks); 0 when it starts with none.
// Throws std::out_of_range when they do not fit a 32-bit count.
std::int64_t LeadingDigitsValue(std::string_view text);

}  // namespace qw
