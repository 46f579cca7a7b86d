#include "engine/holidayviews/holiday_kind.h"

#include <algorithm>
#include <array>

#include "engine/core/text_fold.h"
#include "engine/holidays/law/law_holiday_rows.h"
#include "engine/holidays/law/law_regions.h"

namespace qw {
namespace {

// The list's feasts of the church year that no state keeps as a day off.
constexpr std::array<std::string_view, 25> kChurchDays = {
    "1. Advent",
    "2. Advent",
    "3. Advent",
    "4. Advent",
    "Allerseelen",
    "Aschermittwoch",
    "Darstellung des Herrn",
    "Erntedankfest",
    "Fest der Apostel Petrus und Paulus",
    "Fest der Erzengel Michael und Gabriel und Raphael",
    "Gründonnerstag",
    "Heiligabend",
    "Herz-Jesu-Freitag",
    "Johannistag / Geburt Johannes des Täufers",
    "Joseftag",
    "Karsamstag",
    "Kreuzerhöhung",
    "Mariä Heimsuchung",
    "Nikolaus",
    "Sankt Martin / Karnevalsbeginn für das neue Jahr",
    "Totensonntag",
    "Unbefleckte Empfängnis Mariens",
    "Verklärung des Herrn",
    "Verkündigung des Herrn",
    "Weißer Sonntag",
};

}  // namespace

// The list's name and the law's name of one day: equal, one holding the other, or sharing
// the first word's stem ("Heiligen drei Könige", "Heilige Drei Könige").
bool IsSameHoliday(std::string_view listName, std::string_view lawName) {
    const std::string a = FoldedText(listName);
    const std::string b = FoldedText(lawName);
    if (a.find(b) != std::string::npos || b.find(a) != std::string::npos) return true;
    constexpr std::size_t kStem = 6;
    return a.size() >= kStem && b.size() >= kStem && a.compare(0, kStem, b, 0, kStem) == 0;
}

std::string_view HolidayKindKey(HolidayKind kind) {
    switch (kind) {
        case HolidayKind::Statutory:
            return "statutory";
        case HolidayKind::Church:
            return "church";
        case HolidayKind::Observance:
            break;
    }
    return "observance";
}

HolidayStatus HolidayStatusOf(Day day, std::string_view name) {
    const int year = YearOf(day);
    std::vector<const law::LawRow*> rows;
    for (const law::LawRow& row : law::HolidayRows()) {
        if (row.InForce(year) && row.DateIn(year) == day && IsSameHoliday(name, row.name)) {
            rows.push_back(&row);
        }
    }
    const auto keeps = [&](law::RegionId region) {
        return std::any_of(rows.begin(), rows.end(), [region](const law::LawRow* row) {
            return law::RowAppliesTo(*row, region);
        });
    };
    HolidayStatus status;
    std::size_t states = 0;
    std::vector<std::string> regions;
    for (const law::Region& region : law::Regions()) {
        if (region.id == law::RegionId::AllStates || !keeps(region.id)) continue;
        if (!region.state) {
            status.statutoryIn.emplace_back(region.abbrev);
            ++states;
        } else if (!keeps(*region.state)) {
            regions.emplace_back(region.code);
        }
    }
    status.statutoryIn.insert(status.statutoryIn.end(), regions.begin(), regions.end());
    constexpr std::size_t kStates = 16;
    status.everyState = states == kStates;
    if (!status.statutoryIn.empty()) {
        status.kind = HolidayKind::Statutory;
    } else if (std::find(kChurchDays.begin(), kChurchDays.end(), name) != kChurchDays.end()) {
        status.kind = HolidayKind::Church;
    }
    return status;
}

}  // namespace qw
