#include "engine/deadline/deadline_presets.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace qw {
namespace {

using Unit = DeadlineUnit;

// Each period as its paragraph states it; every one runs from an event (§ 187 (1) BGB,
// § 222 (1) ZPO) and ends under § 193 BGB / § 222 (2) ZPO.
constexpr std::array<DeadlinePreset, 10> kPresets = {{
    // § 517 ZPO: one month, a Notfrist, from service of the judgment in full form.
    {"berufung", "Berufungsfrist", "§ 517 ZPO", "Zustellung des Urteils", Unit::Months, 1},
    // § 520 (2) S. 1 ZPO: two months from service of the judgment in full form.
    {"berufungsbegruendung", "Berufungsbegründungsfrist", "§ 520 Abs. 2 ZPO",
     "Zustellung des Urteils", Unit::Months, 2},
    // § 548 ZPO: one month, a Notfrist, from service of the judgment in full form.
    {"revision", "Revisionsfrist", "§ 548 ZPO", "Zustellung des Urteils", Unit::Months, 1},
    // § 339 (1) ZPO: two weeks, a Notfrist, from service of the default judgment.
    {"einspruch-versaeumnisurteil", "Einspruch gegen Versäumnisurteil", "§ 339 Abs. 1 ZPO",
     "Zustellung des Versäumnisurteils", Unit::Weeks, 2},
    // § 4 S. 1 KSchG: three weeks from receipt of the written notice of termination.
    {"kuendigungsschutzklage", "Kündigungsschutzklage", "§ 4 Satz 1 KSchG",
     "Zugang der schriftlichen Kündigung", Unit::Weeks, 3},
    // § 70 (1) VwGO: one month from notification of the administrative act.
    {"widerspruch", "Widerspruchsfrist", "§ 70 Abs. 1 VwGO", "Bekanntgabe des Verwaltungsakts",
     Unit::Months, 1},
    // § 74 (1) VwGO: one month from service of the objection decision.
    {"anfechtungsklage", "Klagefrist (Anfechtungsklage)", "§ 74 Abs. 1 VwGO",
     "Zustellung des Widerspruchsbescheids", Unit::Months, 1},
    // § 355 (1) AO: one month from notification of the tax assessment.
    {"einspruch-steuer", "Einspruchsfrist (Steuerbescheid)", "§ 355 Abs. 1 AO",
     "Bekanntgabe des Bescheids", Unit::Months, 1},
    // § 67 (1) OWiG: two weeks from service of the fine notice.
    {"einspruch-bussgeld", "Einspruch gegen Bußgeldbescheid", "§ 67 Abs. 1 OWiG",
     "Zustellung des Bußgeldbescheids", Unit::Weeks, 2},
    // § 355 (2) BGB: 14 days from conclusion of the contract, unless otherwise determined.
    {"widerruf", "Widerrufsfrist", "§ 355 Abs. 2 BGB", "Vertragsschluss", Unit::Days, 14},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::span<const DeadlinePreset> DeadlinePresets() {
    return kPresets;
}

const DeadlinePreset* FindDeadlinePreset(std::string_view key) {
    const auto found = std::find_if(kPresets.begin(), kPresets.end(), [key](const auto& preset) {
        return SameIgnoringCase(preset.key, key);
    });
    return found == kPresets.end() ? nullptr : &*found;
}

}  // namespace qw
