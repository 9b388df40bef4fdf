#pragma once
// The entry window's Preferences command: the preferences window over the window's records, lists
// and form, with the online worker's promotion refresh.
#include "app/settings/PreferencesHost.h"

namespace hv::ui {

class DataEntryForm;

// Registers menuPreferenceActionPerformed in the window's handlers. `ads` refreshes the promotion
// after a save (a stand-in that does nothing until the online services refresh it).
void registerPreferencesCommand(DataEntryForm& form, settings::AdRefresher& ads);

}  // namespace hv::ui
