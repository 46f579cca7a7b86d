#include "engine/holidays/state_holiday_table.h"

#include "engine/holidays/anchor_offsets.h"

namespace qw {
namespace {

using S = StateId;

constexpr auto kEveryState = EntrySet<StateId>::FirstOf(kStateCount);

// The selector's own holiday rules (not the law by year: every row counts in every year,
// 3 October included).
constexpr std::array<StatutoryRow, kStateHolidaySlotCount> kRows = {{
    {"Karfreitag", FromEaster(offsets::kKarfreitag), kEveryState},
    {"Ostermontag", FromEaster(offsets::kOstermontag), kEveryState},
    {"Pfingsmontag", FromEaster(offsets::kPfingstmontag), kEveryState},
    {"Christi Himmelfahrt", FromEaster(offsets::kChristiHimmelfahrt), kEveryState},
    {"Fronleichnam", FromEaster(offsets::kFronleichnam),
     In(S::BadenWuerttemberg) | In(S::Bayern) | In(S::BayernMariaeHimmelfahrt) | In(S::Hessen) |
         In(S::NordrheinWestfalen) | In(S::RheinlandPfalz) | In(S::Saarland) |
         In(S::SachsenFronleichnam) | In(S::ThueringenFronleichnam)},
    {"Neujahr", Fixed(Month::January, 1), kEveryState},
    {"Maifeiertag / Tag der Arbeit", Fixed(Month::May, 1), kEveryState},
    {"Tag der Deutschen Einheit", Fixed(Month::October, 3), kEveryState},
    {"Allerheiligen", Fixed(Month::November, 1),
     In(S::BadenWuerttemberg) | In(S::Bayern) | In(S::BayernMariaeHimmelfahrt) |
         In(S::NordrheinWestfalen) | In(S::RheinlandPfalz) | In(S::Saarland)},
    {"1. Weihnachtstag", Fixed(Month::December, 25), kEveryState},
    {"2. Weihnachtstag", Fixed(Month::December, 26), kEveryState},
    {"Heiligen drei Könige", Fixed(Month::January, 6),
     In(S::AllUniform) | In(S::BadenWuerttemberg) | In(S::Bayern) | In(S::BayernMariaeHimmelfahrt) |
         In(S::SachsenAnhalt)},
    {"Mariä Himmelfahrt", Fixed(Month::August, 15),
     In(S::BayernMariaeHimmelfahrt) | In(S::Saarland)},
    {"Reformationstag", Fixed(Month::October, 31),
     In(S::Brandenburg) | In(S::MecklenburgVorpommern) | In(S::Sachsen) |
         In(S::SachsenFronleichnam) | In(S::SachsenAnhalt) | In(S::Thueringen) |
         In(S::ThueringenFronleichnam)},
    {"Buß- und Bettag", WednesdayBefore23November(), In(S::Sachsen) | In(S::SachsenFronleichnam)},
}};

}  // namespace

std::span<const StatutoryRow, kStateHolidaySlotCount> StatutoryHolidayRows() {
    return kRows;
}

int StateHolidayTable::FirstSlotOn(Day d) const {
    for (int slot = 1; slot <= kStateHolidaySlotCount; ++slot) {
        const StateHolidaySlot& s = Slot(slot);
        if (s.applies && s.date == d) return slot;
    }
    return 0;
}

std::string_view StateHolidaySlotName(int slot) {
    return kRows[static_cast<std::size_t>(slot - 1)].name;
}

StateHolidayTable BuildStateHolidayTable(int year, StateId state) {
    StateHolidayTable table;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (!kRows[i].KeptIn(state, year)) continue;
        table.slots[i] = {true, DateOf(kRows[i].rule, year), kRows[i].name};
    }
    return table;
}

}  // namespace qw
