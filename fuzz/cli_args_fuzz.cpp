// Arbitrary command lines: the CLI answers with output or a one-line error, never crashes.
// Files it is told to write land in a private temporary folder, emptied after every input.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "cli/cli.h"
#include "cli_args_input.h"
#include "cli_command_fuzz.h"

using qw::fuzz::PrivateFolder;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = PrivateFolder();
    const auto args = qw::fuzz::CliArgsFromBytes(data, size, folder);
    std::ostringstream out, err;
    const int status = qw::cli::RunCli(args, out, err);
    if (status < 0 || status > 2) std::abort();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
    return 0;
}
