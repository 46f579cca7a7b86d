// Arbitrary command lines: the CLI answers with output or a one-line error, never crashes.
// The input is split at NUL bytes into arguments; options that write files are dropped.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size && args.size() < 12; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    for (const std::string& a : args) {
        // Keep the fuzzer from writing files or running whole-range walks.
        if (a.rfind("--hol", 0) == 0 || a.rfind("--txt", 0) == 0 || a.rfind("--ics", 0) == 0)
            return 0;
        if (a.size() > 64) return 0;
    }
    std::ostringstream out, err;
    (void)qw::cli::RunCli(args, out, err);
    return 0;
}
