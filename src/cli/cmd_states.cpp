#include "cli/cli.h"

namespace qw::cli {

void RegisterStatesCommands(CLI::App& /*app*/, std::vector<Command>& /*commands*/) {}

}  // namespace qw::cli
