#pragma once
// The one folding for looking up names people type: state entries, law regions and their
// codes. Two texts name the same thing when their folded forms are equal.
//
// Folding, on UTF-8 text:
// - ASCII letters become lower case; Ä ä Ö ö Ü ü become a o u; ß becomes ss.
// - An "e" right after a, o or u is dropped, so the two-letter spellings (ae oe ue) equal
//   the umlaut and its bare letter: "Thüringen", "Thueringen" and "thuringen" all fold to
//   "thuringen".
// - Blanks (space, tab) and hyphens are dropped: "Rheinland Pfalz" equals "Rheinland-Pfalz",
//   and a stray blank at either end does not matter.
// - Every other byte (digits, brackets, "+", other UTF-8 letters) is kept as it is.
// The result is only for comparing, never for showing.

#include <string>
#include <string_view>

namespace qw {

std::string FoldedText(std::string_view text);

}  // namespace qw
