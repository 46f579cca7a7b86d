// Command lines the fuzzer once found troublesome are replayed on every test run: each
// ends with output or a one-line error and a known exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/cli.h"

namespace qw::cli {
namespace {

TEST(FuzzRegressions, CliArguments) {
    const std::filesystem::path dir =
        std::filesystem::path(QW_SOURCE_DIR) / "fuzz/regressions/cli_args";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        std::vector<std::string> args(1);
        for (const char c : bytes) {
            if (c == '\0') {
                args.emplace_back();
            } else {
                args.back() += c;
            }
        }
        std::ostringstream out, err;
        const int status = RunCli(args, out, err);
        EXPECT_TRUE(status == 0 || status == 1 || status == 2) << entry.path();
    }
}

}  // namespace
}  // namespace qw::cli
