#include "cli/state_argument.h"

#include "cli/state_lookup.h"

namespace qw::cli {
namespace {

constexpr TextId kCloseToText = TextId::CliCloseTo;
constexpr TextId kSeeText = TextId::CliSee;

}  // namespace

StateId StateArgumentOrThrow(const std::string& text, const std::string& refusal,
                             Language language) {
    if (const auto state = LookUpState(text)) return *state;
    std::string hint = " (";
    const std::vector<std::string> close = CloseStateNames(text, language);
    for (std::size_t i = 0; i < close.size(); ++i) {
        hint += (i == 0 ? TextS(kCloseToText, language) + " " : std::string(", ")) + close[i];
    }
    if (!close.empty()) hint += "; ";
    hint += TextS(kSeeText, language) + ": qwdatecalc-cli states)";
    throw BadInput(refusal + hint);
}

}  // namespace qw::cli
