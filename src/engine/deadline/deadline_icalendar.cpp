#include "engine/deadline/deadline_icalendar.h"

#include "engine/deadline/deadline_text.h"
#include "engine/holidayviews/icalendar_export.h"

namespace qw {
namespace {

void AddLine(std::string& out, std::string_view line) {
    out += FoldICalendarLine(line);
}

// One all-day event; its UID depends on the day and the summary only, so saving the same
// deadline again updates the entry instead of adding a second one.
void AddAllDayEvent(std::string& out, Day day, const std::string& summary,
                    const std::string& description, std::string_view dtstamp,
                    std::int64_t alarmDaysBefore) {
    AddLine(out, "BEGIN:VEVENT");
    AddLine(out, "UID:" + ICalendarUid(day, summary));
    AddLine(out, "DTSTAMP:" + std::string(dtstamp));
    AddLine(out, "DTSTART;VALUE=DATE:" + FormatDate(day, "yyyymmdd"));
    if (day < kMaxDay) AddLine(out, "DTEND;VALUE=DATE:" + FormatDate(day + 1, "yyyymmdd"));
    AddLine(out, "SUMMARY:" + EscapeICalendarText(summary));
    if (!description.empty()) AddLine(out, "DESCRIPTION:" + EscapeICalendarText(description));
    AddLine(out, "TRANSP:TRANSPARENT");
    if (alarmDaysBefore > 0) {
        AddLine(out, "BEGIN:VALARM");
        AddLine(out, "ACTION:DISPLAY");
        AddLine(out, "DESCRIPTION:" + EscapeICalendarText(summary));
        AddLine(out, "TRIGGER:-P" + std::to_string(alarmDaysBefore) + "D");
        AddLine(out, "END:VALARM");
    }
    AddLine(out, "END:VEVENT");
}

}  // namespace

std::string DeadlineEventSummary(const DeadlineRequest& request, const DeadlineResult& result,
                                 Language language) {
    std::string label = TextS(DeadlineEndLabel(result), language);
    if (!label.empty() && label.back() == ':') label.pop_back();
    const std::string what = request.preset != nullptr
                                 ? DeadlinePresetTitle(*request.preset)
                                 : std::to_string(request.count) + " " +
                                       std::string(DeadlineUnitText(request.unit, language));
    return label + ": " + what;
}

std::string BuildDeadlineICalendar(const DeadlineRequest& request, const DeadlineResult& result,
                                   Language language, std::string_view dtstamp) {
    const std::string summary = DeadlineEventSummary(request, result, language);
    std::string description;
    for (const std::string& line : DeadlineReportLines(request, result, language)) {
        if (!description.empty()) description += '\n';
        description += line;
    }
    std::string out = ICalendarBegin(summary, language);
    const std::int64_t alarm = result.reminder ? result.end - *result.reminder : 0;
    AddAllDayEvent(out, result.end, summary, description, dtstamp, alarm);
    if (result.reminder) {
        AddAllDayEvent(
            out, *result.reminder, TextS(TextId::DeadlineReminderEvent, language) + ": " + summary,
            TextS(DeadlineEndLabel(result), language) + " " + LongDate(result.end, language),
            dtstamp, 0);
    }
    AddLine(out, "END:VCALENDAR");
    return out;
}

}  // namespace qw
