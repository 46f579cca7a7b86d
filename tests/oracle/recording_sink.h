/*
 * Appends the arguments of each sink call to one list per kind of day, so a test can compare whole
 * lists after a walk. Each list keeps call order and repeated days; the order between different
 * kinds is not recorded.
 */
#pragma once
// An overview sink that keeps every call, for the holiday and counter tests.

#include <vector>

#include "oracle/overview_sink.h"

namespace qw::test {

struct RecordedHoliday {
    Day day;
    HolidayRowRef row;
    bool counted;
    // Compares every field, so the same day with a different row or counted flag is a mismatch.
    friend bool operator==(const RecordedHoliday&, const RecordedHoliday&) = default;
};

struct RecordedBridgingDay {
    Day day;
    Day holiday;
    HolidayRowRef row;
    bool after;
    friend bool operator==(const RecordedBridgingDay&, const RecordedBridgingDay&) = default;
};

class RecordingSink : public OverviewSink {
  public:
    void AddWorkday(Day day) override { workdays.push_back(day); }
    void AddSaturday(Day day) override { saturdays.push_back(day); }
    void AddSunday(Day day) override { sundays.push_back(day); }
    void AddHoliday(Day day, HolidayRowRef row, bool counted) override {
        holidays.push_back({day, row, counted});
    }
    void AddBridgingDay(Day day, Day holiday, HolidayRowRef row, bool after) override {
        bridgingDays.push_back({day, holiday, row, after});
    }

    std::vector<Day> workdays;
    std::vector<Day> saturdays;
    std::vector<Day> sundays;
    std::vector<RecordedHoliday> holidays;
    std::vector<RecordedBridgingDay> bridgingDays;
};

}  // namespace qw::test
