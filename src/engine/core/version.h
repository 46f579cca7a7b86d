#pragma once

namespace qw {

inline constexpr int kVersionMajor = QW_VERSION_MAJOR;
inline constexpr int kVersionMinor = QW_VERSION_MINOR;
inline constexpr int kVersionRevision = QW_VERSION_REVISION;
inline constexpr const char* kAppTitle = "QW Date Calculator";

}  // namespace qw
