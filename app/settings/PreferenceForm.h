#pragma once
// The modal "Preferences" window: one preferences tab per report language and the interface
// language code the tabs' Save writes as line 0. Leaving a tab that differs from Settings.dat asks
// whether to save it.
#include <QTabWidget>
#include <string>
#include <vector>

#include "app/settings/PreferencesHost.h"
#include "foundation/ui/movableJInternalFrame.h"

namespace hv::settings {

class PreferencesPanel;

class PreferenceForm : public movableJInternalFrame {
    Q_OBJECT
public:
    PreferenceForm(PreferencesHost& host, const std::vector<std::string>& languages);

    void resizeAllTextBoxes() override {}
    const std::vector<std::string>& getLanguages() const { return Languages; }
    // The Settings.dat line the current tab would save.
    std::string getPrefSum() const;
    PreferencesPanel* panel(int index) const;

    PreferencesHost& host;
    std::vector<std::string> Languages;
    std::string DefaultLanguageCode;
    int currentTabIndex = 0;
    QTabWidget* preferenceTab;

private:
    void stateChanged(int index);
};

// Opens the preferences window in the desktop pane (an open one is disposed of first) and returns
// when it has been closed.
void openPreferences(QMdiArea* desktop, PreferencesHost& host, const std::vector<std::string>& languages);

}  // namespace hv::settings
