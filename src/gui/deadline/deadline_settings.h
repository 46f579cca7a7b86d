#pragma once
// The inputs of the deadline tab in the "Deadline" section of the per-user settings,
// kept when "Werte speichern" is ticked, like the difference tab's values.

#include <optional>

#include "engine/holidays/law/law_regions.h"

namespace qw::gui {

class DeadlineTab;
class SettingsStore;

// With "Werte speichern" stored as "1", every "Deadline" key into its control (a key that
// cannot be read is skipped); otherwise the start date is today. A region comes from the
// store, or else is `defaultRegion` (the difference tab's choice).
void RestoreDeadlineValues(DeadlineTab& tab, const SettingsStore& store,
                           std::optional<law::RegionId> defaultRegion);
// Writes the section only when `saveValues` ("Werte speichern") is ticked.
void StoreDeadlineValues(const DeadlineTab& tab, bool saveValues, SettingsStore& store);

}  // namespace qw::gui
