#include "engine/deadline/deadline_holidays.h"

#include "engine/holidays/holidays_of_year.h"

namespace qw {

HolidayLookup LawHolidayLookup(law::RegionId region) {
    return [region](Day day) {
        const auto holiday = HolidayOn(day, region);
        return holiday ? std::string(holiday->Name()) : std::string();
    };
}

}  // namespace qw
