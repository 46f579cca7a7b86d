#include "engine/core/text_fold.h"

namespace qw {

std::string FoldedText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        char letter = static_cast<char>(c);
        if (c >= 'A' && c <= 'Z') {
            letter = static_cast<char>(c - 'A' + 'a');
        } else if (c == ' ' || c == '\t' || c == '-') {
            continue;
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // UTF-8 Ä ä Ö ö Ü ü ß; any other letter of this block stays as it is.
            switch (static_cast<unsigned char>(text[i + 1])) {
                case 0x84:
                case 0xA4:
                    letter = 'a';
                    break;
                case 0x96:
                case 0xB6:
                    letter = 'o';
                    break;
                case 0x9C:
                case 0xBC:
                    letter = 'u';
                    break;
                case 0x9F:
                    out += "ss";
                    ++i;
                    continue;
                default:
                    out += text.substr(i, 2);
                    ++i;
                    continue;
            }
            ++i;
        }
        // "ae" "oe" "ue" are the umlaut written with two letters.
        if (letter == 'e' && !out.empty() &&
            (out.back() == 'a' || out.back() == 'o' || out.back() == 'u')) {
            continue;
        }
        out += letter;
    }
    return out;
}

}  // namespace qw
