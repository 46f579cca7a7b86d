#include "engine/holidayviews/holiday_year_text.h"

#include "engine/holidayviews/holiday_list.h"

namespace qw {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

bool IsNumericText(std::string_view text) {
    text = Trimmed(text);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int mantissaDigits = 0;
    bool separatorSeen = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            ++mantissaDigits;
        } else if ((text[i] == '.' || text[i] == ',') && !separatorSeen) {
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) return false;
    if (i == text.size()) return true;
    const char marker = text[i];
    if (marker != 'e' && marker != 'E' && marker != 'd' && marker != 'D') return false;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int exponentDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) ++exponentDigits;
    return exponentDigits > 0 && i == text.size();
}

std::optional<int> HolidayYearFromText(std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || text.size() > 9) return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (!IsHolidayListYear(value)) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace qw
