#pragma once
// The entry window's commands from a filled form to a report: the form check, the place check, the
// one-time offers prompt, the chart style stored, the report facade and the modal report run window
// that starts the viewer; the birth-data files (New, Open, Save, Save As); the Search command and
// the place hand-over; the terms window. Registered by name in the window's handler set.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/PlaceLookup.h"
#include "app/PlaceRow.h"
#include "app/ui/FileChooser.h"
#include "report/Horavel.h"
#include "report/ViewerLauncher.h"

namespace hv {
class ProgressAnalyser;
}

namespace hv::ui {

class DataEntryForm;
class EmailPopUpForm;
class TermsCondition;

class EntryCommands : public QObject {
    Q_OBJECT
public:
    explicit EntryCommands(DataEntryForm& window);
    ~EntryCommands() override;

    // ---- The Generate road ------------------------------------------------------------------
    void btnGenerateActionPerformed();
    bool validateForm();
    bool placeDataExists();
    // The facade with its request filled and process done; the first one makes +05:30 the default
    // zone of the report.
    std::unique_ptr<Horavel> prepareHoravelInstance();
    void prepareProgressBar(std::unique_ptr<Horavel> facade, bool isSinglePage);

    // ---- Birth-data files -------------------------------------------------------------------
    void btnNewActionPerformed();
    void btnOpenActionPerformed();
    void openKXLFile();
    void saveReportData(bool saveAs);

    // ---- The place ----------------------------------------------------------------------------
    void btnSearchActionPerformed();
    // Fills place, zone, longitude, latitude, Country and State from a place row; the row is read
    // whole first, so a short row raises IndexError and changes nothing.
    void setPlaceData(const std::string& row);

    void jMenuItemTermsConditionActionPerformed();

    // Replaceable parts: the file dialogs, the place database (none until the program installs
    // its place search), the viewer's start.
    std::unique_ptr<FileChooser> chooser;
    std::shared_ptr<PlaceLookup> places;
    std::shared_ptr<ViewerLauncher> launcher;

    QPointer<EmailPopUpForm> ep;
    QPointer<ProgressAnalyser> pw;
    QPointer<TermsCondition> tc;
    std::string searchPlace;
    // Milliseconds from the start of the road to the report run window's show (the last report).
    double roadMillis = 0;

private:
    void registerHandlers();
    void showInFront(QWidget* frame);
    void openSearch(const std::string& text);
    DataEntryForm& w;
};

}  // namespace hv::ui
