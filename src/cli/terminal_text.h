#pragma once
// Text from the user's arguments, made safe to print in a message.

#include <string>
#include <string_view>

namespace qw::cli {

// Control characters written out ("\n", "\t", "\x1b", "\u009b"), so an argument cannot move
// the cursor, change colours or split a message into two lines. Other text, also other
// UTF-8, stays as it is.
std::string EscapedForTerminal(std::string_view text);

}  // namespace qw::cli
