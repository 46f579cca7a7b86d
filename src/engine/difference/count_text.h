#pragma once
// Reading the counts typed into the difference tab (days to add or subtract, days to
// take off the working days).

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace qw {

// A count text that is not digits only.
struct NotACountError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};
// A count that does not fit a 32-bit count.
struct CountTooLargeError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

// Digits only (blanks around them allowed), at least one digit.
bool IsCountText(std::string_view text);
// The count as a whole number. Throws NotACountError when the text is not digits only and
// CountTooLargeError when it does not fit a 32-bit count.
std::int64_t ReadCount(std::string_view text);
// The number its leading digits make (after leading blanks); 0 when it starts with none.
// Throws CountTooLargeError when they do not fit a 32-bit count.
std::int64_t LeadingDigitsValue(std::string_view text);

}  // namespace qw
