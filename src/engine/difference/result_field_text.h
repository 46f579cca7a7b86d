#pragma once
// The texts of the difference tab's result fields, formatted from the values of a run; the
// window and the command line show the same texts.

#include <string>

#include "engine/core/text_catalogue.h"
#include "engine/difference/difference.h"

namespace qw {

// A number field's text: "9,55", "-7", and "-0" for a reversed range whose measure rounds
// to 0.
std::string FieldNumberText(const FieldNumber& number, bool hundredths);

// The text the field shows after the run: the long date, the number, or the hierarchical
// reading ("0" until a run sets it). Empty for a date field the run did not write.
std::string ResultFieldText(const DifferenceResult& result, ResultField field, Language language);

}  // namespace qw
