#pragma once
// The end of a legal period under §§ 187-193 BGB and § 222 ZPO, as a pure function.
//
// The holidays at the place where the act must be done are asked through a lookup the
// caller supplies, so the rules here know nothing about states or years.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/date.h"

namespace qw {

struct DeadlinePreset;

// What starts the period (§ 187 BGB).
enum class DeadlineStart {
    Event,      // (1) an event during a day: that day is not counted
    DayBegins,  // (2) the start of a day: that day is counted
    Age,        // (2) S. 2: a person's age; the day of birth is counted, the end never moves
};

// What the date of the request is.
enum class DeadlineAnchor {
    Start,    // the event or the first day
    Posted,   // the day a notice was posted; the period runs from its deemed receipt
    YearEnd,  // a day in the year whose end starts the period (§ 199 (1) BGB)
    Before,   // the day the period must end by; the answer is the latest day of receipt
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
    DeadlineAnchor anchor = DeadlineAnchor::Start;
    // Posted notices under § 37 (2) SGB X: the deemed day stays on a weekend or holiday.
    bool socialLaw = false;
    // Days before the end for the reminder (Vorfrist); 0 for none.
    std::int64_t reminderDays = 0;
    // The usual reminder nobody asked for: dropped, not refused, for a shorter period.
    bool reminderIsDefault = false;
    // The place whose holidays count, as the explanation names it.
    std::string placeName;
    // The usual period the length came from, if any (a row of DeadlinePresets()).
    const DeadlinePreset* preset = nullptr;
};

// Requests the rules give no meaning; each is refused with its own message.
enum class DeadlineProblem {
    CountNotAllowed,  // see IsDeadlineCountAllowed
    KindWithAnchor,   // posted, year end and backwards run from an event only
    AgeUnit,          // an age is counted in days, months or years
    ReminderTooLong,  // the reminder would lie before the period starts
};

class DeadlineInputError : public std::invalid_argument {
  public:
    explicit DeadlineInputError(DeadlineProblem problem)
        : std::invalid_argument("deadline request not allowed"), problem_(problem) {}
    DeadlineProblem Problem() const { return problem_; }

  private:
    DeadlineProblem problem_;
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
        AgeFirstDay,                // § 187 (2) S. 2: day of birth
        AgeNotMoved,                // § 193 does not apply to an age: day
        PostedDeemedDay,            // § 122 (2) AO ...: posted on from, count days, day
        PostedNotAWorkday,          // § 108 (3) AO: receiptSkipped[index]
        PostedMoved,                // § 108 (3) AO: the next working day, day
        PostedNotMoved,             // § 37 (2) SGB X: day stays
        YearEndStart,               // § 199 (1): day (31 December)
        PlaceHolidays,              // the holidays of the place named in the request
        BackwardTarget,             // the period must be over by day
        BackwardLatest,             // day is the latest receipt; its forward end is from
        BackwardNoShift,            // § 193 does not apply: day
    };
    Rule rule;
    Day day = 0;
    Day from = 0;
    std::int64_t count = 0;
    std::size_t index = 0;
};

struct DeadlineResult {
    Day end = 0;                      // after any shift; backwards: the latest day of receipt
    Day unshiftedEnd = 0;             // the last day the counting rules give
    std::optional<Day> received;      // posted: the day the notice counts as received
    std::optional<Day> reminder;      // the reminder day, when one was asked for
    std::vector<SkippedDay> skipped;  // end days § 193 passed over
    std::vector<SkippedDay> receiptSkipped;  // deemed receipt days § 108 (3) AO passed over
    std::vector<DeadlineStep> steps;
    std::string placeName;
    bool Shifted() const { return end != unshiftedEnd; }
};

// False for counts the rules give no meaning: below 0, and 0 unless it is a period of
// days that starts with the start of a day (then it is that day itself).
bool IsDeadlineCountAllowed(std::int64_t count, DeadlineUnit unit, DeadlineStart kind);

// The first reason the request cannot be calculated, if any (the reminder is checked by
// CalculateDeadline, which knows the period's length).
std::optional<DeadlineProblem> DeadlineRequestProblem(const DeadlineRequest& request);

// The day a notice posted on `posted` counts as received, before any move: the third day
// after posting, the fourth for posting from 01.01.2025.
Day DeemedReceiptDay(Day posted);

// Throws DeadlineInputError for a request that is not allowed, and DateRangeError when
// the start or the end lies outside 01.01.0100 .. 31.12.9999.
DeadlineResult CalculateDeadline(const DeadlineRequest& request, const HolidayLookup& holidays);

// True for a working day under § 193; otherwise false with the reason in `why` (may be
// null). A holiday is named before the weekend: a holiday on a Saturday is the holiday.
bool IsDeadlineWorkday(Day day, const HolidayLookup& holidays, SkippedDay* why = nullptr);

}  // namespace qw
