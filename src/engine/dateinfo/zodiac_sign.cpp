#include "engine/dateinfo/zodiac_sign.h"

#include <array>
#include <string_view>

namespace qw {
namespace {

struct SignStart {
    int month;
    int firstDay;  // the sign runs from this day until the next row's first day
    std::string_view name;
    char code;
};

// Each row starts a sign; the last row (Steinbock from 22 December) also covers the
// first days of January.
constexpr std::array<SignStart, 12> kSignStarts = {{
    {1, 20, "Wassermann", 'k'},
    {2, 19, "Fische", 'l'},
    {3, 21, "Widder", 'a'},
    {4, 20, "Stier", 'b'},
    {5, 21, "Zwillinge", 'c'},
    {6, 21, "Krebs", 'd'},
    {7, 23, "Löwe", 'e'},
    {8, 23, "Jungfrau", 'f'},
    {9, 23, "Waage", 'g'},
    {10, 23, "Skorpion", 'h'},
    {11, 22, "Schütze", 'i'},
    {12, 22, "Steinbock", 'j'},
}};

}  // namespace

std::string ZodiacSign(Day d) {
    const Ymd ymd = YmdFromDay(d);
    const SignStart* sign = &kSignStarts.back();
    for (const SignStart& start : kSignStarts) {
        if (ymd.month > start.month || (ymd.month == start.month && ymd.day >= start.firstDay)) {
            sign = &start;
        }
    }
    return std::string(sign->name) + " (" + sign->code + ")";
}

}  // namespace qw
