#include "cli/state_lookup.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/text_fold.h"
#include "engine/holidays/law/law_regions.h"

namespace qw {
namespace {

// The usual spelling of entries the selector spells otherwise. ("Rheinland-Pfalz" is the
// year-exact mode's name of the state and is found through it.)
constexpr std::array<std::pair<std::string_view, StateId>, 1> kUsualSpellings = {{
    {"Thüringen (+ Fronleichnam)", StateId::ThueringenFronleichnam},
}};

// The entry a region of the year-exact mode stands for, when there is exactly one.
std::optional<StateId> EntryOfRegion(law::RegionId region) {
    using R = law::RegionId;
    switch (region) {
        case R::AllStates:  // counts less than "<Alle einheitlichen>"
        case R::Augsburg:   // no entry of its own
            return std::nullopt;
        case R::BadenWuerttemberg:
            return StateId::BadenWuerttemberg;
        case R::Bayern:
            return StateId::Bayern;
        case R::BayernMariaeHimmelfahrt:
            return StateId::BayernMariaeHimmelfahrt;
        case R::Berlin:
            return StateId::Berlin;
        case R::Brandenburg:
            return StateId::Brandenburg;
        case R::Bremen:
            return StateId::Bremen;
        case R::Hamburg:
            return StateId::Hamburg;
        case R::Hessen:
            return StateId::Hessen;
        case R::MecklenburgVorpommern:
            return StateId::MecklenburgVorpommern;
        case R::Niedersachsen:
            return StateId::Niedersachsen;
        case R::NordrheinWestfalen:
            return StateId::NordrheinWestfalen;
        case R::RheinlandPfalz:
            return StateId::RheinlandPfalz;
        case R::Saarland:
            return StateId::Saarland;
        case R::Sachsen:
            return StateId::Sachsen;
        case R::SachsenFronleichnam:
            return StateId::SachsenFronleichnam;
        case R::SachsenAnhalt:
            return StateId::SachsenAnhalt;
        case R::SchleswigHolstein:
            return StateId::SchleswigHolstein;
        case R::Thueringen:
            return StateId::Thueringen;
        case R::ThueringenFronleichnam:
            return StateId::ThueringenFronleichnam;
    }
    return std::nullopt;
}

// Edit distance (insert, delete, replace), for the names close to a typo.
std::size_t Distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::optional<StateId> LookUpState(std::string_view text) {
    const std::string wanted = FoldedText(text);
    if (wanted.empty()) return std::nullopt;
    for (const Language language : {Language::German, Language::English}) {
        for (std::size_t i = 0; i < kStateCount; ++i) {
            const auto state = static_cast<StateId>(i);
            if (FoldedText(StateNameOf(state, language)) == wanted) return state;
        }
    }
    for (const auto& [spelling, state] : kUsualSpellings) {
        if (FoldedText(spelling) == wanted) return state;
    }
    if (const auto region = law::FindRegion(text)) return EntryOfRegion(*region);
    return std::nullopt;
}

std::vector<std::string> CloseStateNames(std::string_view text, Language language,
                                         const std::vector<std::string>& others) {
    const std::string wanted = FoldedText(text);
    std::vector<std::string> names = others.empty() ? StateSelectorEntries(language) : others;
    // A name counts as close when the text begins it, or when few letters differ.
    std::vector<std::pair<std::size_t, std::string>> close;
    for (const std::string& name : names) {
        const std::string folded = FoldedText(name);
        const std::size_t limit = std::max<std::size_t>(2, wanted.size() / 4);
        if (wanted.size() >= 2 && folded.rfind(wanted, 0) == 0) {
            close.emplace_back(0, name);
        } else if (const std::size_t d = Distance(wanted, folded); d <= limit) {
            close.emplace_back(d, name);
        }
    }
    std::stable_sort(close.begin(), close.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> result;
    for (const auto& entry : close) {
        if (result.size() == 5) break;
        result.push_back(entry.second);
    }
    return result;
}

}  // namespace qw
