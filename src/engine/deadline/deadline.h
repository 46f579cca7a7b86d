#pragma once
// The end of a legal period under §§ 187-193 BGB and § 222 ZPO, as a pure function.
//
// The holidays at the place where the act must be done are asked through a lookup the
// caller supplies, so the rules here know nothing about states or years.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/date.h"

namespace qw {

// What starts the period (§ 187 BGB).
enum class DeadlineStart {
    Event,      // (1) an event during a day: that day is not counted
    DayBegins,  // (2) the start of a day: that day is counted (also a birthday)
};

enum class DeadlineUnit {
    Days,
    Weeks,
    Months,
    Years,
    HalfMonths,      // § 189 (1): 15 days each
    MonthsAndAHalf,  // § 189 (2): N months, then 15 days counted last
};

struct DeadlineRequest {
    Day start = 0;  // the day of the event, or the first day
    DeadlineStart kind = DeadlineStart::Event;
    std::int64_t count = 0;
    DeadlineUnit unit = DeadlineUnit::Days;
    bool shiftToWorkday = true;  // § 193 BGB, § 222 (2) ZPO
};

// The name of the statutory holiday on a day at the place of the act, or "" for none.
using HolidayLookup = std::function<std::string(Day)>;

enum class SkipReason { Saturday, Sunday, Holiday };

// A last day that § 193 passed over, with why.
struct SkippedDay {
    Day day = 0;
    SkipReason reason = SkipReason::Saturday;
    std::string holiday;  // the holiday's name when reason is Holiday
    friend bool operator==(const SkippedDay&, const SkippedDay&) = default;
};

// One line of the explanation; which fields matter depends on the rule.
struct DeadlineStep {
    enum class Rule {
        EventDayNotCounted,         // § 187 (1): day
        FirstDayCounted,            // § 187 (2): day
        HalfMonthsAsDays,           // § 189 (1): count half months = days
        DaysEnd,                    // § 188 (1): count days end on day
        SameNameOrNumber,           // § 188 (2), first case: day
        DayBeforeSameNameOrNumber,  // § 188 (2), second case: day
        MissingDayLastOfMonth,      // § 188 (3): day
        HalfMonthCountedLast,       // § 189 (2): from + 15 days = day
        NotAWorkday,                // § 193: skipped[index]
        NextWorkday,                // § 193: day
        EndIsWorkday,               // § 193: day, nothing to move
        ShiftNotApplied,            // the user switched § 193 off: day
    };
    Rule rule;
    Day day = 0;
    Day from = 0;
    std::int64_t count = 0;
    std::size_t index = 0;
};

struct DeadlineResult {
    Day end = 0;           // after any shift
    Day unshiftedEnd = 0;  // the last day the counting rules give
    std::vector<SkippedDay> skipped;
    std::vector<DeadlineStep> steps;
    bool Shifted() const { return end != unshiftedEnd; }
};

// False for counts the rules give no meaning: below 0, and 0 unless it is a period of
// days that starts with the start of a day (then it is that day itself).
bool IsDeadlineCountAllowed(std::int64_t count, DeadlineUnit unit, DeadlineStart kind);

// Throws std::invalid_argument for a count that is not allowed, and DateRangeError when
// the start or the end lies outside 01.01.0100 .. 31.12.9999.
DeadlineResult CalculateDeadline(const DeadlineRequest& request, const HolidayLookup& holidays);

// True for a working day under § 193; otherwise false with the reason in `why` (may be
// null). A holiday is named before the weekend: a holiday on a Saturday is the holiday.
bool IsDeadlineWorkday(Day day, const HolidayLookup& holidays, SkippedDay* why = nullptr);

}  // namespace qw
