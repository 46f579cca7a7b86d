#include "engine/dateinfo/zodiac_sign.h"

#include <array>
#include <string_view>

namespace qw {
namespace {

struct SignStart {
    int month;
    int firstDay;  // the sign runs from this day until the next row's first day
    std::string_view name;
    std::string_view englishName;
    char code;
};

// Each row starts a sign; the last row (Steinbock from 22 December) also covers the
// first days of January.
constexpr std::array<SignStart, 12> kSignStarts = {{
    {1, 20, "Wassermann", "Aquarius", 'k'},
    {2, 19, "Fische", "Pisces", 'l'},
    {3, 21, "Widder", "Aries", 'a'},
    {4, 20, "Stier", "Taurus", 'b'},
    {5, 21, "Zwillinge", "Gemini", 'c'},
    {6, 21, "Krebs", "Cancer", 'd'},
    {7, 23, "Löwe", "Leo", 'e'},
    {8, 23, "Jungfrau", "Virgo", 'f'},
    {9, 23, "Waage", "Libra", 'g'},
    {10, 23, "Skorpion", "Scorpio", 'h'},
    {11, 22, "Schütze", "Sagittarius", 'i'},
    {12, 22, "Steinbock", "Capricorn", 'j'},
}};

}  // namespace

std::string ZodiacSign(Day d, Language language) {
    const Ymd ymd = YmdFromDay(d);
    const SignStart* sign = &kSignStarts.back();
    for (const SignStart& start : kSignStarts) {
        if (ymd.month > start.month || (ymd.month == start.month && ymd.day >= start.firstDay)) {
            sign = &start;
        }
    }
    if (language == Language::English) return std::string(sign->englishName);
    return std::string(sign->name) + " (" + sign->code + ")";
}

}  // namespace qw
