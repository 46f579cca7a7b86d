#include "engine/stats/working_pattern.h"

#include <algorithm>
#include <utility>

#include "engine/core/date.h"

namespace qw {
namespace {

// The part of `r` inside the date range, or nullopt when nothing is left.
std::optional<DayRange> Clipped(DayRange r) {
    if (r.last < r.first) return std::nullopt;
    r.first = std::max(r.first, kMinDay);
    r.last = std::min(r.last, kMaxDay);
    if (r.last < r.first) return std::nullopt;
    return r;
}

std::vector<DayRange> Merged(const std::vector<DayRange>& ranges) {
    std::vector<DayRange> clipped;
    for (const DayRange& r : ranges) {
        if (const auto c = Clipped(r)) clipped.push_back(*c);
    }
    std::sort(clipped.begin(), clipped.end(),
              [](const DayRange& a, const DayRange& b) { return a.first < b.first; });
    std::vector<DayRange> out;
    for (const DayRange& r : clipped) {
        if (!out.empty() && r.first <= out.back().last + 1) {
            out.back().last = std::max(out.back().last, r.last);
        } else {
            out.push_back(r);
        }
    }
    return out;
}

void AppendName(std::string& names, const std::string& name) {
    if (name.empty()) return;
    // The same name twice reads as once.
    std::size_t at = 0;
    while (at <= names.size()) {
        const std::size_t end = std::min(names.find(", ", at), names.size());
        if (names.compare(at, end - at, name) == 0) return;
        at = end + 2;
    }
    if (!names.empty()) names += ", ";
    names += name;
}

}  // namespace

std::vector<NamedSegment> NamedSegmentsOf(const std::vector<NamedDayRange>& events) {
    struct Edge {
        Day day;  // the first day of a change
        bool open;
        std::size_t event;
    };
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto c = Clipped(events[i].days);
        if (!c) continue;
        edges.push_back({c->first, true, i});
        edges.push_back({c->last + 1, false, i});
    }
    std::sort(edges.begin(), edges.end(),
              [](const Edge& a, const Edge& b) { return a.day < b.day; });
    std::vector<NamedSegment> out;
    std::vector<std::size_t> open;  // the events covering the days from `from` on
    Day from = 0;
    for (std::size_t i = 0; i < edges.size();) {
        const Day day = edges[i].day;
        if (!open.empty() && from < day) {
            std::vector<std::size_t> order = open;
            std::sort(order.begin(), order.end());
            std::string names;
            for (const std::size_t e : order) AppendName(names, events[e].name);
            // Neighbours with the same names are one segment.
            if (!out.empty() && out.back().days.last + 1 == from && out.back().name == names) {
                out.back().days.last = day - 1;
            } else {
                out.push_back({{from, day - 1}, std::move(names)});
            }
        }
        for (; i < edges.size() && edges[i].day == day; ++i) {
            if (edges[i].open) {
                open.push_back(edges[i].event);
            } else {
                open.erase(std::find(open.begin(), open.end(), edges[i].event));
            }
        }
        from = day;
    }
    return out;
}

namespace {

// `segments` without the days of `taken` (both sorted and disjoint).
std::vector<NamedSegment> Without(const std::vector<NamedSegment>& segments,
                                  const std::vector<DayRange>& taken) {
    std::vector<NamedSegment> out;
    auto t = taken.begin();
    for (const NamedSegment& s : segments) {
        Day from = s.days.first;
        while (t != taken.end() && t->last < from) ++t;
        for (auto u = t; u != taken.end() && u->first <= s.days.last; ++u) {
            if (u->first > from) out.push_back({{from, u->first - 1}, s.name});
            from = std::max(from, u->last + 1);
        }
        if (from <= s.days.last) out.push_back({{from, s.days.last}, s.name});
    }
    return out;
}

std::vector<DayRange> DaysOf(const std::vector<NamedSegment>& segments) {
    std::vector<DayRange> days;
    days.reserve(segments.size());
    for (const NamedSegment& s : segments) days.push_back(s.days);
    return days;
}

std::vector<DayRange> Union(const std::vector<DayRange>& a, const std::vector<DayRange>& b) {
    std::vector<DayRange> all = a;
    all.insert(all.end(), b.begin(), b.end());
    return Merged(all);
}

template <typename Range, typename DaysOfItem>
auto FindCovering(const std::vector<Range>& ranges, Day d, DaysOfItem daysOf) {
    auto it = std::upper_bound(ranges.begin(), ranges.end(), d,
                               [&](Day day, const Range& r) { return day < daysOf(r).first; });
    if (it == ranges.begin()) return ranges.end();
    --it;
    return daysOf(*it).Contains(d) ? it : ranges.end();
}

const NamedSegment* SegmentOn(const std::vector<NamedSegment>& segments, Day d) {
    const auto it = FindCovering(segments, d, [](const NamedSegment& s) { return s.days; });
    return it == segments.end() ? nullptr : &*it;
}

}  // namespace

