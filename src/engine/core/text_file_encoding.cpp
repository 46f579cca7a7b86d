#include "engine/core/text_file_encoding.h"

#include "engine/core/windows1252.h"

namespace qw {

std::string EncodeTextFile(std::string_view crlfText, TextFileEncoding encoding) {
    if (encoding == TextFileEncoding::Windows1252) return ToWindows1252(crlfText);
    std::string out;
    out.reserve(crlfText.size());
    for (const char c : crlfText) {
        if (c != '\r') out += c;
    }
    return out;
}

}  // namespace qw
