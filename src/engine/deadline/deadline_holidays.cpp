#include "engine/deadline/deadline_holidays.h"

#include "engine/holidays/law/law_holidays.h"

namespace qw {

HolidayLookup LawHolidayLookup(law::RegionId region) {
    return [region](Day day) {
        const auto holiday = law::HolidayOn(day, region);
        return holiday ? std::string(holiday->name) : std::string();
    };
}

}  // namespace qw
