/*
 * Connects the entry window's menu items and buttons to what lies outside it: browser pages,
 * dialogs, the calendar and the tool windows. The constructor puts lambdas into the window's
 * handler set, and these read the form's fields when they run, not when they are registered.
 * Failures take one of two ways: commands wrapped in quietly drop a std::exception, the others let
 * it pass to whoever ran the handler. Tool windows come from makers plugged in by name, with the
 * last one opened remembered under the same name.
 */
#include "app/ui/OutwardCommands.h"

#include <QMdiArea>
#include <filesystem>

#include "app/PromotionLauncher.h"
#include "app/ui/DataEntryForm.h"
#include "app/ui/HoravelForm.h"
#include "app/ui/OfferDialog.h"
#include "foundation/Errors.h"
#include "foundation/InstallInfo.h"
#include "foundation/JavaText.h"
#include "foundation/KxStateFiles.h"
#include "foundation/KxWeb.h"
#include "foundation/Paths.h"
#include "foundation/ui/DLLThread.h"

namespace hv::ui {

namespace {

std::string text(const QComboBox* box) { return box->currentText().toStdString(); }

// Commands whose failures the user is not told of: the window simply stays usable.
void quietly(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}

}  // namespace

// The handlers hold this object's address, and the object holds a reference to the window. It must
// therefore stay in place, uncopied and unmoved, for as long as the handlers can run.
OutwardCommands::OutwardCommands(DataEntryForm& window) : w(window) { registerHandlers(); }

void OutwardCommands::registerHandlers() {
    HandlerSet& h = w.handlers;
    h.set("btnReportSetupActionPerformed", [this] { showOffer(false); });
    h.set("menuReportSetupActionPerformed", [this] { showOffer(false); });
    h.set("btnSinglePageActionPerformed", [this] { showOffer(true); });
    h.set("jButton9ActionPerformed", [this] { showOffersPopUp(); });
    h.set("pnlAdvertisementMouseClicked", [this] { KxWeb::browseUrl(w.currentAdTarget); });
    h.set("btnSinglePage1ActionPerformed", [] { KxWeb::browseUrl(WebLinks::reviewAddress()); });
    h.set("menuRenewActionPerformed", [] { KxWeb::browseUrl(WebLinks::reviewAddress()); });
    // The marker is written before the page is opened, and both share one quietly: if writing
    // throws, the browser isn't started.
    h.set("btnFaceBookLikeActionPerformed", [] {
        quietly([] {
            WebLinks::writeLikeUsMarker();
            KxWeb::browseUrl(WebLinks::likeUsAddress());
        });
    });
    h.set("JButton1ActionPerformed", [] { quietly([] { KxWeb::browseUrl(WebLinks::soulmateAddress()); }); });
    h.set("jLabel6MouseReleased", [this] { openMatchRequest(); });
    h.set("jMenuItem2ActionPerformed", [] { openHelp("form"); });
    h.set("menuCalenderActionPerformed", [this] { startCalendar(); });
    h.set("menuNazhikaConverterActionPerformed", [this] { openToolWindow("converter"); });
    h.set("menuCityDataActionPerformed", [this] { openToolWindow("places"); });
    h.set("menuAboutHoravelActionPerformed", [this] { openToolWindow("about"); });
}

// Kept by hand beside registerHandlers: a handler added, renamed or removed there needs the same
// change here. The order is the same in both.
const std::vector<std::string>& OutwardCommands::handlerNames() {
    static const std::vector<std::string> names{
        "btnReportSetupActionPerformed", "menuReportSetupActionPerformed", "btnSinglePageActionPerformed",
        "jButton9ActionPerformed",       "pnlAdvertisementMouseClicked",   "btnSinglePage1ActionPerformed",
        "menuRenewActionPerformed",      "btnFaceBookLikeActionPerformed", "JButton1ActionPerformed",
        "jLabel6MouseReleased",          "jMenuItem2ActionPerformed",      "menuCalenderActionPerformed",
        "menuNazhikaConverterActionPerformed", "menuCityDataActionPerformed",
        "menuAboutHoravelActionPerformed"};
    return names;
}

// A second maker under the same name replaces the first; a window already open stays until the
// next openToolWindow.
void OutwardCommands::setToolWindow(const std::string& name, Maker make) { makers_[name] = std::move(make); }

InternalFrameBase* OutwardCommands::openToolWindow(const std::string& name) {
    auto it = makers_.find(name);
    // A name without a maker and a maker that is an empty function are treated alike, as calling
    // an empty std::function would throw.
    if (it == makers_.end() || !it->second) return nullptr;
    // The first opening creates a null entry here. The QPointer also turns null once the window
    // has been deleted, so dispose() isn't called on a dead pointer.
    if (QPointer<InternalFrameBase>& old = open_[name]) old->dispose();
    InternalFrameBase* frame = it->second();
    // Remembered before show(), because a modal window keeps show() from returning until it is
    // hidden.
    open_[name] = frame;
    if (QMdiArea* area = w.mdiArea()) area->addSubWindow(frame);
    frame->raise();  // directly in front of the entry window, the front-most frame
    // Centred (the about box by its own rule, which is the same); the pane placed it by its own.
    w.clearFormTitle(static_cast<QWidget*>(frame));
    frame->show();
    return frame;
}

// The dialog lives on the stack, which works because exec() returns only when it is hidden. Its
// owner is the top-level frame, or the entry window when there is no frame.
void OutwardCommands::showOffer(bool singlePage) {
    OfferDialog dialog(w.parentFrm ? static_cast<QWidget*>(w.parentFrm) : &w,
                       singlePage ? QStringLiteral("Single Page") : QStringLiteral("Report Setup"),
                       QString::fromLatin1(OfferDialog::kMessage), WebLinks::offerAddress(singlePage));
    dialog.exec();
}

// Reads the open count afresh and stores it in the window before using it. The flag is true here,
// while the frame's start-up call passes false.
void OutwardCommands::showOffersPopUp() {
    w.curOpencnt = KxStateFiles::GetAppOpenedCount();
    PromotionLauncher::start(w.curOpencnt, true);
}

// Copies the fields as they stand, with no check or trimming. Month, hour and correction go as
// zero-based list indexes, and a list without a selection gives -1 or an empty text. The chart
// style alone is shifted to count from 1: the first entry, index 0, is sent as 1.
MatchForm OutwardCommands::matchForm() const {
    MatchForm f;
    f.installationId = InstallInfo::installationId();
    f.name = w.txtName->text().toStdString();
    f.male = w.rdbMale->isChecked();
    f.day = text(w.cmbDOBDay);
    f.monthIndex = w.cmbDOBMonth->currentIndex();
    f.year = text(w.cmbDOBYear);
    f.hourIndex = w.cmbTOBHour->currentIndex();
    f.hourCount = w.cmbTOBHour->count();
    f.pm = w.rdbTOBPm->isChecked();
    f.minute = text(w.cmbTOBMinute);
    f.second = text(w.cmbTOBSecond);
    f.longDegree = text(w.cmbLongitudeDegree);
    f.longMinute = text(w.cmbLongitudeMinute);
    f.latDegree = text(w.cmbLatitudeDegree);
    f.latMinute = text(w.cmbLatitudeMinute);
    f.longDirection = text(w.cmbLongitudeDirection);
    f.latDirection = text(w.cmbLatitudeDirection);
    f.zone = text(w.cmbTimeZone);
    f.language = text(w.cmbLanguage);
    f.chartStyle = w.CmbHoroscopestyle->currentIndex() + 1;
    f.email = InstallInfo::storedEmail();
    f.correction = w.cmbTimeCorrection->currentIndex();
    f.country = w.Country;
    f.state = w.State;
    f.city = w.txtPlaceName->text().toStdString();
    return f;
}

// An unset validateForm counts as consent, and a false answer ends the command without a message
// from here. The check runs outside quietly, so what it throws reaches the caller, while errors in
// building or opening the address are dropped.
void OutwardCommands::openMatchRequest() {
    if (validateForm && !validateForm()) return;
    quietly([this] { KxWeb::browseUrl(WebLinks::matchAddress(WebLinks::matchXml(matchForm()))); });
}

// Adds no separator after the program folder, so programDir() must end with one: "form" gives that
// folder followed by help/form.html.
std::string OutwardCommands::helpPage(const std::string& name) { return paths::programDir() + "help/" + name + ".html"; }

// The file is looked up first so that a missing page raises an IoError naming its path, instead of
// leaving the matter to the browser.
void OutwardCommands::openHelp(const std::string& name) {
    const std::string page = helpPage(name);
    if (!std::filesystem::is_regular_file(page)) throw IoError(page + " (No such file or directory)");
    KxWeb::browseUrl("file://" + page);
}

void OutwardCommands::startCalendar() {
    DLLThread worker(w.parentFrm ? static_cast<QWidget*>(w.parentFrm) : &w);
    worker.action = "Calender";
    worker.CalenderMode = "COMPOSE";
    worker.CalenderLang = trim(text(w.cmbLanguage));
    // With English selected the command ends here: no calendar is started and no message appears.
    if (worker.CalenderLang == "English") return;
    worker.startProcess();
}

}  // namespace hv::ui
