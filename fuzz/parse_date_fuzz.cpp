// Any text typed into a date field: ParseDate answers yes or no, never crashes, and a yes
// is a date in the user range that prints back to a text it accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/date.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto day = qw::ParseDate(text);
    if (day) {
        if (!qw::IsInDateRange(*day)) std::abort();
        if (qw::ParseDate(qw::ShortDate(*day)) != day) std::abort();
        (void)qw::LongDate(*day);
    }
    return 0;
}
