/*
 * Reads typed counts in two stages: the lenient readings cap an oversized number at kMaxCount + 1
 * instead of failing, and CheckedCount later throws for that value. ReadCount runs both stages at
 * once.
 */
#include "engine/difference/count_text.h"

namespace qw {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits at the start of `text`, stopping at the first other character; a value past
// kMaxCount stays kMaxCount + 1.
std::int64_t CappedDigitsValue(std::string_view text) {
    std::int64_t value = 0;
    for (std::size_t i = 0; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // Leaving the loop here keeps the value far from 64-bit overflow however long the text is:
        // 2147483647 still passes, 2147483648 returns the cap.
        if (value > kMaxCount) return kMaxCount + 1;
    }
    return value;
}

}  // namespace

bool IsCountText(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return false;
    for (const char c : text) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

std::optional<std::int64_t> CountValue(std::string_view text) {
    if (!IsCountText(text)) return std::nullopt;
    return CappedDigitsValue(Trimmed(text));
}

// The end needs no trimming, as the digit loop stops there: " 12x" reads as 12.
std::int64_t LeadingDigitsCount(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return CappedDigitsValue(text);
}

std::int64_t CheckedCount(std::int64_t count) {
    if (count > kMaxCount) throw CountTooLargeError("count too big");
    return count;
}

std::int64_t ReadCount(std::string_view text) {
    const auto count = CountValue(text);
    if (!count) throw NotACountError("not a count");
    return CheckedCount(*count);
}

}  // namespace qw
