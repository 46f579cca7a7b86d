#pragma once
// The names of the catalogue texts, generated from the one table in text_catalogue.inc, so a
// text is added in one place and every range check follows it.

#include <algorithm>
#include <iterator>

namespace qw {

// GCC 12's -Wshadow takes a scoped enumerator (TextId::Day) for a name hiding the type Day.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class TextId : int {
#define QW_TEXT(number, name, german, english) name = number,
#include "engine/core/text_catalogue.inc"
#undef QW_TEXT
};
#pragma GCC diagnostic pop

// Every text of the catalogue in table order.
inline constexpr TextId kAllTextIds[] = {
#define QW_TEXT(number, name, german, english) TextId::name,
#include "engine/core/text_catalogue.inc"
#undef QW_TEXT
};

constexpr int NumberOf(TextId id) {
    return static_cast<int>(id);
}

// Lookups search the table, so its rows must stay in ascending order; gaps are fine.
static_assert(std::adjacent_find(std::begin(kAllTextIds), std::end(kAllTextIds),
                                 [](TextId a, TextId b) { return NumberOf(a) >= NumberOf(b); }) ==
                  std::end(kAllTextIds),
              "text_catalogue.inc: numbers must be unique and ascending");

inline constexpr int kFirstTextNumber = NumberOf(*std::begin(kAllTextIds));
inline constexpr int kLastTextNumber = NumberOf(*(std::end(kAllTextIds) - 1));

}  // namespace qw
