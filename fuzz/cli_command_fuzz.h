#pragma once
// One command of the command line under the fuzzer: the input's bytes become the arguments
// after the command name (split at NUL, file names kept in a private folder), so every
// input reaches that command's own parsing and checks. The answer is output or a one-line
// error with exit status 0, 1 or 2, never a crash.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "cli/cli.h"
#include "cli_args_input.h"

namespace qw::fuzz {

inline const std::string& PrivateFolder() {
    static const std::string folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qw_cli_fuzz_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return pattern;
    }();
    return folder;
}

inline int RunCommand(const char* command, const std::uint8_t* data, std::size_t size) {
    const std::string& folder = PrivateFolder();
    auto args = CliArgsFromBytes(data, size, folder);
    args.insert(args.begin(), command);
    std::ostringstream out, err;
    const int status = qw::cli::RunCli(args, out, err);
    if (status < 0 || status > 2) std::abort();
    // An error is one line: nothing the input holds may split it.
    const std::string text = err.str();
    if (status == 2 && (text.empty() || text.find('\n') != text.size() - 1)) std::abort();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
    return 0;
}

}  // namespace qw::fuzz
