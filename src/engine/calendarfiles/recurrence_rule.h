#pragma once
// The part of RFC 5545 recurrence rules (3.3.10) that absence calendars use: FREQ DAILY,
// WEEKLY, MONTHLY or YEARLY with INTERVAL, COUNT or UNTIL, BYDAY (with ordinals for
// MONTHLY and YEARLY), BYMONTH, BYMONTHDAY and WKST. Every other part is refused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/calendarfiles/icalendar_values.h"
#include "engine/core/calendar_types.h"
#include "engine/core/text_id.h"

namespace qw {

struct RecurrenceRule {
    enum class Frequency { Daily, Weekly, Monthly, Yearly };
    struct WeekdayEntry {
        int ordinal = 0;  // 0: every such weekday; 1 the first, -1 the last ... of the period
        Weekday weekday = Weekday::Monday;
    };

    Frequency frequency = Frequency::Daily;
    std::int64_t interval = 1;
    std::optional<std::int64_t> count;
    std::optional<CalendarTime> until;
    std::vector<WeekdayEntry> byDay;
    std::vector<int> byMonth;     // 1..12
    std::vector<int> byMonthDay;  // 1..31 and -31..-1
    Weekday weekStart = Weekday::Monday;
};

struct RecurrenceRuleError {
    TextId reason;
    std::string detail;
};

std::variant<RecurrenceRule, RecurrenceRuleError> ParseRecurrenceRule(std::string_view value);

// The start days the rule makes after the first occurrence on `start` (which is always the
// first and is not among them), in ascending order, without the COUNT and UNTIL checks:
// Next() gives one day a call, and nullopt when the periods of the rule have passed the
// end of the date range. `work` is charged one unit a period and a day looked at; the
// caller stops when its budget is spent.
class RecurrenceDays {
  public:
    RecurrenceDays(const RecurrenceRule& rule, Day start);
    std::optional<Day> Next(std::int64_t& work);

  private:
    void FillPeriod(std::int64_t period);
    void AddMonthDays(int year, int month, bool byDayWithinYear);

    const RecurrenceRule& rule_;
    Day start_;
    Ymd startDate_;
    Day weekStartDay_ = 0;  // the first day of the week of `start` under WKST
    std::int64_t period_ = 0;
    std::vector<Day> days_;  // the candidates of the current period, ascending
    std::size_t nextIndex_ = 0;
    bool exhausted_ = false;
};

}  // namespace qw
