#include "cli/terminal_text.h"

#include <cstdio>

namespace qw::cli {
namespace {

// The length of the valid UTF-8 sequence at `i`, or 0 when the byte starts none.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    std::size_t length = 0;
    if (c >= 0xc2 && c <= 0xdf) {
        length = 2;
    } else if (c >= 0xe0 && c <= 0xef) {
        length = 3;
    } else if (c >= 0xf0 && c <= 0xf4) {
        length = 4;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
    }
    return length;
}

void AppendCode(std::string& out, const char* format, unsigned value) {
    char code[8];
    std::snprintf(code, sizeof code, format, value);
    out += code;
}

}  // namespace

std::string EscapedForTerminal(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : Utf8Length(text, i);
        if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (c < 0x20 || c == 0x7f || length == 0) {
            // Also a byte of no valid character: an 8-bit terminal may take it for a control.
            AppendCode(escaped, "\\x%02x", c);
        } else if (c == 0xc2 && static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            // The C1 controls (U+0080-U+009F), which terminals also obey.
            AppendCode(escaped, "\\u%04x", static_cast<unsigned char>(text[i + 1]));
            ++i;
        } else {
            escaped.append(text.substr(i, length));
            i += length - 1;
        }
    }
    return escaped;
}

}  // namespace qw::cli
