/*
 * Stores what the engine reports during a call, one vector per kind of report, so that a test can
 * compare contents and order afterwards. Nothing clears the vectors: a sink passed to several
 * calls collects the reports of them all, and the order between different kinds is lost.
 */
#pragma once
// An overview sink that keeps every call, for the holiday and counter tests.

#include <vector>

#include "engine/holidays/overview_sink.h"

namespace qw::test {

struct RecordedHoliday {
    Day day;
    int slot;
    bool counted;
    friend bool operator==(const RecordedHoliday&, const RecordedHoliday&) = default;
};

struct RecordedBridgingDay {
    Day day;
    Day holiday;
    int slot;
    // True for the Friday after a Thursday holiday, false for the Monday before a Tuesday one.
    bool after;
    friend bool operator==(const RecordedBridgingDay&, const RecordedBridgingDay&) = default;
};

class RecordingSink : public OverviewSink {
  public:
    void AddWorkday(Day day) override { workdays.push_back(day); }
    void AddSaturday(Day day) override { saturdays.push_back(day); }
    void AddSunday(Day day) override { sundays.push_back(day); }
    void AddHoliday(Day day, int slot, bool counted) override {
        holidays.push_back({day, slot, counted});
    }
    void AddBridgingDay(Day day, Day holiday, int slot, bool after) override {
        bridgingDays.push_back({day, holiday, slot, after});
    }

    std::vector<Day> workdays;
    std::vector<Day> saturdays;
    std::vector<Day> sundays;
    std::vector<RecordedHoliday> holidays;
    std::vector<RecordedBridgingDay> bridgingDays;
};

}  // namespace qw::test
