#include "cli/cli.h"

namespace qw::cli {

void RegisterDiffCommand(CLI::App& /*app*/, std::vector<Command>& /*commands*/) {}

}  // namespace qw::cli
