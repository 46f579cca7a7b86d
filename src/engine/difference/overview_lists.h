#pragma once
// The days behind the counts of one difference calculation. The lists are never stored:
// each knows its length at once and makes row i when asked, from the counts of the years
// before it, so a range of millions of days costs no more memory than one of a week. The
// texts of a row are made when it is shown.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_cells_writer.h"
#include "engine/core/text_catalogue.h"
#include "engine/holidays/holidays_of_year.h"
#include "engine/stats/count_options.h"
#include "engine/stats/range_counts.h"

namespace qw {

// The first five lists are always there; the last four hold the person's own days and are
// shown only while a working pattern is set (HasPattern).
enum class OverviewList {
    Workdays = 0,
    Saturdays,
    Sundays,
    Holidays,
    BridgingDays,
    HalfDays,     // working days that count half
    ClosingDays,  // working days the company is closed
    Absences,     // working days of the person's own absences, named by their events
    HomeOffice,   // working days at home, named by their events
};
inline constexpr std::size_t kOverviewListCount = 9;
inline constexpr std::size_t kStandardOverviewListCount = 5;
constexpr bool IsPatternList(OverviewList list) {
    return static_cast<std::size_t>(list) >= kStandardOverviewListCount;
}

struct OverviewRow {
    Day day = 0;
    HolidayRowRef holidayRow{};  // holidays and bridging days: the row that names the holiday
    bool counted = true;         // holidays: false for a red row (not counted)
    Day holiday = 0;             // bridging days: the holiday next to it
    bool after = false;          // bridging days: the day after the holiday (the Friday
                                 // after a Thursday)
};

class OverviewLists {
  public:
    // Rows of one year of a list, and the number of the first of them.
    struct RowBlock {
        std::size_t firstRow = 0;
        std::vector<OverviewRow> rows;
    };

    OverviewLists() = default;
    // Empty lists that already name their state (no calculation ran).
    OverviewLists(std::string stateName, Language language);
    // The days of first..last (first <= last, both in the date range) at `place`; the
    // place is named in `language`.
    OverviewLists(Day first, Day last, const HolidayPlace& place, const CountOptions& options,
                  Language language);

    std::size_t RowCount(OverviewList list) const;
    // "[ 21 ]"
    std::string CountLabel(OverviewList list) const;
    // The counts behind the lists (working days, counted holidays, ...).
    const RangeCounts& Counts() const { return counts_; }
    const HolidayPlace& Place() const { return place_; }
    const CountOptions& Options() const { return options_; }
    // A working pattern of the person's own is set: the last four lists are shown.
    bool HasPattern() const { return options_.Pattern() != nullptr; }

    OverviewRow Row(OverviewList list, std::size_t row) const;
    // The year's rows around `row`: a view showing rows near each other keeps one block
    // instead of looking for every row anew.
    RowBlock BlockAround(OverviewList list, std::size_t row) const;
    // Every row in order, handed over a year at a time.
    void ForEachBlock(OverviewList list,
                      const std::function<void(const std::vector<OverviewRow>&)>& visit) const;

    // The cells of one row: 2 for working days, Saturdays, Sundays, half days and closing
    // days; 3 for absences and home-office days (date, long date, the events' names); 4 for
    // holidays and bridging days (date, long date, name/text, state).
    std::vector<std::string> RowCells(OverviewList list, std::size_t row) const;
    std::vector<std::string> RowCells(OverviewList list, const OverviewRow& row) const;
    // Holiday rows not counted by the calculation are shown red.
    bool IsRedRow(OverviewList list, std::size_t row) const;
    Day RowDay(OverviewList list, std::size_t row) const;
    // The row's cells joined by tabs, appended to `out` without a line end; `dates` keeps
    // what rows of one year share.
    void AppendRowText(OverviewList list, const OverviewRow& row, std::string& out,
                       DateCellsWriter& dates) const;

    const std::string& StateName() const { return stateName_; }
    Language TextLanguage() const { return language_; }

  private:
    // The list's rows from the range's start through the end of `year`.
    std::size_t RowsThrough(OverviewList list, int year) const;
    void AppendYearRows(OverviewList list, int year, std::vector<OverviewRow>& out) const;
    // The rows of from..to of a list that the working pattern decides.
    void AppendPatternRows(OverviewList list, Day from, Day to,
                           std::vector<OverviewRow>& out) const;
    // The names of the events behind an absence or home-office day.
    std::string_view EventNames(OverviewList list, Day day) const;

    std::string stateName_;
    Language language_ = Language::German;
    Day first_ = 1;  // empty until a range is given
    Day last_ = 0;
    HolidayPlace place_ = StateId::AllUniform;
    CountOptions options_;
    RangeCounts counts_;
};

// The row count a list takes from the counts of its range.
std::size_t OverviewRowCount(const RangeCounts& counts, OverviewList list);

}  // namespace qw
