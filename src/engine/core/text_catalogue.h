#pragma once
// Every text the user sees, by number, in German and English.

#include <stdexcept>
#include <string>
#include <string_view>

namespace qw {

enum class Language { German, English };

// Thrown for a text number the catalogue does not hold: a programming error.
class UnknownTextError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

std::string_view Text(int number, Language language);
inline std::string TextS(int number, Language language) {
    return std::string(Text(number, language));
}
bool HasText(int number);

inline constexpr int kFirstTextNumber = 101;
inline constexpr int kLastTextNumber = 331;

}  // namespace qw
