#pragma once
// The person's own working week: the weekdays they work, half days, the company's closing
// days, their own absences and their home-office days. Counts, lists, stepping by working
// days, the calendar and the leave planner ask it what kind of day a day is. Without one,
// the difference tab's week holds: Monday to Friday, or to Saturday with the six-day week.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/calendar_types.h"

namespace qw {

// Weekdays as a set, bit IndexOf(w) for weekday w.
class WeekdaySet {
  public:
    constexpr WeekdaySet() = default;
    static constexpr WeekdaySet FromBits(std::uint8_t bits) {
        WeekdaySet set;
        set.bits_ = static_cast<std::uint8_t>(bits & 0x7F);
        return set;
    }
    static constexpr WeekdaySet MondayToFriday() { return FromBits(0x3E); }
    static constexpr WeekdaySet MondayToSaturday() { return FromBits(0x7E); }

    constexpr bool Has(Weekday w) const { return ((bits_ >> IndexOf(w)) & 1U) != 0; }
    constexpr WeekdaySet With(Weekday w) const {
        return FromBits(static_cast<std::uint8_t>(bits_ | (1U << IndexOf(w))));
    }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr std::uint8_t Bits() const { return bits_; }
    friend constexpr bool operator==(WeekdaySet, WeekdaySet) = default;

  private:
    std::uint8_t bits_ = 0;
};

// first..last, both included.
struct DayRange {
    Day first = 0;
    Day last = 0;
    constexpr bool Contains(Day d) const { return d >= first && d <= last; }
    friend constexpr bool operator==(const DayRange&, const DayRange&) = default;
};

// Days with what names them: an absence or home-office event of a calendar file.
struct NamedDayRange {
    DayRange days;
    std::string name;
    friend bool operator==(const NamedDayRange&, const NamedDayRange&) = default;
};

// A half day that comes back every year ("24.12."). 29.02. is one in leap years only.
struct RecurringDay {
    int month = 1;
    int day = 1;
    friend constexpr bool operator==(const RecurringDay&, const RecurringDay&) = default;
};

// The pattern as the person gives it, in any order and with overlaps.
struct WorkingPatternParts {
    std::optional<WeekdaySet> week;  // nullopt: the difference tab's week
    std::vector<RecurringDay> recurringHalfDays;
    std::vector<Day> halfDays;
    std::vector<DayRange> closing;
    std::vector<NamedDayRange> absences;
    std::vector<NamedDayRange> homeOffice;
    // Nothing given: every count is the difference tab's.
    bool IsEmpty() const {
        return !week && recurringHalfDays.empty() && halfDays.empty() && closing.empty() &&
               absences.empty() && homeOffice.empty();
    }
    friend bool operator==(const WorkingPatternParts&, const WorkingPatternParts&) = default;
};

// What a day is for the person. A holiday outranks a closing day, and a closing day an
// absence; a day off by its weekday is none of them.
enum class DayKind : std::uint8_t {
    Workday,     // a whole working day
    HalfDay,     // a working day that counts half
    OffWeekday,  // a weekday the person does not work
    Holiday,     // a statutory holiday of the place on a working weekday
    Closing,     // the company is closed
    Absence,     // the person's own absence
};
constexpr bool IsWorking(DayKind kind) {
    return kind == DayKind::Workday || kind == DayKind::HalfDay;
}

// A range of days with one name, in a sorted list of disjoint ranges.
struct NamedSegment {
    DayRange days;
    std::string name;  // the names of the events that give these days, joined by ", "
    friend bool operator==(const NamedSegment&, const NamedSegment&) = default;
};

// Disjoint segments of `events` in date order, each named by every event that covers it
// (the same name twice reads once); days outside the date range are dropped.
std::vector<NamedSegment> NamedSegmentsOf(const std::vector<NamedDayRange>& events);

class WorkingPattern {
  public:
    // Puts the parts in order: closing ranges merged; absences without the closing days;
    // home-office days without both. Days outside the date range are dropped.
    explicit WorkingPattern(WorkingPatternParts parts);

    const WorkingPatternParts& Parts() const { return parts_; }
    bool IsEmpty() const { return parts_.IsEmpty(); }

    // Sorted and disjoint.
    const std::vector<DayRange>& Closing() const { return closing_; }
    const std::vector<NamedSegment>& Absences() const { return absences_; }
    const std::vector<NamedSegment>& HomeOffice() const { return homeOffice_; }

    bool IsClosing(Day d) const;
    // The names of the absence or home-office events on `d`; nullptr when there is none.
    const NamedSegment* AbsenceOn(Day d) const;
    const NamedSegment* HomeOfficeOn(Day d) const;
    // Whether `d` is given as a half day, exactly or recurring.
    bool IsHalfDayDate(Day d) const;
    // The half days given for first..last, exact and recurring, sorted and unique.
    std::vector<Day> HalfDayDatesIn(Day first, Day last) const;

    friend bool operator==(const WorkingPattern& a, const WorkingPattern& b) {
        return a.parts_ == b.parts_;
    }

  private:
    WorkingPatternParts parts_;
    std::vector<Day> exactHalfDays_;  // sorted, unique
    std::vector<DayRange> closing_;
    std::vector<NamedSegment> absences_;
    std::vector<NamedSegment> homeOffice_;
};

// The days of a range or of a named segment.
constexpr const DayRange& DaysOf(const DayRange& r) {
    return r;
}
inline const DayRange& DaysOf(const NamedSegment& s) {
    return s.days;
}

// Visits, in order, the part inside first..last of each range of `segments` (sorted and
// disjoint) that meets it, as visit(from, to); the ranges before it are skipped by halving.
template <typename Segment, typename Visit>
void ForEachPieceIn(const std::vector<Segment>& segments, Day first, Day last, Visit visit) {
    auto it = std::lower_bound(segments.begin(), segments.end(), first,
                               [](const Segment& s, Day day) { return DaysOf(s).last < day; });
    for (; it != segments.end() && DaysOf(*it).first <= last; ++it) {
        visit(std::max(first, DaysOf(*it).first), std::min(last, DaysOf(*it).last));
    }
}

// The kind of day `d` given its weekday rule and whether it is a statutory holiday.
// `pattern` may be null (no days of the person's own).
DayKind KindOfDay(Day d, bool workingWeekday, bool holiday, const WorkingPattern* pattern);

}  // namespace qw
