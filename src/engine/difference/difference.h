#pragma once
// The date-difference calculation as a pure function: the inputs of the tab in, the
// texts of every result field, their red marks, the history log and the overview lists out.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/progress.h"
#include "engine/core/text_catalogue.h"
#include "engine/difference/overview_lists.h"
#include "engine/holidays/law/law_regions.h"
#include "engine/holidays/state_names.h"

namespace qw {

enum class DiffMode { Until = 0, Plus = 1, Minus = 2 };  // optDiff "bis", "plus", "minus"

// The unit of the count in modes "plus" and "minus".
enum class DiffUnit { Days, Weeks, Months, Years };

struct DifferenceInputs {
    std::string startText;  // txtDatum1 as it holds it (may be no date)
    std::string endText;    // txtDatum2
    DiffMode mode = DiffMode::Until;
    std::string plusDays = "0";      // txtPlusDays as typed
    std::string minusDays = "0";     // txtMinusDays as typed
    DiffUnit unit = DiffUnit::Days;  // cboUnit
    bool includeStartDate = true;
    bool showCalcInfo = true;
    bool pmInWorkdays = false;
    bool sixDayWeek = false;
    bool subDays = false;
    std::string subDaysText = "0";
    bool onlyHolidaysNotSaturday = true;
    bool onlyHolidaysNotSunday = true;
    StateId state = StateId::AllUniform;  // cboHolidayRestriction
    Language language = Language::German;
    // Set when chkLawByYear is ticked: the holidays of this entry under the law of each
    // year; state is then ignored.
    std::optional<law::RegionId> lawRegion{};
};

// The result fields, in the order the JSON output lists them.
enum class ResultField {
    StartDate,      // txtStartDate
    EndDate,        // txtEndDate
    Years,          // txtJahre
    Months,         // txtMonate
    Weeks,          // txtWeeks
    Days,           // txtErgebnis
    Hours,          // txtStunden
    Minutes,        // txtMinuten
    Quarters,       // txtQuarters
    Hierarchical,   // txtHierarchical
    Workdays,       // txtWorkdays
    CalendarWeeks,  // txtCalendarWeeks
    Saturdays,      // txtCountSaturdays
    Sundays,        // txtCountSundays
    Holidays,       // txtFeiertageErgebnis
    BridgingDays,   // txtBridgingDaysResult
};
inline constexpr std::size_t kResultFieldCount = 16;

enum class DiffOutcome {
    Done,          // ran to the end
    EqualDates,    // start equals end: results stay "0"
    InputMessage,  // an input was refused; nothing changed but the focus
    Failed,        // the failure exit: message "Error" under the application title
};

// The input a refusal sends the user back to.
enum class InputField {
    StartDate,   // txtDatum1
    EndDate,     // txtDatum2
    PlusCount,   // txtPlusDays
    MinusCount,  // txtMinusDays
};

struct InputMessage {
    TextId text = TextId::NotADate;
    TextId title = TextId::DateQuestionTitle;
    InputField focus = InputField::StartDate;
};

struct DifferenceResult {
    DiffOutcome outcome = DiffOutcome::Done;
    std::optional<InputMessage> message;  // with InputMessage
    // Texts of the result fields after the run. For InputMessage they are not meant to be
    // written (fieldsWritten == false).
    bool fieldsWritten = false;
    std::array<std::string, kResultFieldCount> fields;
    std::array<bool, kResultFieldCount> red{};
    // Which fields this run wrote. The number fields and txtHierarchical are written ("0")
    // as soon as the input check has passed; txtStartDate and txtEndDate only when the
    // run gets past the equal-dates exit. Fields not written keep what they showed.
    std::array<bool, kResultFieldCount> written{};
    // The end picker receives this short date (modes plus and minus).
    std::optional<std::string> newEndText;
    // The new history log; nullopt keeps the previous one.
    std::optional<std::string> history;
    // The overview lists of this run (empty lists after an input message).
    std::shared_ptr<OverviewLists> overview;
    // With Failed: why, shown on the line after "Error" - the limit the target of plus or
    // minus crossed (ResultAfterLastDate, ResultBeforeFirstDate), a count that is no number
    // or too large, too many working days, or CalculationFailed when memory ran out.
    std::optional<TextId> failureReason;

    const std::string& Field(ResultField f) const { return fields[static_cast<std::size_t>(f)]; }
    bool IsRed(ResultField f) const { return red[static_cast<std::size_t>(f)]; }
    bool IsWritten(ResultField f) const { return written[static_cast<std::size_t>(f)]; }
    void Set(ResultField f, std::string text) {
        fields[static_cast<std::size_t>(f)] = std::move(text);
        written[static_cast<std::size_t>(f)] = true;
    }
};

// Mode "bis": the days from the start picker's date to the end picker's (negative when the
// end lies before the start); 0 in modes "plus" and "minus". Throws DateRangeError when a
// picker holds no date.
std::int32_t DaysBetweenPickers(const DifferenceInputs& inputs);

// Step 2 of the calculation: the input check (only with the German texts). A message means
// the calculation would change nothing but the focus.
std::optional<InputMessage> CheckDifferenceInputs(const DifferenceInputs& inputs);

// progress may be null (chkShowCalcInfo not ticked: nothing is shown).
DifferenceResult CalculateDifference(const DifferenceInputs& inputs, ProgressSink* progress);

}  // namespace qw
