#include "engine/difference/overview_lists.h"

#include <stdexcept>

#include "engine/holidays/state_holiday_table.h"

namespace qw {
namespace {

std::string_view SlotName(int slot) {
    if (slot < 1 || slot > kStateHolidaySlotCount) return {};
    return StateHolidaySlotName(slot);
}

// Short date, a tab and the long date: the first two cells of every row.
void AppendDateCells(std::string& out, Day day) {
    AppendShortDate(out, day);
    out += '\t';
    AppendLongDate(out, day);
}

void AppendBridgingText(std::string& out, Day holiday, int slot, bool after, Language language) {
    out += Text(after ? 325 : 326, language);
    out += ' ';
    out += SlotName(slot);
    out += " (";
    AppendShortDate(out, holiday);
    out += ')';
}

}  // namespace

OverviewLists::OverviewLists(std::string stateName, Language language)
    : stateName_(std::move(stateName)), language_(language) {}

void OverviewLists::AddWorkday(Day day) {
    workdays_.push_back(day);
}
void OverviewLists::AddSaturday(Day day) {
    saturdays_.push_back(day);
}
void OverviewLists::AddSunday(Day day) {
    sundays_.push_back(day);
}
void OverviewLists::AddHoliday(Day day, int slot, bool counted) {
    holidays_.push_back({day, static_cast<std::int8_t>(slot), counted});
}
void OverviewLists::AddBridgingDay(Day day, Day holiday, int slot, bool after) {
    bridgingDays_.push_back({day, holiday, static_cast<std::int8_t>(slot), after});
}

void OverviewLists::Clear() {
    workdays_.clear();
    saturdays_.clear();
    sundays_.clear();
    holidays_.clear();
    bridgingDays_.clear();
}

std::size_t OverviewLists::RowCount(OverviewList list) const {
    switch (list) {
        case OverviewList::Workdays:
            return workdays_.size();
        case OverviewList::Saturdays:
            return saturdays_.size();
        case OverviewList::Sundays:
            return sundays_.size();
        case OverviewList::Holidays:
            return holidays_.size();
        case OverviewList::BridgingDays:
            return bridgingDays_.size();
    }
    return 0;
}

std::string OverviewLists::CountLabel(OverviewList list) const {
    return "[ " + std::to_string(RowCount(list)) + " ]";
}

Day OverviewLists::RowDay(OverviewList list, std::size_t row) const {
    switch (list) {
        case OverviewList::Workdays:
            return workdays_.at(row);
        case OverviewList::Saturdays:
            return saturdays_.at(row);
        case OverviewList::Sundays:
            return sundays_.at(row);
        case OverviewList::Holidays:
            return holidays_.at(row).day;
        case OverviewList::BridgingDays:
            return bridgingDays_.at(row).day;
    }
    throw std::out_of_range("overview list");
}

bool OverviewLists::IsRedRow(OverviewList list, std::size_t row) const {
    return list == OverviewList::Holidays && !holidays_.at(row).counted;
}

void OverviewLists::AppendRowText(OverviewList list, std::size_t row, std::string& out) const {
    AppendDateCells(out, RowDay(list, row));
    if (list == OverviewList::Holidays) {
        out += '\t';
        out += SlotName(holidays_[row].slot);
        out += '\t';
        out += stateName_;
    } else if (list == OverviewList::BridgingDays) {
        const BridgingRow& r = bridgingDays_[row];
        out += '\t';
        AppendBridgingText(out, r.holiday, r.slot, r.after, language_);
        out += '\t';
        out += stateName_;
    }
}

std::vector<std::string> OverviewLists::RowCells(OverviewList list, std::size_t row) const {
    const Day day = RowDay(list, row);
    std::vector<std::string> cells{ShortDate(day), LongDate(day)};
    if (list == OverviewList::Holidays) {
        cells.emplace_back(SlotName(holidays_[row].slot));
        cells.push_back(stateName_);
    } else if (list == OverviewList::BridgingDays) {
        const BridgingRow& r = bridgingDays_[row];
        std::string text;
        AppendBridgingText(text, r.holiday, r.slot, r.after, language_);
        cells.push_back(std::move(text));
        cells.push_back(stateName_);
    }
    return cells;
}

}  // namespace qw
