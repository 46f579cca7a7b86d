#include "engine/core/date_cells_writer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/civil_day.h"

namespace qw {
namespace {

// A name in a block of fixed size, so that copying it is one move of known length.
struct PaddedName {
    std::array<char, 16> text{};
    std::size_t size = 0;
};

struct NameBlocks {
    std::array<PaddedName, 7> weekdays;  // index 0 = Sunday
    std::array<PaddedName, 12> months;
    std::string_view dayEnd = ". ";  // between the day and the month: "15. Juni", "15 June"
};

PaddedName Padded(std::string_view name) {
    PaddedName padded;
    std::memcpy(padded.text.data(), name.data(), std::min(name.size(), padded.text.size()));
    padded.size = name.size();
    return padded;
}

NameBlocks BuildNames(Language language) {
    NameBlocks blocks;
    for (std::size_t w = 0; w < blocks.weekdays.size(); ++w) {
        blocks.weekdays[w] = Padded(WeekdayName(static_cast<Weekday>(w), language));
    }
    for (int m = 0; m < 12; ++m) {
        blocks.months[static_cast<std::size_t>(m)] = Padded(MonthName(m + 1, language));
    }
    if (language == Language::English) blocks.dayEnd = " ";
    return blocks;
}

// Made once per language from the calendar core's names.
const NameBlocks& Names(Language language) {
    static const NameBlocks german = BuildNames(Language::German);
    static const NameBlocks english = BuildNames(Language::English);
    return language == Language::English ? english : german;
}

// Month (high byte) and day (low byte) of each day of a common and of a leap year.
struct MonthDays {
    std::array<std::array<std::uint16_t, 366>, 2> of{};
};
constexpr MonthDays BuildMonthDays() {
    MonthDays table;
    for (int leap = 0; leap < 2; ++leap) {
        const Day first = CivilDay(Year{leap == 1 ? 2000 : 2001}, Month::January, 1);
        for (int i = 0; i < 365 + leap; ++i) {
            const Ymd ymd = CivilDate(first + i);
            table.of[static_cast<std::size_t>(leap)][static_cast<std::size_t>(i)] =
                static_cast<std::uint16_t>(ymd.month << 8 | ymd.day);
        }
    }
    return table;
}
constexpr MonthDays kMonthDays = BuildMonthDays();

char* PutName(char* out, const PaddedName& name) {
    std::memcpy(out, name.text.data(), name.text.size());
    return out + name.size;
}

char* PutTwoDigits(char* out, int value) {
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
}

}  // namespace

void DateCellsWriter::LoadYear(Day d) {
    const int year = CivilDate(d).year;
    first_ = CivilDay(Year{year}, Month::January, 1);
    last_ = CivilDay(Year{year}, Month::December, 31);
    firstWeekday_ = WeekdayOf(first_);
    leap_ = IsLeapYear(year);
    PutTwoDigits(PutTwoDigits(yearDigits_.data(), year / 100), year % 100);
}

char* DateCellsWriter::Write(char* out, Day d) {
    if (d < kMinDay - 366 || d > kMaxDay) {
        // Beyond four digits: the general formatter.
        std::string text;
        AppendShortDate(text, d);
        text += '\t';
        AppendLongDate(text, d, language_);
        return std::copy(text.begin(), text.end(), out);
    }
    if (d < first_ || d > last_) LoadYear(d);
    const int dayOfYear = d - first_;
    const std::uint16_t monthDay =
        kMonthDays.of[leap_ ? 1 : 0][static_cast<std::size_t>(dayOfYear)];
    const int month = monthDay >> 8;
    const int day = monthDay & 0xFF;
    const NameBlocks& names = Names(language_);
    char* p = PutTwoDigits(out, day);
    *p++ = '.';
    p = PutTwoDigits(p, month);
    *p++ = '.';
    p = std::copy(yearDigits_.begin(), yearDigits_.end(), p);
    *p++ = '\t';
    p = PutName(p, names.weekdays[(IndexOf(firstWeekday_) + static_cast<std::size_t>(dayOfYear)) %
                                  kDaysPerWeek]);
    *p++ = ',';
    *p++ = ' ';
    p = PutTwoDigits(p, day);
    p = std::copy(names.dayEnd.begin(), names.dayEnd.end(), p);
    p = PutName(p, names.months[static_cast<std::size_t>(month - 1)]);
    *p++ = ' ';
    return std::copy(yearDigits_.begin(), yearDigits_.end(), p);
}

}  // namespace qw
