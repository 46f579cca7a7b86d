#include "engine/dateinfo/calendar_selection_text.h"

namespace qw {
namespace {

constexpr TextId kRangeJoinText = TextId::RangeJoin;

}  // namespace

std::string CalendarDateInWords(Day d, Language language) {
    return LongDate(d, language) + " (" + ShortDate(d) + ")";
}

std::string CalendarSelectionText(Day first, Day last, Language language) {
    if (first == last) return CalendarDateInWords(first, language);
    return CalendarDateInWords(first, language) + " " + TextS(kRangeJoinText, language) + " " +
           CalendarDateInWords(last, language);
}

}  // namespace qw
