#include "engine/deadline/deadline_holidays.h"

#include "engine/holidays/law/law_holidays.h"

namespace qw {

HolidayLookup LawHolidayLookup(law::RegionId region) {
    return [region](Day day) {
        const auto holiday = law::HolidayOn(day, region);
        return holiday ? std::string(holiday->name) : std::string();
    };
}

law::RegionId LawRegionOf(StateId state) {
    using law::RegionId;
    switch (state) {
        case StateId::AllUniform:
            return RegionId::AllStates;
        case StateId::BadenWuerttemberg:
            return RegionId::BadenWuerttemberg;
        case StateId::Bayern:
            return RegionId::Bayern;
        case StateId::BayernMariaeHimmelfahrt:
            return RegionId::BayernMariaeHimmelfahrt;
        case StateId::Berlin:
            return RegionId::Berlin;
        case StateId::Brandenburg:
            return RegionId::Brandenburg;
        case StateId::Bremen:
            return RegionId::Bremen;
        case StateId::Hamburg:
            return RegionId::Hamburg;
        case StateId::Hessen:
            return RegionId::Hessen;
        case StateId::MecklenburgVorpommern:
            return RegionId::MecklenburgVorpommern;
        case StateId::Niedersachsen:
            return RegionId::Niedersachsen;
        case StateId::NordrheinWestfalen:
            return RegionId::NordrheinWestfalen;
        case StateId::RheinlandPfalz:
            return RegionId::RheinlandPfalz;
        case StateId::Saarland:
            return RegionId::Saarland;
        case StateId::Sachsen:
            return RegionId::Sachsen;
        case StateId::SachsenFronleichnam:
            return RegionId::SachsenFronleichnam;
        case StateId::SachsenAnhalt:
            return RegionId::SachsenAnhalt;
        case StateId::Thueringen:
            return RegionId::Thueringen;
        case StateId::ThueringenFronleichnam:
            return RegionId::ThueringenFronleichnam;
        case StateId::SchleswigHolstein:
            return RegionId::SchleswigHolstein;
    }
    return RegionId::AllStates;
}

}  // namespace qw
