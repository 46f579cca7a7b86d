// The arguments of `deadline` under the fuzzer (seeds with every option: fuzz/seeds/deadline_args).
#include <cstddef>
#include <cstdint>

#include "cli_command_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return qw::fuzz::RunCommand("deadline", data, size);
}
