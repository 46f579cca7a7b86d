#include "engine/core/text_fold.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/holidays/law/law_regions.h"
#include "engine/holidays/state_names.h"

namespace qw {
namespace {

TEST(TextFold, FoldsCaseUmlautsBlanksAndHyphens) {
    const struct {
        const char* text;
        const char* folded;
    } kCases[] = {
        {"Thüringen", "thuringen"},
        {"Thueringen", "thuringen"},
        {"THÜRINGEN", "thuringen"},
        {"thuringen", "thuringen"},
        {"Mariä", "maria"},
        {"MARIAE", "maria"},
        {"Köln", "koln"},
        {"Koeln", "koln"},
        {"Straße", "strasse"},
        {"Rheinland-Pfalz", "rheinlandpfalz"},
        {"Rheinland Pfalz", "rheinlandpfalz"},
        {" rheinland\t- pfalz ", "rheinlandpfalz"},
        {"DE-BY-MH", "debymh"},
        {"Thüringen (+ Fronleichnam)", "thuringen(+fronleichnam)"},
        {"See", "see"},           // "e" after a letter other than a, o, u stays
        {"Café", "caf\xC3\xA9"},  // other letters of the block are kept as they are
        {"\xC3", "\xC3"},         // a cut-off sequence stays a byte
        {"", ""},
        {" - ", ""},
        {"baden wuerttemberg", "badenwurttemberg"},
    };
    for (const auto& c : kCases) EXPECT_EQ(FoldedText(c.text), c.folded) << c.text;
}

// A folding that made two different places equal would send a lookup to the wrong one.
TEST(TextFold, KeepsEveryStateEntryAndRegionApart) {
    std::map<std::string, StateId> entries;
    for (const Language language : {Language::German, Language::English}) {
        for (std::size_t i = 0; i < kStateCount; ++i) {
            const auto state = static_cast<StateId>(i);
            const auto [at, added] =
                entries.emplace(FoldedText(StateNameOf(state, language)), state);
            EXPECT_TRUE(added || at->second == state) << StateNameOf(state, language);
        }
    }
    std::map<std::string, law::RegionId> regions;
    for (const law::Region& region : law::Regions()) {
        for (const std::string_view key : {region.code, region.abbrev, region.name}) {
            if (key.empty()) continue;
            const auto [at, added] = regions.emplace(FoldedText(key), region.id);
            EXPECT_TRUE(added || at->second == region.id) << key;
        }
    }
}

}  // namespace
}  // namespace qw
