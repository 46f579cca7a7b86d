// Any version file the server may send: the INI reader returns a value of bounded length or
// the default, never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/update/ini_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"Version", "Release", "Size", "Info"}) {
        const std::string value = qw::ReadIniValue(text, "QW Date Calculator", key, "n/a");
        if (value.size() > qw::kIniValueMaxLength && value != "n/a") std::abort();
    }
    return 0;
}
