#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/stats/school_holidays.h"
#include "school_holidays_2026.h"
#include "test_dates.h"

namespace qw {
namespace {

using test::D;

struct OnCase {
    const char* name;
    Day day;
    const char* segment;  // nullptr: outside every range
};

TEST(SchoolHolidays, DaysInsideAndOutsideOverlappingRanges) {
    // A movable day inside the summer holidays names both events, in the file's order; the
    // ranges come unsorted.
    std::vector<NamedDayRange> events = test::SchoolHolidayEvents2026();
    events.insert(events.begin(), {{D(2026, 8, 31), D(2026, 9, 4)}, "Beweglicher Ferientag"});
    const SchoolHolidays holidays(events);
    const OnCase cases[] = {
        {"the day before", D(2026, 3, 29), nullptr},
        {"the first day", D(2026, 3, 30), "Osterferien Nordrhein-Westfalen 2026"},
        {"the last day", D(2026, 4, 11), "Osterferien Nordrhein-Westfalen 2026"},
        {"the day after", D(2026, 4, 12), nullptr},
        {"between the ranges", D(2026, 6, 1), nullptr},
        {"one event", D(2026, 8, 30), "Sommerferien Nordrhein-Westfalen 2026"},
        {"both events", D(2026, 9, 1),
         "Beweglicher Ferientag, Sommerferien Nordrhein-Westfalen 2026"},
        {"the other event alone", D(2026, 9, 4), "Beweglicher Ferientag"},
        {"after every range", D(2026, 9, 5), nullptr},
    };
    for (const OnCase& c : cases) {
        SCOPED_TRACE(c.name);
        const NamedSegment* segment = holidays.On(c.day);
        ASSERT_EQ(segment != nullptr, c.segment != nullptr);
        EXPECT_EQ(holidays.Contains(c.day), c.segment != nullptr);
        if (segment != nullptr) {
            EXPECT_EQ(segment->name, c.segment);
        }
    }
}

TEST(SchoolHolidays, AnyInAPeriod) {
    const SchoolHolidays holidays(test::SchoolHolidayEvents2026());
    EXPECT_TRUE(holidays.AnyIn(D(2026, 1, 1), D(2026, 12, 31)));
    EXPECT_FALSE(holidays.AnyIn(D(2025, 1, 1), D(2025, 12, 31)));
    EXPECT_FALSE(holidays.AnyIn(D(2027, 1, 1), D(2027, 12, 31)));
    // Touching a range at either end is enough; the gap between them holds none.
    EXPECT_TRUE(holidays.AnyIn(D(2026, 1, 1), D(2026, 3, 30)));
    EXPECT_TRUE(holidays.AnyIn(D(2026, 9, 1), D(2026, 12, 31)));
    EXPECT_FALSE(holidays.AnyIn(D(2026, 4, 12), D(2026, 7, 19)));
    EXPECT_FALSE(holidays.AnyIn(D(2026, 12, 31), D(2026, 1, 1)));  // reversed: no days
    EXPECT_TRUE(SchoolHolidays({}).IsEmpty());
    EXPECT_FALSE(SchoolHolidays({}).AnyIn(kMinDay, kMaxDay));
}

TEST(SchoolHolidays, NoRangeInTheYearInBothLanguages) {
    EXPECT_EQ(NoSchoolHolidaysInYearText(2026, Language::German),
              "enthält keine Zeiträume im Jahr 2026");
    EXPECT_EQ(NoSchoolHolidaysInYearText(2026, Language::English),
              "holds no ranges in the year 2026");
}

}  // namespace
}  // namespace qw
