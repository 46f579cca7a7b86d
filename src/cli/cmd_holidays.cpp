#include "cli/cli.h"

namespace qw::cli {

void RegisterHolidaysCommand(CLI::App& /*app*/, std::vector<Command>& /*commands*/) {}

}  // namespace qw::cli
