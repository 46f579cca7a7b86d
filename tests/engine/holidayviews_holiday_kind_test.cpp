#include <gtest/gtest.h>

#include "engine/holidayviews/holiday_kind.h"
#include "test_dates.h"

namespace qw {
namespace {

using test::D;

// Cases from the holiday laws of the states: the list's names differ from the law's, and a
// day of note sharing a holiday's date stays no holiday.
TEST(HolidayKind, StatusOfListRows) {
    const struct {
        Day date;
        const char* name;
        HolidayKind kind;
        std::vector<std::string> statutoryIn;
        bool everyState;
    } cases[] = {
        {D(2024, 1, 1), "Neujahr", HolidayKind::Statutory, {}, true},
        {D(2024, 5, 1), "Maifeiertag / Tag der Arbeit", HolidayKind::Statutory, {}, true},
        // 2008: Ascension Day on 1 May; both rows are the holiday.
        {D(2008, 5, 1), "Maifeiertag / Tag der Arbeit", HolidayKind::Statutory, {}, true},
        {D(2008, 5, 1), "Christi Himmelfahrt", HolidayKind::Statutory, {}, true},
        {D(2024, 1, 6), "Heiligen drei Könige", HolidayKind::Statutory, {"BW", "BY", "ST"}, false},
        {D(2024, 3, 31), "Ostersonntag", HolidayKind::Statutory, {"BB"}, false},
        {D(2024, 3, 31),
         "Beginn der Sommerzeit / Ende der Winterzeit",
         HolidayKind::Observance,
         {},
         false},
        {D(2024, 8, 15),
         "Mariä Himmelfahrt",
         HolidayKind::Statutory,
         {"SL", "DE-BY-MH", "DE-BY-AUG"},
         false},
        {D(2024, 8, 8), "Friedensfest", HolidayKind::Statutory, {"DE-BY-AUG"}, false},
        // Reformation Day in the north from 2018 (in 2017 everywhere, once).
        {D(2016, 10, 31),
         "Reformationstag / Helloween",
         HolidayKind::Statutory,
         {"BB", "MV", "SN", "ST", "TH"},
         false},
        {D(2024, 10, 31),
         "Reformationstag / Helloween",
         HolidayKind::Statutory,
         {"BB", "HB", "HH", "MV", "NI", "SN", "ST", "SH", "TH"},
         false},
        // Repentance Day was a holiday everywhere until 1994.
        {D(1994, 11, 16), "Buß- und Bettag", HolidayKind::Statutory, {}, true},
        {D(1995, 11, 22), "Buß- und Bettag", HolidayKind::Statutory, {"SN"}, false},
        {D(2024, 2, 14), "Valentinstag", HolidayKind::Observance, {}, false},
        {D(2024, 2, 14), "Aschermittwoch", HolidayKind::Church, {}, false},
        {D(2024, 12, 24), "Heiligabend", HolidayKind::Church, {}, false},
        {D(2024, 9, 13), "Freitag der 13.", HolidayKind::Observance, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ShortDate(c.date)) + " " + c.name);
        const HolidayStatus status = HolidayStatusOf(c.date, c.name);
        EXPECT_EQ(status.kind, c.kind);
        EXPECT_EQ(status.everyState, c.everyState);
        if (!c.everyState) {
            EXPECT_EQ(status.statutoryIn, c.statutoryIn);
        }
    }
}

}  // namespace
}  // namespace qw
