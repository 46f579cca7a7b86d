// The arguments of `state-holidays` under the fuzzer (seeds with every option:
// fuzz/seeds/state_holidays_args).
#include <cstddef>
#include <cstdint>

#include "cli_command_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return qw::fuzz::RunCommand("state-holidays", data, size);
}
