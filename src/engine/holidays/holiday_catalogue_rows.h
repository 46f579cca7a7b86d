#pragma once
// The rows behind the holiday catalogue of a year, in catalogue order. A place whose row
// changes with the year holds one row per form, the present form first and the earlier
// forms right after it, each in force in its own years; in every year exactly one form of
// each place is in force, so the catalogue always has kHolidayCatalogueSize rows.

#include <span>
#include <string_view>

#include "engine/core/text_catalogue.h"
#include "engine/holidays/holiday_rule.h"

namespace qw {

// A remark: a text of the catalogue in the chosen language, or a fixed text; neither for an
// empty remark.
struct CatalogueRemark {
    TextId text{};  // TextId{} is no text
    std::string_view fixed;
    // Implicit, so that a row names its remark bare.
    constexpr CatalogueRemark(TextId id) : text(id) {}
    constexpr CatalogueRemark(const char* fixedText) : fixed(fixedText) {}
};

inline constexpr bool kEarlierForm = true;

struct CatalogueRow : RuleRow {
    std::string_view name;  // kDeletedHolidayName: the place is empty in the row's years
    CatalogueRemark remark;
    // Another form of the row above (same place), in force in other years.
    bool earlierForm = false;

    constexpr CatalogueRow(std::string_view rowName, DateRule dateRule, CatalogueRemark rowRemark,
                           YearRange inForce = {}, std::string_view rowSource = {},
                           bool isEarlierForm = false)
        : RuleRow{dateRule, inForce, rowSource},
          name(rowName),
          remark(rowRemark),
          earlierForm(isEarlierForm) {}
};

// Every form of every place, in catalogue order.
std::span<const CatalogueRow> HolidayCatalogueRows();

}  // namespace qw
