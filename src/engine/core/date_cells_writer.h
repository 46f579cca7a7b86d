#pragma once
// The short and the long date of a day, tab-separated ("15.06.2010\tDienstag, 15. Juni
// 2010"), written straight into a character buffer: the first two cells of every overview
// row, for lists of millions of rows. The text is that of AppendShortDate and AppendLongDate
// in the writer's language.

#include <array>
#include <cstddef>

#include "engine/core/date.h"

namespace qw {

// The room Write needs at `out`: names are copied in fixed blocks, so a little more than
// the longest text ("Donnerstag", "September", a four-digit year) takes.
inline constexpr std::size_t kDateCellsBufferSize = 64;

// Keeps what the days of one year share (its first day, weekday and digits), so that rows
// in date order cost a few table look-ups each.
class DateCellsWriter {
  public:
    explicit DateCellsWriter(Language language = Language::German) : language_(language) {}

    // Writes the pair at `out` and returns the end of the text.
    char* Write(char* out, Day d);

  private:
    void LoadYear(Day d);

    Language language_;
    Day first_ = 1;  // the year's first and last day; empty until the first day
    Day last_ = 0;
    Weekday firstWeekday_ = Weekday::Sunday;
    bool leap_ = false;
    std::array<char, 4> yearDigits_{};
};

}  // namespace qw
