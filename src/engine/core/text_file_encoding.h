#pragma once
// The two forms a text file is written in: the program's own (Windows-1252, CRLF), which
// Windows editors and older imports expect, and UTF-8 with LF for Unix tools.

#include <string>
#include <string_view>

namespace qw {

enum class TextFileEncoding { Windows1252, Utf8 };

// The file's bytes for a UTF-8 text with CRLF line ends, or for a piece of one. UTF-8 drops
// every CR: the program's texts hold none but those of their line ends.
std::string EncodeTextFile(std::string_view crlfText, TextFileEncoding encoding);

}  // namespace qw
