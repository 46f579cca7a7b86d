#include "engine/dateinfo/date_info_sheet.h"

#include "engine/core/date.h"
#include "engine/dateinfo/calendar_week.h"
#include "engine/dateinfo/moon_phase.h"
#include "engine/dateinfo/zodiac_sign.h"
#include "engine/holidays/holiday_name_of.h"

namespace qw {
namespace {

constexpr TextId kNoHolidayText = TextId::No;
constexpr TextId kNoLeapYearText = TextId::NoLeapYear;
constexpr TextId kLeapYearText = TextId::LeapYear;

constexpr std::array<std::string_view, 4> kQuarterTexts = {"I (1)", "II (2)", "III (3)", "IV (4)"};

}  // namespace

const std::array<DateInfoField, 13> kDateInfoFields = {{
    {"txtWeekday", "lblWeekday", TextId::WeekdayLabel, &DateInfoSheet::weekday},
    {"txtMonthName", "lblMonth", TextId::MonthLabel, &DateInfoSheet::monthName},
    {"txtYear", "lblYear", TextId::YearLabel, &DateInfoSheet::year},
    {"txtCalendarWeek", "lblCalendarweek", TextId::CalendarWeekLabel, &DateInfoSheet::calendarWeek},
    {"txtDayOfTheYear", "lblDayOfTheYear", TextId::DayOfYearLabel, &DateInfoSheet::dayOfTheYear},
    {"txtHoliday", "lblHoliday", TextId::HolidayLabel, &DateInfoSheet::holiday},
    {"txtTierkreiszeichen", "lblTierkreiszeichen", TextId::ZodiacSignLabel,
     &DateInfoSheet::zodiacSign},
    {"txtMondphase", "lblMondphase", TextId::MoonPhaseLabel, &DateInfoSheet::moonPhase},
    {"txtDaysOfMonth", "lblDaysOfMonth", TextId::DaysOfMonthLabel, &DateInfoSheet::daysOfMonth},
    {"txtWeeksOfYear", "lblWeeksOfYear", TextId::WeeksOfYearLabel, &DateInfoSheet::weeksOfYear},
    {"txtdaysofyear", "lblDaysOfYear", TextId::DaysOfYearLabel, &DateInfoSheet::daysOfYear},
    {"txtSchaltJahrInfo", "lblSchaltJahrInfo", TextId::LeapYearLabel, &DateInfoSheet::leapYearInfo},
    {"txtQuartal", "lblQuartal", TextId::QuarterLabel, &DateInfoSheet::quarter},
}};

DateInfoSheet BuildDateInfoSheet(Day d, Language language, std::string_view holidayName) {
    CheckedDay(d);
    const Ymd ymd = YmdFromDay(d);
    // The year field has four digits; the two lines that name the year in brackets carry it
    // as a plain number ("365 (100)").
    const std::string yearNumber = std::to_string(ymd.year);
    const Day newYear = DayFromYmd(Year{ymd.year}, Month::January, 1);
    const Day newYearsEve = DayFromYmd(Year{ymd.year}, Month::December, 31);

    DateInfoSheet sheet;
    sheet.weekday =
        TextS(WeekdayNameText(WeekdayOf(d)), language) + " (" + FormatDate(d, "dd") + ".)";
    sheet.monthName = FormatDate(d, "mmmm", language) + " (" + FormatDate(d, "mm") + ".)";
    sheet.year = FormatDate(d, "yyyy");
    sheet.calendarWeek = std::to_string(CalendarWeek(d));
    sheet.dayOfTheYear = std::to_string(d - newYear + 1);
    sheet.holiday =
        holidayName.empty() ? TextS(kNoHolidayText, language) : std::string(holidayName);
    sheet.zodiacSign = ZodiacSign(d, language);
    sheet.moonPhase = MoonPhase(d);
    sheet.daysOfMonth = std::to_string(DaysInMonth(Year{ymd.year}, Month{ymd.month})) + " (" +
                        FormatDate(d, "mmmm", language) + ")";
    sheet.weeksOfYear = std::to_string(IntervalDiff(Interval::WeekOfYear, newYear, newYearsEve)) +
                        " (" + yearNumber + ")";
    sheet.daysOfYear = std::to_string(newYearsEve - newYear + 1) + " (" + yearNumber + ")";
    sheet.leapYearInfo = TextS(IsLeapYear(ymd.year) ? kLeapYearText : kNoLeapYearText, language);
    sheet.quarter = std::string(kQuarterTexts[static_cast<std::size_t>(QuarterOf(d) - 1)]);
    return sheet;
}

DateInfoSheet DateInfoSheetOf(Day d, Language language) {
    return BuildDateInfoSheet(d, language, HolidayNameOf(CheckedDay(d)));
}

}  // namespace qw
