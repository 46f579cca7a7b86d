#pragma once
// Every text the user sees, by name, in German and English.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/calendar_types.h"
#include "engine/core/language.h"
#include "engine/core/text_id.h"

namespace qw {

// Thrown for a number the catalogue does not hold (a TextId made from a bare number): a
// programming error.
class UnknownTextError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

std::string_view Text(TextId id, Language language);
inline std::string TextS(TextId id, Language language) {
    return std::string(Text(id, language));
}
bool HasText(int number);

constexpr TextId WeekdayNameText(Weekday w) {
    constexpr TextId kNames[] = {TextId::Sunday,    TextId::Monday,   TextId::Tuesday,
                                 TextId::Wednesday, TextId::Thursday, TextId::Friday,
                                 TextId::Saturday};
    return kNames[IndexOf(w)];
}

}  // namespace qw
