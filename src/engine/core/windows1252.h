#pragma once
// Files the program writes are single-byte Windows-1252 text.

#include <string>
#include <string_view>

namespace qw {

// UTF-8 to Windows-1252 bytes; characters outside the code page (and broken UTF-8)
// become "?".
std::string ToWindows1252(std::string_view utf8);
// Windows-1252 bytes back to UTF-8 (for tests and readers of our own files).
std::string FromWindows1252(std::string_view bytes);

}  // namespace qw
