#include "cli/cli.h"

namespace qw::cli {

void RegisterInfoCommand(CLI::App& /*app*/, std::vector<Command>& /*commands*/) {}

}  // namespace qw::cli
