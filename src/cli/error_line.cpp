#include "cli/error_line.h"

#include <ostream>

#include "cli/terminal_text.h"

namespace qw::cli {

void PrintError(std::ostream& err, std::string_view message) {
    err << kErrorPrefix << EscapedForTerminal(message) << "\n";
}

}  // namespace qw::cli
