#include "engine/update/version_compare.h"

#include <algorithm>

namespace qw {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Numbers held as digit strings without leading zeros compare by length, then by text.
int CompareParts(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

std::optional<std::vector<std::string>> ParseVersion(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;

    std::vector<std::string> parts;
    std::string part;
    auto finishPart = [&]() -> bool {
        if (part.empty()) return false;
        const std::size_t firstNonZero = part.find_first_not_of('0');
        parts.push_back(firstNonZero == std::string::npos ? "0" : part.substr(firstNonZero));
        part.clear();
        return true;
    };
    for (const char c : text) {
        if (IsDigit(c)) {
            part.push_back(c);
        } else if (c == '.') {
            if (!finishPart()) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!finishPart()) return std::nullopt;
    return parts;
}

std::optional<int> CompareVersions(std::string_view a, std::string_view b) {
    const auto partsA = ParseVersion(a);
    const auto partsB = ParseVersion(b);
    if (!partsA || !partsB) return std::nullopt;
    const std::size_t count = std::max(partsA->size(), partsB->size());
    static const std::string kZero = "0";
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& pa = i < partsA->size() ? (*partsA)[i] : kZero;
        const std::string& pb = i < partsB->size() ? (*partsB)[i] : kZero;
        if (const int c = CompareParts(pa, pb); c != 0) return c;
    }
    return 0;
}

bool IsNewerVersion(std::string_view announced, std::string_view current) {
    const auto c = CompareVersions(announced, current);
    return c.has_value() && *c > 0;
}

}  // namespace qw
