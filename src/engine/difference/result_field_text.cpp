#include "engine/difference/result_field_text.h"

#include "engine/core/date.h"
#include "engine/core/number_text.h"
#include "engine/difference/hierarchical_reading.h"

namespace qw {

std::string FieldNumberText(const FieldNumber& number, bool hundredths) {
    std::string text = number.negated ? "-" : "";
    text += hundredths ? HundredthsText(number.value) : NumberText(number.value);
    return text;
}

std::string ResultFieldText(const DifferenceResult& result, ResultField field, Language language) {
    switch (field) {
        case ResultField::StartDate:
            return result.startDate ? LongDate(*result.startDate, language) : std::string();
        case ResultField::EndDate:
            return result.endDate ? LongDate(*result.endDate, language) : std::string();
        case ResultField::Hierarchical:
            return result.hierarchical ? HierarchicalText(*result.hierarchical, language) : "0";
        default:
            return FieldNumberText(result.Number(field), HoldsHundredths(field));
    }
}

}  // namespace qw
