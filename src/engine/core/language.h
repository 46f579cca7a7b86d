#pragma once
// The two languages of the program's texts and of its dates in words.

namespace qw {

enum class Language { German, English };

}  // namespace qw
