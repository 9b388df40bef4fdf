#pragma once
// The birth-data entry window, the program's main window: an immovable internal frame of the
// top-level frame's desktop pane with the toolbar strip, the entry panel and the advertisement
// panel, its menus, its language handling and the birth-data record of its form. Every control
// reaches its handler through the one wiring table (app/EntryWiring.h); the commands of later
// parts plug into `handlers` by name.
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "app/EntryWiring.h"
#include "app/FormRecord.h"
#include "app/OnlineWorker.h"
#include "foundation/EntrySettings.h"
#include "foundation/kxConstants.h"
#include "foundation/ui/ImmovableJInternalFrame.h"
#include "foundation/ui/TextFieldValidate.h"

namespace hv::ui {

class HoravelForm;
class OutwardCommands;
class EntryCommands;

class DataEntryForm : public ImmovableJInternalFrame, public EntrySettings, public AdPanelTarget {
    Q_OBJECT
public:
    // `frame` may be none (its update-check flag then counts as true); `worker` makes the online
    // worker of each opening (the offline stand-in unless given).
    explicit DataEntryForm(HoravelForm* frame, OnlineWorkerFactory worker = {});
    ~DataEntryForm() override;

    // ---- Layout services ----------------------------------------------------------------------
    // Places a frame: x = screen width / 2 - width / 2, y = screen height / 2 - height / 2 - 25.
    void clearFormTitle(QWidget* frame);
    using ImmovableJInternalFrame::clearFormTitle;
    // Every text field of the entry panel keeps its width and is 21 pixels high.
    void resizeAllTextBoxes() override;
    void focusForm();
    HoravelForm* getParentInstance() const { return parentFrm; }

    // ---- Language and form filling ----------------------------------------------------------
    void fillFormComponents();
    void loadFormLanguageSettings();
    void setFormLanguage();
    void LoadLanguageComboBox();
    void updateDateofBirth();
    std::string getCurrentlySetLanguage() const { return FillFormForLanguage; }
    void setCurrentLanguage(const std::string& code) { FillFormForLanguage = code; }
    static int getDefaultCalendarForLanguage(const std::string& code);
    static std::string getVersionSerial() { return "Horavel-Lite"; }
    static const std::array<std::string, 50>& getTimeZoneArray() { return kxConstants::kxTimeZone; }

    // ---- The record of the form -------------------------------------------------------------
    std::string getBirthDataFromForm() const;
    // Fills the form from a record; false, and nothing changed, when it does not parse.
    bool setBirthDataFrom(const std::string& record);

    // ---- Generate, files, place hand-over (EntryCommands) ---------------------------------------
    // A place taken in the place search: six cells joined by "#" (EntryCommands::setPlaceData).
    virtual void setPlaceData(const std::string& row);
    EntryCommands& commands() { return *commands_; }

    // ---- Online worker target (thread-safe) --------------------------------------------------
    void showAdPicture(const std::string& path) override;
    void setCurrentAdTarget(const std::string& link) override;
    void setShowCaptcha(bool show) override { ShowCaptcha = show; }
    void endProgram(int code) override;
    // Chooses and shows the promotion again (the preferences' Save), on the GUI thread.
    void adjustAds();

    // ---- Offers, links, help, calendar, tool windows (OutwardCommands) ----------------------
    OutwardCommands& outward() { return *outward_; }

    // True while a modal frame is open in the desktop pane: the window's accelerators do nothing.
    bool modalFrameOpen() const;
    // How many online workers this window has started.
    int workerStarts() const { return workerStarts_; }

    // ---- Fields -------------------------------------------------------------------------------
    HoravelForm* parentFrm;
    const std::vector<std::string> errors{"Name field must not be empty. Please give your name.",
                                          "Place field must not be Empty. Please give your place of birth.",
                                          "Please select Horoscope Style"};
    std::string currentOpenedFile, currentBirthData;
    std::vector<std::string> langArray;
    std::string DefaultLanguageCode;
    std::string Country, State;
    std::atomic<bool> ShowCaptcha{false};
    std::string currentAdTarget;
    int curOpencnt = 0;
    HandlerSet handlers;
    // Ends the program (the Exit commands); tests replace it.
    std::function<void(int)> exitProgram;

    // Controls, by the names the wiring table uses.
    QPushButton* btnFaceBookLike;
    QPushButton* JButton1;
    QToolBar* jToolBar1;
    QToolButton *btnNew, *btnSave, *btnSinglePage, *btnReportSetup, *jButton9, *btnSinglePage1, *jButton8;
    QWidget* jPanel1;
    QLabel* pnlAdvertisement;
    QLabel *jLabel2, *jLabel4, *jLabel5, *lblTime, *jLabel3, *jLabel7, *jLabel8, *jLabel9, *jLabel10, *jLabel11,
        *jLabel14, *jlblHoroStyle, *jLabel13, *jLabel1, *jLabel6;
    TextFieldValidate* txtName;
    TextFieldValidate* txtPlaceName;
    QPushButton *btnOpen, *btnSearch, *btnGenerate;
    QRadioButton *rdbMale, *rdbFemale, *rdbTOBAm, *rdbTOBPm;
    QButtonGroup *buttonGroup1, *buttonGroup2;
    QComboBox *cmbDOBYear, *cmbDOBMonth, *cmbDOBDay, *cmbTOBHour, *cmbTOBMinute, *cmbTOBSecond, *cmbTimeCorrection,
        *cmbLongitudeDegree, *cmbLongitudeMinute, *cmbLongitudeDirection, *cmbLatitudeDegree, *cmbLatitudeMinute,
        *cmbLatitudeDirection, *cmbTimeZone, *cmbLanguage, *CmbHoroscopestyle;
    QMenuBar* jMenuBar1;
    QMenu *jMenu1, *jMenu3, *jMenu6, *jMenu5;
    QAction *jMenuItem5, *jMenuItem6, *jMenuItem7, *jMenuItem8, *menuPreference, *menuReportSetup, *jMenuItem13,
        *menuNazhikaConverter, *menuCityData, *menuCalender, *jMenuItem2, *menuRenew, *menuAboutHoravel,
        *jMenuItemTermsCondition;

    // The control of a wiring-table name (widgets and menu items), none when unknown.
    QObject* control(const std::string& name) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void initComponents();
    void buildStrip(QWidget* strip);
    void buildPanel();
    void buildMenus();
    void registerControls();
    void bindWiring();
    void registerHandlers();
    void setUpSettings();
    void showDefaultAdvertisement();
    void applyClockType();
    void fillChartStyles(const std::string& code);
    void selectLanguageItems();
    void cmbLanguageItemStateChanged(bool selected);
    void txtPlaceNameFocusGained();
    void formInternalFrameOpened();
    void formAncestorAdded();
    FormSnapshot snapshot() const;

    OnlineWorkerFactory worker_;
    std::unique_ptr<OutwardCommands> outward_;
    std::vector<std::unique_ptr<OnlineWorkerThread>> workers_;
    int workerStarts_ = 0;
    bool opened_ = false;
    std::map<std::string, QObject*> controls_;
    std::unique_ptr<EntryCommands> commands_;
    friend class EntryFormTarget;
    friend class EntryCommands;
};

}  // namespace hv::ui
