#include "engine/holidayviews/holiday_list_search.h"

#include <string>

namespace qw {
namespace {

// Lower case for ASCII letters and the German umlauts (UTF-8 Ä Ö Ü -> ä ö ü).
std::string Folded(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const unsigned char n = static_cast<unsigned char>(out[i + 1]);
            if (n == 0x84 || n == 0x96 || n == 0x9C) out[i + 1] = static_cast<char>(n + 0x20);
            ++i;
        }
    }
    return out;
}

}  // namespace

bool HolidayRowMatches(const HolidayListRow& row, std::string_view text) {
    if (text.empty()) return false;
    const std::string needle = Folded(text);
    for (std::size_t c = 0; c < kHolidayColumnCount; ++c) {
        if (Folded(row.Cell(static_cast<HolidayColumn>(c))).find(needle) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::vector<std::size_t> FindHolidayRows(const std::vector<HolidayListRow>& rows,
                                         std::string_view text) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (HolidayRowMatches(rows[i], text)) found.push_back(i);
    }
    return found;
}

}  // namespace qw
