#include "engine/difference/count_text.h"

#include <stdexcept>

namespace qw {
namespace {

constexpr std::int64_t kMaxCount = 2147483647;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the digits at the start of `text`; stops at the first other character.
std::int64_t DigitsValue(std::string_view text, std::size_t* used) {
    std::int64_t value = 0;
    std::size_t i = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kMaxCount) throw CountTooLargeError("count too big");
    }
    *used = i;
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

std::int64_t ReadCount(std::string_view text) {
    if (!IsCountText(text)) throw NotACountError("not a count");
    std::size_t used = 0;
    return DigitsValue(Trimmed(text), &used);
}

std::int64_t LeadingDigitsValue(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    std::size_t used = 0;
    return DigitsValue(text, &used);
}

}  // namespace qw
