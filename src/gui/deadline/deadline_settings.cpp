/*
 * Carries the deadline tab's inputs to and from one section of the settings store. Both directions
 * go through DeadlineInputs: restoring takes the tab's present inputs, overwrites what the store
 * can supply and sets them all at once, and storing reads them once and writes key by key. A
 * missing or unreadable value leaves the input it belongs to at its earlier value. The key names
 * and the "0"/"1" form must stay the same in both functions, or stored values are no longer found.
 */
#include "gui/deadline/deadline_settings.h"

#include <algorithm>
#include <array>

#include "gui/common/app_context.h"
#include "gui/common/settings_store.h"
#include "gui/deadline/deadline_tab.h"

namespace qw::gui {
namespace {

const QString kSection = QStringLiteral("Deadline");
const QString kOptions = QStringLiteral("Options");

// Stored by name, so that a reordered selector cannot change a stored choice.
struct UnitKey {
    DeadlineUnit unit;
    const char* key;
};
// These strings are the stored form; renaming one makes values already saved under it unreadable.
constexpr std::array<UnitKey, 6> kUnitKeys = {{
    {DeadlineUnit::Days, "Days"},
    {DeadlineUnit::Weeks, "Weeks"},
    {DeadlineUnit::Months, "Months"},
    {DeadlineUnit::Years, "Years"},
    {DeadlineUnit::HalfMonths, "HalfMonths"},
    {DeadlineUnit::MonthsAndAHalf, "MonthsAndAHalf"},
}};

QString UnitKeyOf(DeadlineUnit unit) {
    for (const UnitKey& entry : kUnitKeys) {
        if (entry.unit == unit) return QString::fromLatin1(entry.key);
    }
    // A unit missing from the table is stored as the first entry, "Days".
    return QString::fromLatin1(kUnitKeys[0].key);
}

// Digits only, as the count fields accept them.
bool IsStoredCount(const QString& text) {
    // At most nine digits, so 999999999 is the largest count taken from the store.
    return !text.isEmpty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// "0" or "1"; anything else leaves `value` as it is.
void ReadFlag(const QString& stored, bool& value) {
    if (stored == QStringLiteral("0")) value = false;
    if (stored == QStringLiteral("1")) value = true;
}

}  // namespace

void RestoreDeadlineValues(DeadlineTab& tab, const SettingsStore& store,
                           std::optional<law::RegionId> defaultRegion) {
    // Starting from the tab's own inputs keeps its defaults for every key that is missing.
    DeadlineInputs inputs = tab.Inputs();
    inputs.start = Q(ShortDate(TodayDay()));
    inputs.region = defaultRegion;
    // A missing option reads as "0", so nothing is restored until the user has chosen to save
    // values.
    if (store.Read(kOptions, QStringLiteral("SaveDiffValues"), QStringLiteral("0")) !=
        QStringLiteral("1")) {
        tab.SetInputs(inputs);
        return;
    }
    const auto read = [&](const char* key) {
        return store.Read(kSection, QString::fromLatin1(key), QString()).trimmed();
    };
    // Parsed and written anew, so the field gets the program's short date form; text that is no
    // date leaves today in place.
    if (const auto day = ParseDate(S(read("StartDate")))) inputs.start = Q(ShortDate(*day));
    // The three-way kind is stored as two flags. Both start from the tab's present kind, and Age
    // wins if both are "1".
    bool beginning = inputs.kind == DeadlineStart::DayBegins;
    bool age = inputs.kind == DeadlineStart::Age;
    ReadFlag(read("Beginning"), beginning);
    ReadFlag(read("Age"), age);
    inputs.kind = age         ? DeadlineStart::Age
                  : beginning ? DeadlineStart::DayBegins
                              : DeadlineStart::Event;
    ReadFlag(read("Posted"), inputs.posted);
    ReadFlag(read("SocialLaw"), inputs.socialLaw);
    ReadFlag(read("Before"), inputs.before);
    ReadFlag(read("YearEnd"), inputs.yearEnd);
    inputs.preset = read("Preset");  // an unknown key leaves the selector at no preset
    const QString reminder = read("ReminderDays");
    // Empty is a valid reminder, standing for the default, whereas an empty count below is
    // skipped.
    if (IsStoredCount(reminder) || reminder.isEmpty()) inputs.reminderDays = reminder;
    const QString count = read("Count");
    if (IsStoredCount(count)) inputs.count = count;
    const QString unit = read("Unit");
    for (const UnitKey& entry : kUnitKeys) {
        if (unit == QString::fromLatin1(entry.key)) inputs.unit = entry.unit;
    }
    const QString region = read("Region");
    // "-" is a stored choice of no region and differs from a missing key, which reads as empty and
    // keeps `defaultRegion`.
    if (region == QStringLiteral("-")) {
        inputs.region.reset();  // stored as "no holidays"
    } else if (const auto found = law::FindRegion(S(region)); found && !region.isEmpty()) {
        inputs.region = found;
    }
    ReadFlag(read("Shift"), inputs.shift);
    tab.SetInputs(inputs);
}

void StoreDeadlineValues(const DeadlineTab& tab, bool saveValues, SettingsStore& store) {
    if (!saveValues) return;
    const DeadlineInputs inputs = tab.Inputs();
    const auto write = [&](const char* key, const QString& value) {
        store.Write(kSection, QString::fromLatin1(key), value);
    };
    const auto flag = [](bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); };
    write("StartDate", inputs.start);
    // An Event start has no key of its own: it is stored as "0" for both Beginning and Age.
    write("Beginning", flag(inputs.kind == DeadlineStart::DayBegins));
    write("Count", inputs.count);
    write("Unit", UnitKeyOf(inputs.unit));
    write("Region", inputs.region ? Q(law::RegionOf(*inputs.region).code) : QStringLiteral("-"));
    write("Shift", flag(inputs.shift));
    write("Age", flag(inputs.kind == DeadlineStart::Age));
    write("Posted", flag(inputs.posted));
    write("SocialLaw", flag(inputs.socialLaw));
    write("Before", flag(inputs.before));
    write("YearEnd", flag(inputs.yearEnd));
    write("Preset", inputs.preset);
    write("ReminderDays", inputs.reminderDays);
}

}  // namespace qw::gui
