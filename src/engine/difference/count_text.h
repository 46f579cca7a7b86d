#pragma once
// Reading the counts typed into the difference tab (days to add or subtract, days to
// take off the working days).

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace qw {

// The largest count a field takes: a 32-bit count.
inline constexpr std::int64_t kMaxCount = 2147483647;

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

// The two readings below do not fail on a count that is too large: it reads as
// kMaxCount + 1, and the step that uses it refuses it, so a run fails where it needs the
// count and not before.
// The count of a digits-only text; nullopt when the text is not one (see IsCountText).
std::optional<std::int64_t> CountValue(std::string_view text);
// The number the leading digits make (after leading blanks); 0 when it starts with none.
std::int64_t LeadingDigitsCount(std::string_view text);
// Throws CountTooLargeError for a count past kMaxCount.
std::int64_t CheckedCount(std::int64_t count);

}  // namespace qw
