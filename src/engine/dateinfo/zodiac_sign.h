#pragma once
// The zodiac sign of a day by month and day of month.

#include <string>

#include "engine/core/date.h"
#include "engine/core/language.h"

namespace qw {

// German: "Widder (a)" … "Fische (l)", the name with the letter that draws the sign in a
// symbol font. English: "Aries" … "Pisces" alone; the letter is no word and reads as noise
// in plain text.
std::string ZodiacSign(Day d, Language language = Language::German);

}  // namespace qw
