#include "engine/holidayviews/icalendar_export.h"

#include <array>
#include <cstdint>

#include "engine/core/version.h"

namespace qw {
namespace {

constexpr std::size_t kMaxLineOctets = 75;

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string Hex64(std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
        value >>= 4;
    }
    return text;
}

// FNV-1a: a fixed, platform-independent hash, so UIDs never change between versions.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Folds straight into `out`: an export of thousands of years makes millions of lines.
void AddLine(std::string& out, std::string_view line) {
    std::size_t limit = kMaxLineOctets;  // the first line has no leading blank
    std::size_t start = 0;
    while (line.size() - start > limit) {
        std::size_t cut = start + limit;
        while (cut > start && IsUtf8Continuation(line[cut])) --cut;
        out.append(line.substr(start, cut - start));
        out += "\r\n ";
        start = cut;
        limit = kMaxLineOctets - 1;
    }
    out.append(line.substr(start));
    out += "\r\n";
}

// A property line "NAME:value" without building it first.
void AddProperty(std::string& out, std::string_view name, std::string_view value) {
    if (name.size() + value.size() <= kMaxLineOctets) {
        out.append(name);
        out.append(value);
        out += "\r\n";
        return;
    }
    AddLine(out, std::string(name).append(value));
}

void AppendICalendarEvent(std::string& out, const ICalendarDay& day, std::string_view dtstamp) {
    AddProperty(out, "BEGIN:", "VEVENT");
    AddProperty(out, "UID:", day.uid);
    AddProperty(out, "DTSTAMP:", dtstamp);
    AddProperty(out, "DTSTART;VALUE=DATE:", FormatDate(day.date, "yyyymmdd"));
    // The day after 31.12.9999 has no date; an all-day event without an end lasts one
    // day all the same.
    if (day.date < kMaxDay) {
        AddProperty(out, "DTEND;VALUE=DATE:", FormatDate(day.date + 1, "yyyymmdd"));
    }
    AddProperty(out, "SUMMARY:", EscapeICalendarText(day.summary));
    if (!day.description.empty()) {
        AddProperty(out, "DESCRIPTION:", EscapeICalendarText(day.description));
    }
    AddProperty(out, "CATEGORIES:", EscapeICalendarText(day.category));
    AddProperty(out, "TRANSP:", "TRANSPARENT");
    AddProperty(out, "END:", "VEVENT");
}

}  // namespace

std::string EscapeICalendarText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case ';':
                out += "\\;";
                break;
            case ',':
                out += "\\,";
                break;
            case '\r':
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                out += "\\n";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string FoldICalendarLine(std::string_view line) {
    std::string out;
    out.reserve(line.size() + line.size() / 70 * 3 + 2);
    AddLine(out, line);
    return out;
}

bool IsStatutoryRemark(std::string_view remark) {
    static constexpr std::array<std::string_view, 18> kMarks = {
        "(bundesweit)", "(nation wide)", "Westdeutschland", "West-Germany", "Baden",
        "Bayern",       "Berlin",        "Brandenburg",     "Bremen",       "Hamburg",
        "Hessen",       "Mecklenburg",   "Niedersachsen",   "Nordrhein",    "Rheinland",
        "Saarland",     "Sachsen",       "Thüringen"};
    for (const std::string_view mark : kMarks) {
        if (remark.find(mark) != std::string_view::npos) return true;
    }
    return remark.find("Schleswig") != std::string_view::npos;
}

std::string ICalendarUid(Day date, std::string_view name) {
    return FormatDate(date, "yyyymmdd") + "-" + Hex64(Fnv1a(name)) + "@qwdatecalc.example";
}

std::string ICalendarBegin(std::string_view calendarName, Language language) {
    std::string out;
    AddLine(out, "BEGIN:VCALENDAR");
    AddLine(out, "VERSION:2.0");
    AddLine(out, "PRODID:-//QW Date Calculator//QW Date Calculator " +
                     std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "//" +
                     (language == Language::German ? "DE" : "EN"));
    AddLine(out, "CALSCALE:GREGORIAN");
    AddLine(out, "METHOD:PUBLISH");
    AddLine(out, "X-WR-CALNAME:" + EscapeICalendarText(calendarName));
    return out;
}

std::string BuildICalendar(const std::vector<HolidayListRow>& rows, int year, Language language,
                           std::string_view dtstamp) {
    return BuildICalendar(rows, std::to_string(year), language, dtstamp);
}

std::string BuildICalendar(const std::vector<HolidayListRow>& rows, std::string_view period,
                           Language language, std::string_view dtstamp) {
    return HolidayICalendarBegin(period, language) +
           HolidayICalendarEvents(rows, language, dtstamp) + ICalendarEnd();
}

std::string HolidayICalendarBegin(std::string_view period, Language language) {
    return ICalendarBegin(
        std::string(Text(TextId::TabHolidays, language)) + " " + std::string(period), language);
}

std::string HolidayICalendarEvents(const std::vector<HolidayListRow>& rows, Language language,
                                   std::string_view dtstamp) {
    const bool german = language == Language::German;
    const std::string_view statutory = StatutoryHolidayCategory(language);
    const std::string_view observance = german ? "Gedenk- und Aktionstag" : "Observance";
    std::string out;
    out.reserve(rows.size() * 320);
    for (const HolidayListRow& row : rows) {
        AppendICalendarEvent(out,
                             {row.date, ICalendarUid(row.date, row.name), row.name, row.remark,
                              IsStatutoryRemark(row.remark) ? statutory : observance},
                             dtstamp);
    }
    return out;
}

std::string ICalendarEvent(const ICalendarDay& day, std::string_view dtstamp) {
    std::string out;
    AppendICalendarEvent(out, day, dtstamp);
    return out;
}

std::string_view StatutoryHolidayCategory(Language language) {
    return language == Language::German ? "Gesetzlicher Feiertag" : "Public holiday";
}

std::string ICalendarEnd() {
    return FoldICalendarLine("END:VCALENDAR");
}

}  // namespace qw
