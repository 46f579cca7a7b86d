// Any bytes in a calendar file the user chose: both readers answer with events or one
// error, never crash, and what they answer keeps its promises (days in range and sorted,
// names short and on one line, an error with a catalogue text).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/calendarfiles/calendar_days.h"
#include "engine/core/date.h"

namespace {

void Check(const qw::CalendarReadResult& result) {
    if (const auto* error = std::get_if<qw::CalendarReadError>(&result)) {
        if (error->detail.size() > 100) std::abort();
        for (const char c : error->detail) {
            if (static_cast<unsigned char>(c) < 0x20) std::abort();
        }
        (void)qw::CalendarReadErrorText(*error, qw::Language::German);
        (void)qw::CalendarReadErrorText(*error, qw::Language::English);
        return;
    }
    const auto& events = std::get<std::vector<qw::CalendarEvent>>(result);
    if (events.size() > qw::kMaxCalendarEvents) std::abort();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const qw::CalendarEvent& event = events[i];
        if (!qw::IsInDateRange(event.first) || !qw::IsInDateRange(event.last)) std::abort();
        if (event.last < event.first) std::abort();
        if (i > 0 && events[i - 1].first > event.first) std::abort();
        if (event.name.size() > qw::kMaxCalendarNameBytes) std::abort();
        for (const char c : event.name) {
            if (static_cast<unsigned char>(c) < 0x20) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    Check(qw::ReadCalendarDays(content));
    Check(qw::ReadICalendar(content));
    Check(qw::ReadDayListCsv(content));
    return 0;
}
