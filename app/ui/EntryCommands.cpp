#include "app/ui/EntryCommands.h"

#include <QElapsedTimer>
#include <QMdiArea>
#include <filesystem>

#include "app/BirthDataFile.h"
#include "app/FormCheck.h"
#include "app/GenerateRequest.h"
#include "app/OffersEmail.h"
#include "app/ui/DataEntryForm.h"
#include "app/ui/EmailPopUpForm.h"
#include "app/ui/TermsCondition.h"
#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KxStateFiles.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"
#include "report/ui/ProgressAnalyser.h"

namespace hv::ui {

namespace {

const char* const kSearchHint = "Please type atleast three charectors of the Place you want to Search.";

std::string text(const QComboBox* box) { return box->currentText().toStdString(); }

void selectItem(QComboBox* box, const std::string& item) {
    const int i = box->findText(QString::fromStdString(item));
    if (i >= 0) box->setCurrentIndex(i);
}

}  // namespace

EntryCommands::EntryCommands(DataEntryForm& window)
    : chooser(FileChooser::dialogs()), launcher(ViewerLauncher::detached()), w(window) {
    registerHandlers();
    // A place typed over a taken one is no longer that place: its country and state go with it.
    connect(w.txtPlaceName, &QLineEdit::textEdited, this, [this] {
        w.Country.clear();
        w.State.clear();
    });
}

EntryCommands::~EntryCommands() = default;

void EntryCommands::registerHandlers() {
    HandlerSet& h = w.handlers;
    h.set("btnGenerateActionPerformed", [this] { btnGenerateActionPerformed(); });
    for (const char* name : {"btnNewActionPerformed", "jMenuItem5ActionPerformed"})
        h.set(name, [this] { btnNewActionPerformed(); });
    for (const char* name : {"btnOpenActionPerformed", "jMenuItem6ActionPerformed"})
        h.set(name, [this] { btnOpenActionPerformed(); });
    for (const char* name : {"btnSaveActionPerformed", "jMenuItem7ActionPerformed"})
        h.set(name, [this] {
            if (validateForm()) saveReportData(false);
        });
    h.set("jMenuItem8ActionPerformed", [this] {
        if (validateForm()) saveReportData(true);
    });
    h.set("btnSearchActionPerformed", [this] { btnSearchActionPerformed(); });
    h.set("jMenuItemTermsConditionActionPerformed", [this] { jMenuItemTermsConditionActionPerformed(); });
}

void EntryCommands::showInFront(QWidget* frame) {
    QMdiArea* area = w.mdiArea();
    if (!area) throw MissingObjectError("The entry window lies in no desktop pane");
    area->addSubWindow(frame);
    w.clearFormTitle(frame);
}

// ---- The Generate road ----------------------------------------------------------------------------

void EntryCommands::btnGenerateActionPerformed() {
    QElapsedTimer t;
    t.start();
    if (!validateForm() || !placeDataExists()) return;
    double millis = t.nsecsElapsed() / 1e6;
    if (OffersEmail::promptNeeded()) {
        w.raise();
        ep = new EmailPopUpForm(&w);
        showInFront(ep);
        ep->show();  // modal: returns when Continue or Skip has closed it
    }
    t.restart();
    GenerateRequest::storeChartStyle(w, text(w.CmbHoroscopestyle));
    std::unique_ptr<Horavel> facade = prepareHoravelInstance();
    roadMillis = millis + t.nsecsElapsed() / 1e6;
    prepareProgressBar(std::move(facade), false);
}

bool EntryCommands::validateForm() {
    const FormCheckInput form{w.txtName->text().toStdString(), w.txtPlaceName->text().toStdString(),
                              w.CmbHoroscopestyle->currentIndex() < 0 ? std::string() : text(w.CmbHoroscopestyle),
                              text(w.cmbLongitudeDirection), text(w.cmbTimeZone)};
    switch (FormCheck::validate(form)) {
        case FormCheck::Passed: return true;
        case FormCheck::BlankName: w.txtName->setFocus(); break;
        case FormCheck::BlankPlace: w.txtPlaceName->setFocus(); break;
        case FormCheck::NoStyle:
            w.jlblHoroStyle->setStyleSheet(QStringLiteral("color: rgb(204, 0, 0);"));
            w.CmbHoroscopestyle->setFocus();
            break;
        case FormCheck::SideDeclined: break;
    }
    return false;
}

bool EntryCommands::placeDataExists() {
    try {
        if (!places) throw MissingObjectError("The entry window has no place database");
        const int found = places->placeExistsInDb(GenerateRequest::typedPlace(w.snapshot()));
        if (found == 1) return true;
        if (found == -1) {
            searchPlace = w.txtPlaceName->text().toStdString();
            if (!trim(searchPlace).empty()) openSearch(searchPlace);
            else Messages::showErrorMessage(kSearchHint);
        }
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
    return false;
}

std::unique_ptr<Horavel> EntryCommands::prepareHoravelInstance() {
    const std::string code = toUpperAscii(substring(w.FillFormForLanguage + "   ", 0, 3));
    const HoravelSettings settings = KxStateFiles::getSettingsForLanguage(code);
    auto facade = std::make_unique<Horavel>();
    facade->Input = GenerateRequest::request(w.snapshot(), text(w.cmbLanguage), settings);
    facade->versionSerialNo = DataEntryForm::getVersionSerial();
    // The report's calendar values are Indian Standard Time from the first report on; the form's
    // own "today" keeps the local zone.
    TimeZone::setDefault(GenerateRequest::reportZone());
    facade->Input.PariyandharStartFrom =
        GenerateRequest::pariyandharStart(facade->Input, settings, Calendar(GenerateRequest::reportZone()));
    facade->process();
    return facade;
}

void EntryCommands::prepareProgressBar(std::unique_ptr<Horavel> facade, bool isSinglePage) {
    if (pw) pw->dispose();
    // The run's context is copied here, on the GUI thread.
    ReportRunContext context = ReportRunContext::forEntryWindow(w.Country, w.State, w.ShowCaptcha);
    pw = new ProgressAnalyser(&w, std::move(facade), std::move(context), isSinglePage, launcher);
    showInFront(pw);
    pw->show();  // modal: returns when the run has closed it
}

// ---- Birth-data files -----------------------------------------------------------------------------

void EntryCommands::btnNewActionPerformed() {
    if (!w.txtName->text().isEmpty() && !w.txtPlaceName->text().isEmpty() &&
        !Messages::showQuestionMessage("Any unsaved data will be lost.Continue with new data?")) {
        saveReportData(false);
        return;
    }
    w.currentOpenedFile.clear();
    w.currentBirthData.clear();
    w.Country.clear();
    w.State.clear();
    w.fillFormComponents();
    w.setFormLanguage();
    w.txtName->setFocus();
}

void EntryCommands::btnOpenActionPerformed() {
    w.Country.clear();
    w.State.clear();
    openKXLFile();
    w.txtName->setFocus();
}

void EntryCommands::openKXLFile() {
    const std::optional<std::string> path = chooser->openFile(&w, QStringLiteral("Open Birth Data"),
                                                              QString::fromStdString(paths::userDir()));
    if (!path) return;
    // A file that cannot be read or holds no record changes nothing, and the user is told: a later
    // Save must not write a half-read form over the file.
    std::string record;
    try {
        record = BirthDataFile::read(*path);
    } catch (const std::exception& e) {
        Messages::showErrorMessage("The birth-data file could not be read: " + std::string(e.what()));
        return;
    }
    const std::string before = w.currentBirthData;
    if (!w.setBirthDataFrom(record)) {
        w.currentBirthData = before;
        Messages::showErrorMessage("The file " + *path + " holds no birth data that can be read.");
        return;
    }
    w.currentOpenedFile = *path;
}

void EntryCommands::saveReportData(bool saveAs) {
    const std::string record = w.getBirthDataFromForm();
    if (!saveAs && !w.currentOpenedFile.empty()) {
        BirthDataFile::write(w.currentOpenedFile, record);
        return;
    }
    for (;;) {
        const std::optional<std::string> chosen =
            chooser->saveFile(&w, QStringLiteral("Save Birth Data"), QString::fromStdString(paths::userDir()));
        if (!chosen) return;
        const std::string path = BirthDataFile::savePath(*chosen);
        std::error_code ec;
        if (std::filesystem::exists(path, ec) &&
            !Messages::showQuestionMessage("File: " + path + " already exists! \r\nOverwrite it?"))
            continue;
        BirthDataFile::write(path, record);
        w.currentOpenedFile = path;  // only once the file holds the record
        return;
    }
}

// ---- The place ------------------------------------------------------------------------------------

void EntryCommands::openSearch(const std::string& text) {
    if (!places) throw MissingObjectError("The entry window has no place database");
    places->openSearch(text);
}

void EntryCommands::btnSearchActionPerformed() {
    searchPlace = w.txtPlaceName->text().toStdString();
    if (!trim(searchPlace).empty()) openSearch(searchPlace);
    else Messages::showErrorMessage(kSearchHint);
}

void EntryCommands::setPlaceData(const std::string& row) {
    const std::optional<PlaceRow> p = PlaceRow::parse(row);
    if (!p) return;
    w.txtPlaceName->setText(QString::fromStdString(p->place));
    for (int i = 0; i < w.cmbTimeZone->count(); ++i)
        if (w.cmbTimeZone->itemText(i).contains(QString::fromStdString(p->zoneKey))) {
            w.cmbTimeZone->setCurrentIndex(i);
            break;
        }
    selectItem(w.cmbLongitudeDegree, p->longDegreeItem);
    selectItem(w.cmbLongitudeMinute, p->longMinuteItem);
    w.cmbLongitudeDirection->setCurrentIndex(p->east ? 0 : 1);
    selectItem(w.cmbLatitudeDegree, p->latDegreeItem);
    selectItem(w.cmbLatitudeMinute, p->latMinuteItem);
    w.cmbLatitudeDirection->setCurrentIndex(p->north ? 0 : 1);
    w.Country = p->country;
    w.State = p->state;
    w.txtPlaceName->setFocus();
}

void EntryCommands::jMenuItemTermsConditionActionPerformed() {
    if (tc) tc->dispose();
    tc = new TermsCondition;
    showInFront(tc);
    tc->show();  // modal: returns when closed
}

}  // namespace hv::ui
