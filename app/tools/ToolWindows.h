#pragma once
// The place database and the tool windows as the program gives them to its entry window: the
// place search behind the Search command and the Generate road's place check, and the windows of
// Tools > City Data ("places"), Tools > Ghati / Nazhika Converter ("converter") and Help > About
// ("about").
namespace hv::ui {

class DataEntryForm;

// Installs them into the window's commands; the place files are those of the per-user folder.
void installToolWindows(DataEntryForm& form);

}  // namespace hv::ui
