#include <gtest/gtest.h>

#include "engine/holidayviews/holiday_year_text.h"

namespace qw {
namespace {

struct YearTextCase {
    const char* text;
    bool numeric;             // passes the field's numeric test (a rebuild is tried)
    std::optional<int> year;  // the year the list is built for
};

TEST(HolidayYearText, NumericTestAndYear) {
    const YearTextCase cases[] = {
        {"2011", true, 2011},          {"0100", true, 100},          {"9999", true, 9999},
        {" 201", true, 201},           {"0099", true, std::nullopt}, {"0000", true, std::nullopt},
        {"2e10", true, std::nullopt},  {"-200", true, std::nullopt}, {"+999", true, std::nullopt},
        {"1,5", true, std::nullopt},   {"1.5", true, std::nullopt},  {"1e-3", true, std::nullopt},
        {"2d10", true, std::nullopt},  {"", false, std::nullopt},    {"abcd", false, std::nullopt},
        {"12a4", false, std::nullopt}, {"1e", false, std::nullopt},  {"--12", false, std::nullopt},
        {"1,2,", false, std::nullopt}, {".", false, std::nullopt},   {"e10", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumericText(c.text), c.numeric);
        EXPECT_EQ(HolidayYearFromText(c.text), c.year);
    }
}

}  // namespace
}  // namespace qw
