#include "engine/holidayviews/holiday_list_sort.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace qw {
namespace {

// A key in German dictionary order: lower case, umlauts as their base letter, ß as ss.
std::string CollationKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0xC3 && i + 1 < text.size()) {
            const unsigned char n = static_cast<unsigned char>(text[i + 1]);
            const char* folded = nullptr;
            switch (n) {
                case 0xA4:  // ä
                case 0x84:  // Ä
                    folded = "a";
                    break;
                case 0xB6:  // ö
                case 0x96:  // Ö
                    folded = "o";
                    break;
                case 0xBC:  // ü
                case 0x9C:  // Ü
                    folded = "u";
                    break;
                case 0x9F:  // ß
                    folded = "ss";
                    break;
                default:
                    break;
            }
            if (folded != nullptr) {
                key += folded;
                ++i;
                continue;
            }
        }
        key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    }
    return key;
}

}  // namespace

HolidayColumn SortColumnOf(HolidayColumn clicked) {
    return clicked == HolidayColumn::Date ? HolidayColumn::SortKey : clicked;
}

void SortHolidayRows(std::vector<HolidayListRow>& rows, HolidayColumn clicked, SortOrder order) {
    const HolidayColumn column = SortColumnOf(clicked);
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& cell = rows[i].Cell(column);
        keys.emplace_back(column == HolidayColumn::SortKey ? cell : CollationKey(cell), i);
    }
    const bool descending = order == SortOrder::Descending;
    std::stable_sort(keys.begin(), keys.end(), [descending](const auto& a, const auto& b) {
        return descending ? b.first < a.first : a.first < b.first;
    });
    std::vector<HolidayListRow> sorted;
    sorted.reserve(rows.size());
    for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
    rows = std::move(sorted);
}

std::optional<std::size_t> NearestHolidayRow(const std::vector<HolidayListRow>& rowsInDateOrder,
                                             Day today, bool next) {
    const std::string todayKey = FormatDate(today, "yyyymmdd");
    for (std::size_t i = 0; i < rowsInDateOrder.size(); ++i) {
        if (rowsInDateOrder[i].sortKey > todayKey) {
            if (next) return i;
            if (i == 0) return std::nullopt;
            return i - 1;
        }
    }
    return std::nullopt;
}

}  // namespace qw
