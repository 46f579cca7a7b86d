#pragma once
// Reading the year field of the holiday tab.

#include <optional>
#include <string_view>

namespace qw {

// The field's numeric test: blanks around, an optional sign, digits with at most one
// decimal separator ("." or ","), an optional exponent ("e" or "d", optional sign,
// digits). "2011", "-200", "2e10", "1,5" pass; "", "abc", "12a" do not.
bool IsNumericText(std::string_view text);

// The year the field names: digits only (blanks around allowed), from 100 to 9999.
// Anything else, a number in another form ("2e10", "-200", "1.5") or a year the calendar
// cannot show ("0099"), gives nullopt.
std::optional<int> HolidayYearFromText(std::string_view text);

}  // namespace qw
