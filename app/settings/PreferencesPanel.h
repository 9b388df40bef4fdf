#pragma once
// One report language's tab of the preferences window: the titled groups of choices at their fixed
// places, Save, Close and Default. The controls are copied into a PanelState for every rule of
// PreferencesModel and back.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <string>

#include "app/settings/PanelState.h"
#include "foundation/HoravelSettings.h"

namespace hv::settings {

class PreferenceForm;
class AyanamsaEntryForm;

class PreferencesPanel : public QWidget {
    Q_OBJECT
public:
    PreferencesPanel(PreferenceForm* preferences, const std::string& language);

    const std::string& language() const { return language_; }
    std::string code() const;
    // The controls as values, and back.
    PanelState state() const;
    void setState(const PanelState& state);

    // Reloads the controls from Settings.dat.
    void resetPanel();
    // Save; true when Settings.dat was written.
    bool saveSettingsTrigger();
    // Whether the tab differs from Settings.dat (the change check of the window; nothing is
    // applied to the entry window's record).
    bool changedFromFile() const;
    // The record the tab's rules start from: the entry window's, else the one shown.
    HoravelSettings baseRecord() const;
    // Opens the ayanamsa table and waits for it (Choose Ayanamsa).
    void chooseAyanamsa();
    // The Default button's choices, after its question.
    void loadDefaults();

    // The text of a line that could not be read at the first load ("" when it could).
    std::string problem;

    QRadioButton* cbLanguage;
    std::array<QRadioButton*, 5> rbAyanamsa{}, rbChart{};
    QRadioButton *rbGulika1, *rbGulika2, *rbDasa1, *rbDasa2, *rbTwelve, *rbTwentyFour, *rbsunrise1, *rbSunrise2,
        *rbBhavabala1, *rbBhavabala2, *rbBhavaType1, *rbBhavaType2;
    QPushButton* txtAName;
    QLabel *txtBYear, *txtPrec, *lblTransitForcast;
    QComboBox *cmbFavPeriod, *cmbPDasa, *cmbCalendarType;
    QLineEdit* txtPDasa;
    QPushButton *btnPrefOK, *btnCancel, *btnPrefDef1;
    QButtonGroup *ayanamsaGroup, *chartGroup, *gulikaGroup, *dasaGroup, *clockGroup, *sunriseGroup, *bhavabalaGroup,
        *bhavaTypeGroup;
    QPointer<AyanamsaEntryForm> afrm;

private:
    void initComponents();
    void setTabOrder();
    QGroupBox* group(const QString& title, const QRect& place);
    QButtonGroup* choices(QGroupBox* box, const QStringList& captions, int top, int step,
                          std::vector<QRadioButton*>& made);

    PreferenceForm* preferences_;
    std::string language_;
    HoravelSettings shown_;
    PanelState hidden_;  // what the controls do not show: the kept calendar method
    std::vector<QGroupBox*> groups_;
};

}  // namespace hv::settings
