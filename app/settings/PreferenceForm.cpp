/*
 * Builds the preferences window with one panel per language and guards the move from one tab to
 * another. `currentTabIndex` remembers the tab being left, because Qt reports a tab change only
 * after the new tab is already current. Each switch may save or reset the panel left behind and
 * then resets the one entered, so a panel starts from a fresh state when it is shown.
 */
#include "app/settings/PreferenceForm.h"

#include <QIcon>
#include <QMdiArea>
#include <QPointer>
#include <iostream>

#include "app/settings/PreferencesModel.h"
#include "app/settings/PreferencesPanel.h"
#include "foundation/Messages.h"
#include "foundation/SettingsFile.h"

namespace hv::settings {

PreferenceForm::PreferenceForm(PreferencesHost& h, const std::vector<std::string>& languages) : host(h) {
    setTitle(QStringLiteral("Preferences"));
    setWindowIcon(QIcon(QStringLiteral(":/images/preference.png")));
    preferenceTab = new QTabWidget;
    // Plain names with room around them.
    preferenceTab->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 5px 15px; }"));
    setWidget(preferenceTab);
    // Read before the panels are built, since each of them is handed this form.
    DefaultLanguageCode = SettingsFile::readInterfaceLanguage();
    Languages = languages;
    for (const std::string& language : Languages) {
        auto* p = new PreferencesPanel(this, language);
        preferenceTab->addTab(p, QString::fromStdString(language));
        // A line that could not be read is said once, when the window is built.
        if (!p->problem.empty()) Messages::showErrorMessage(p->problem);
    }
    resize(679, 545);
    setModal(true);
    clearFormTitle(width(), height());
    preferenceTab->setCurrentIndex(0);
    // Connected only after the tabs are in place: adding the first tab already emits
    // currentChanged, which would run the save check during construction.
    connect(preferenceTab, &QTabWidget::currentChanged, this, &PreferenceForm::stateChanged);
    currentTabIndex = preferenceTab->currentIndex();
}

PreferencesPanel* PreferenceForm::panel(int index) const {
    // An index without a tab, such as -1, gives a null widget and so a null panel; callers test
    // for that.
    return qobject_cast<PreferencesPanel*>(preferenceTab->widget(index));
}

// Works on a copy of the panel's state with the quiet mode of applyControls, so asking for the
// line shows no message and alters no control.
std::string PreferenceForm::getPrefSum() const {
    PreferencesPanel* p = panel(currentTabIndex);
    if (!p) return "";
    PanelState s = p->state();
    return SettingsFile::buildLine(p->language(), PreferencesModel::applyControls(s, p->baseRecord(), false));
}

void PreferenceForm::stateChanged(int index) {
    if (PreferencesPanel* left = panel(currentTabIndex)) {
        // An exception must not leave a slot called from Qt's event handling, and the index below
        // has to be updated even when the check fails.
        try {
            if (left->changedFromFile()) {
                if (Messages::showQuestionMessage("You have changed the Preferences for [ " + left->language() +
                                                  " ] Language. \r\nWould you like to save these preferences? "))
                    left->saveSettingsTrigger();
                else
                    left->resetPanel();
            }
        } catch (const std::exception& e) {
            std::cerr << "Preferences: " << e.what() << "\n";
        }
    }
    // The current tab follows the selection, also after a failed check.
    currentTabIndex = index;
    if (PreferencesPanel* entered = panel(index)) entered->resetPanel();
}

void openPreferences(QMdiArea* desktop, PreferencesHost& host, const std::vector<std::string>& languages) {
    // QPointer turns null when the form is deleted on close, so a window that is already gone is
    // not disposed of again.
    static QPointer<PreferenceForm> open;
    if (open) open->dispose();
    auto* form = new PreferenceForm(host, languages);
    form->setAttribute(Qt::WA_DeleteOnClose);
    open = form;
    if (desktop) desktop->addSubWindow(form);
    form->clearFormTitle(form->width(), form->height());
    form->show();
}

}  // namespace hv::settings
