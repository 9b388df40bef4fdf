#pragma once
// The entry window's Preferences command: the preferences window over the window's records, lists
// and form, with the online worker's promotion refresh.
#include "app/settings/PreferencesHost.h"

namespace hv::ui {

class DataEntryForm;

// Registers menuPreferenceActionPerformed in the window's handlers; a save refreshes the window's
// promotion.
void registerPreferencesCommand(DataEntryForm& form);

}  // namespace hv::ui
