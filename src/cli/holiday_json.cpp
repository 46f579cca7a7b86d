#include "cli/holiday_json.h"

#include "cli/date_argument.h"
#include "engine/holidayviews/holiday_kind.h"

namespace qw::cli {

void AddHolidayStatus(nlohmann::ordered_json& row, Day day, std::string_view name) {
    const HolidayStatus status = HolidayStatusOf(day, name);
    if (!row.contains("iso_date")) row["iso_date"] = IsoDate(day);
    row["year"] = YearOf(day);
    row["kind"] = HolidayKindKey(status.kind);
    if (status.everyState) {
        row["statutory_in"] = "all";
    } else {
        row["statutory_in"] = status.statutoryIn;
    }
}

void WriteIndented(std::ostream& out, const std::string& json) {
    out << "  ";
    for (const char c : json) {
        out << c;
        if (c == '\n') out << "  ";
    }
}

}  // namespace qw::cli
