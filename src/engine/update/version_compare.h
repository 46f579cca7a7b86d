#pragma once
// Program versions such as "3.5.167": parts of digits joined by points. They are compared
// part by part as whole numbers, so 3.6 is newer than 3.5.167 and 3.5.170 newer than
// 3.5.167, whatever number format the user has chosen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

// The parts of a version, each without leading zeros ("0" for zero); nullopt when the
// text is not one or more groups of digits joined by single points. Blanks around the
// whole text are ignored.
std::optional<std::vector<std::string>> ParseVersion(std::string_view text);

// -1, 0 or 1 as a is older than, the same as or newer than b; missing trailing parts
// count as 0 (3.5 equals 3.5.0). nullopt when either text is no version. Parts of any
// length are compared exactly.
std::optional<int> CompareVersions(std::string_view a, std::string_view b);

// True only when `announced` is a version and newer than `current`.
bool IsNewerVersion(std::string_view announced, std::string_view current);

}  // namespace qw
