#include "engine/holidays/state_holiday_table.h"

#include <algorithm>

#include "engine/holidays/anchor_offsets.h"
#include "engine/holidays/holiday_law_sources.h"

namespace qw {
namespace {

using S = StateId;

namespace src = sources;

constexpr auto kEveryState = EntrySet<StateId>::FirstOf(kStateCount);

// The selector's own holiday rules (not the law by year: every row counts in every year,
// 3 October included). A row's source names the laws that keep the day; which entries keep
// it is this table's fixed choice ("<Alle einheitlichen>" keeps Heiligen drei Könige, the
// northern states no Reformationstag).
constexpr std::array<StatutoryRow, kStateHolidaySlotCount> kRows = {{
    {"Karfreitag", FromEaster(offsets::kKarfreitag), kEveryState, {}, src::kEveryState},
    {"Ostermontag", FromEaster(offsets::kOstermontag), kEveryState, {}, src::kEveryState},
    {"Pfingsmontag", FromEaster(offsets::kPfingstmontag), kEveryState, {}, src::kEveryState},
    {"Christi Himmelfahrt",
     FromEaster(offsets::kChristiHimmelfahrt),
     kEveryState,
     {},
     src::kEveryState},
    {"Fronleichnam",
     FromEaster(offsets::kFronleichnam),
     In(S::BadenWuerttemberg) | In(S::Bayern) | In(S::BayernMariaeHimmelfahrt) | In(S::Hessen) |
         In(S::NordrheinWestfalen) | In(S::RheinlandPfalz) | In(S::Saarland) |
         In(S::SachsenFronleichnam) | In(S::ThueringenFronleichnam),
     {},
     src::kCorpusChristi},
    {"Neujahr", Fixed(Month::January, 1), kEveryState, {}, src::kEveryState},
    {"Maifeiertag / Tag der Arbeit", Fixed(Month::May, 1), kEveryState, {}, src::kEveryState},
    {"Tag der Deutschen Einheit", Fixed(Month::October, 3), kEveryState, {}, src::kUnityDay},
    {"Allerheiligen",
     Fixed(Month::November, 1),
     In(S::BadenWuerttemberg) | In(S::Bayern) | In(S::BayernMariaeHimmelfahrt) |
         In(S::NordrheinWestfalen) | In(S::RheinlandPfalz) | In(S::Saarland),
     {},
     src::kAllSaints},
    {"1. Weihnachtstag", Fixed(Month::December, 25), kEveryState, {}, src::kEveryState},
    {"2. Weihnachtstag", Fixed(Month::December, 26), kEveryState, {}, src::kEveryState},
    {"Heiligen drei Könige",
     Fixed(Month::January, 6),
     In(S::AllUniform) | In(S::BadenWuerttemberg) | In(S::Bayern) | In(S::BayernMariaeHimmelfahrt) |
         In(S::SachsenAnhalt),
     {},
     src::kEpiphany},
    {"Mariä Himmelfahrt",
     Fixed(Month::August, 15),
     In(S::BayernMariaeHimmelfahrt) | In(S::Saarland),
     {},
     src::kAssumption},
    {"Reformationstag",
     Fixed(Month::October, 31),
     In(S::Brandenburg) | In(S::MecklenburgVorpommern) | In(S::Sachsen) |
         In(S::SachsenFronleichnam) | In(S::SachsenAnhalt) | In(S::Thueringen) |
         In(S::ThueringenFronleichnam),
     {},
     src::kReformationEast},
    {"Buß- und Bettag",
     WednesdayBefore23November(),
     In(S::Sachsen) | In(S::SachsenFronleichnam),
     {},
     src::kRepentanceSn},
}};

// The range counts take the Easter-bound rows by EasterSunday, and look for a day shared by
// two rows only between a fixed date and a movable one.
static_assert(std::ranges::all_of(kRows, [](const StatutoryRow& row) {
    return row.rule.kind == DateRuleKind::Fixed ||
           (row.rule.kind == DateRuleKind::EasterOffset &&
            row.rule.easter == EasterReckoning::Lichtenberg) ||
           row.rule == WednesdayBefore23November();
}));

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

StateHolidayTable BuildStateHolidayTable(int year, StateId state) {
    StateHolidayTable table;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (!kRows[i].KeptIn(state, year)) continue;
        table.slots[i] = {true, kRows[i].DateIn(year), kRows[i].name};
    }
    return table;
}

}  // namespace qw
