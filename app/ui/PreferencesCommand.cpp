/*
 * Lets the preferences window work on the entry window without knowing its class. Two small
 * adapters do this: the host hands out settings records and sets the form's lists, and the
 * refresher renews the promotion. Both only hold references to the form and live on the handler's
 * stack while the window is open.
 */
#include "app/ui/PreferencesCommand.h"

#include "app/AdThread.h"
#include "app/settings/PreferenceForm.h"
#include "app/ui/DataEntryForm.h"

namespace hv::ui {

namespace {

class EntryPreferencesHost : public settings::PreferencesHost {
public:
    EntryPreferencesHost(DataEntryForm& form, settings::AdRefresher& ads) : form_(form), ads_(ads) {}
    // The pointer leads into the form's own map, so changes made through it are changes to the
    // live record. An unknown code gives null and adds no record.
    HoravelSettings* record(const std::string& code) override {
        const auto it = form_.horavelSettings.find(code);
        return it == form_.horavelSettings.end() ? nullptr : &it->second;
    }
    void selectLanguage(const std::string& name) override { select(form_.cmbLanguage, name); }
    void selectChartStyle(const std::string& style) override { select(form_.CmbHoroscopestyle, style); }
    void setFormLanguage() override { form_.setFormLanguage(); }
    settings::AdRefresher& ads() override { return ads_; }

private:
    // Matches the whole text, case included. If the list has no such entry, findText gives -1 and
    // the current choice stays.
    static void select(QComboBox* list, const std::string& text) {
        const int i = list->findText(QString::fromStdString(text));
        if (i >= 0) list->setCurrentIndex(i);
    }
    DataEntryForm& form_;
    settings::AdRefresher& ads_;
};

// A save makes the promotion choice again on the GUI thread, as the online worker's pass does.
class PanelAdRefresher : public settings::AdRefresher {
public:
    explicit PanelAdRefresher(DataEntryForm& form) : form_(form) {}
    void adjustAds() override { AdThread().adjustAds(form_); }

private:
    DataEntryForm& form_;
};

}  // namespace

void registerPreferencesCommand(DataEntryForm& form) {
    form.handlers.set("menuPreferenceActionPerformed", [&form] {
        PanelAdRefresher ads(form);  // the window is modal: it lives as long as the window
        // Made after ads because it keeps a reference to it; being destroyed in reverse order,
        // host goes first.
        EntryPreferencesHost host(form, ads);
        settings::openPreferences(form.mdiArea(), host, form.langArray);
    });
}

}  // namespace hv::ui
