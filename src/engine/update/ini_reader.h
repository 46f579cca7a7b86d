#pragma once
// Reads one value from INI text the way the classic profile functions do: section and key
// names match without regard to case, blanks around names and values are dropped, and a
// value is cut to 1023 characters. The version file of the update check is read with it.

#include <cstddef>
#include <string>
#include <string_view>

namespace qw {

// Longest value handed back, as the classic 1024-character buffer allows.
inline constexpr std::size_t kIniValueMaxLength = 1023;

// The value of `key` in `section` of `iniText`, or `defaultValue` when the section or the
// key is missing. The first matching section and the first matching key within it win.
// Lines may end in LF or CRLF; lines starting with ';' or '#' are comments; a UTF-8 byte
// order mark at the start is skipped. Values are cut to kIniValueMaxLength bytes without
// splitting a UTF-8 sequence.
std::string ReadIniValue(std::string_view iniText, std::string_view section, std::string_view key,
                         std::string_view defaultValue);

// The same for a file; a file that cannot be read yields the default.
std::string ReadIniFileValue(const std::string& path, std::string_view section,
                             std::string_view key, std::string_view defaultValue);

}  // namespace qw
