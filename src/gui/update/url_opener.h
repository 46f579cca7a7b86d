#pragma once
// Opening an address in the user's web browser. Tests replace the opener so that nothing
// is launched while they run.

#include <QString>
#include <functional>

namespace qw::gui {

// Hands the address to the system's default handler; true when the system accepted it.
bool OpenUrlInBrowser(const QString& address);

// Replaces the opener; an empty function restores the system's handler.
void SetUrlOpenerForTesting(std::function<bool(const QString&)> opener);

}  // namespace qw::gui
