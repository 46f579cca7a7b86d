#pragma once
// A calculated deadline as an iCalendar file (RFC 5545) for one's own calendar: the end as
// an all-day event with the explanation, an alarm on the reminder day, and the reminder
// as an all-day event of its own (calendar programs that drop alarms on import keep it).

#include <string>
#include <string_view>

#include "engine/core/text_catalogue.h"
#include "engine/deadline/deadline.h"

namespace qw {

// "Fristende: Berufungsfrist (§ 517 ZPO)", or the length when no preset was used.
std::string DeadlineEventSummary(const DeadlineRequest& request, const DeadlineResult& result,
                                 Language language);

// dtstamp: the creation time in UTC as "yyyymmddThhmmssZ" (the engine has no clock).
std::string BuildDeadlineICalendar(const DeadlineRequest& request, const DeadlineResult& result,
                                   Language language, std::string_view dtstamp);

}  // namespace qw