WorkingPattern::WorkingPattern(WorkingPatternParts parts) : parts_(std::move(parts)) {
    for (const Day d : parts_.halfDays) {
        if (IsInDateRange(d)) exactHalfDays_.push_back(d);
    }
    std::sort(exactHalfDays_.begin(), exactHalfDays_.end());
    exactHalfDays_.erase(std::unique(exactHalfDays_.begin(), exactHalfDays_.end()),
                         exactHalfDays_.end());
    closing_ = Merged(parts_.closing);
    absences_ = Without(NamedSegmentsOf(parts_.absences), closing_);
    homeOffice_ = Without(NamedSegmentsOf(parts_.homeOffice), Union(closing_, DaysOf(absences_)));
}

bool WorkingPattern::IsClosing(Day d) const {
    return FindCovering(closing_, d, [](const DayRange& r) { return r; }) != closing_.end();
}

const NamedSegment* WorkingPattern::AbsenceOn(Day d) const {
    return SegmentOn(absences_, d);
}

const NamedSegment* WorkingPattern::HomeOfficeOn(Day d) const {
    return SegmentOn(homeOffice_, d);
}

bool WorkingPattern::IsHalfDayDate(Day d) const {
    if (std::binary_search(exactHalfDays_.begin(), exactHalfDays_.end(), d)) return true;
    if (parts_.recurringHalfDays.empty()) return false;
    const Ymd ymd = YmdFromDay(d);
    return std::find(parts_.recurringHalfDays.begin(), parts_.recurringHalfDays.end(),
                     RecurringDay{ymd.month, ymd.day}) != parts_.recurringHalfDays.end();
}

std::vector<Day> WorkingPattern::HalfDayDatesIn(Day first, Day last) const {
    std::vector<Day> days;
    if (last < first) return days;
    const auto from = std::lower_bound(exactHalfDays_.begin(), exactHalfDays_.end(), first);
    const auto to = std::upper_bound(from, exactHalfDays_.end(), last);
    days.assign(from, to);
    if (parts_.recurringHalfDays.empty()) return days;
    const std::size_t exact = days.size();
    for (int year = YearOf(first), lastYear = YearOf(last); year <= lastYear; ++year) {
        for (const RecurringDay& r : parts_.recurringHalfDays) {
            if (r.month < 1 || r.month > 12 || r.day < 1 ||
                r.day > DaysInMonth(Year{year}, Month{r.month}))
                continue;
            const Day d = DayFromYmd(Year{year}, Month{r.month}, r.day);
            if (d >= first && d <= last) days.push_back(d);
        }
    }
    if (days.size() > exact) std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

DayKind KindOfDay(Day d, bool workingWeekday, bool holiday, const WorkingPattern* pattern) {
    if (!workingWeekday) return DayKind::OffWeekday;
    if (holiday) return DayKind::Holiday;
    if (pattern == nullptr) return DayKind::Workday;
    if (pattern->IsClosing(d)) return DayKind::Closing;
    if (pattern->AbsenceOn(d) != nullptr) return DayKind::Absence;
    return pattern->IsHalfDayDate(d) ? DayKind::HalfDay : DayKind::Workday;
}

}  // namespace qw
