// Any text as a state or law region, as --state and STATE take it: the lookups answer or
// find nothing, and what they find is found again by its own code and name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/state_lookup.h"
#include "engine/core/text_fold.h"
#include "engine/holidays/law/law_regions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto region = qw::law::FindRegion(text)) {
        const qw::law::Region& r = qw::law::RegionOf(*region);
        if (qw::law::FindRegion(r.code) != region || qw::law::FindRegion(r.name) != region)
            std::abort();
    }
    if (const auto state = qw::LookUpState(text)) {
        for (const qw::Language language : {qw::Language::German, qw::Language::English}) {
            if (qw::LookUpState(qw::StateNameOf(*state, language)) != state) std::abort();
        }
    } else {
        for (const qw::Language language : {qw::Language::German, qw::Language::English}) {
            for (const std::string& close : qw::CloseStateNames(text, language)) {
                if (close.empty()) std::abort();
            }
        }
    }
    (void)qw::FoldedText(text);
    return 0;
}
