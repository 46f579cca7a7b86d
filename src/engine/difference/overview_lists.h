#pragma once
// The days behind the counts of one difference calculation, stored compactly (a day
// number and a few small fields a row); the texts of a row are made when it is shown.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/text_catalogue.h"
#include "engine/holidays/overview_sink.h"

namespace qw {

enum class OverviewList { Workdays = 0, Saturdays, Sundays, Holidays, BridgingDays };
inline constexpr std::size_t kOverviewListCount = 5;

class OverviewLists : public OverviewSink {
  public:
    OverviewLists() = default;
    OverviewLists(std::string stateName, Language language);

    void AddWorkday(Day day) override;
    void AddSaturday(Day day) override;
    void AddSunday(Day day) override;
    void AddHoliday(Day day, int slot, bool counted) override;
    void AddBridgingDay(Day day, Day holiday, int slot, bool after) override;

    void Clear();
    std::size_t RowCount(OverviewList list) const;
    // "[ 21 ]"
    std::string CountLabel(OverviewList list) const;
    // The cells of one row: 2 for working days, Saturdays and Sundays; 4 for holidays and
    // bridging days (date, long date, name/text, state).
    std::vector<std::string> RowCells(OverviewList list, std::size_t row) const;
    // Holiday rows not counted by the calculation are shown red.
    bool IsRedRow(OverviewList list, std::size_t row) const;
    Day RowDay(OverviewList list, std::size_t row) const;

  private:
    struct HolidayRow {
        Day day;
        std::int8_t slot;
        bool counted;
    };
    struct BridgingRow {
        Day day;
        Day holiday;
        std::int8_t slot;
        bool after;
    };
    std::string stateName_;
    Language language_ = Language::German;
    std::vector<Day> workdays_;
    std::vector<Day> saturdays_;
    std::vector<Day> sundays_;
    std::vector<HolidayRow> holidays_;
    std::vector<BridgingRow> bridgingDays_;
};

}  // namespace qw
