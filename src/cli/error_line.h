#pragma once
// One error line on standard error, in the form every command shares.

#include <iosfwd>
#include <string_view>

namespace qw::cli {

// Leads every error line, so a script's log shows which program refused.
inline constexpr std::string_view kErrorPrefix = "qwdatecalc-cli: ";

// Writes "qwdatecalc-cli: MESSAGE\n", the message escaped so it stays one line.
void PrintError(std::ostream& err, std::string_view message);

}  // namespace qw::cli
