/*
 * Holds the birth-data entry window: it fills the lists, turns the form into a text record and
 * back, and follows the chosen language. Changing the language refills lists, so the input is
 * first saved with getBirthDataFromForm and afterwards put back by setBirthDataFrom through
 * EntryFormTarget. The settings in horavelSettings and the code in FillFormForLanguage steer the
 * chart styles and the clock type, so they must be loaded before the lists are filled. Showing the
 * window for the first time starts the online worker, whose calls back into the form are queued to
 * the window's own thread.
 */
#include "app/ui/DataEntryForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QScreen>

#include "app/FormLists.h"
#include "app/FormSettings.h"
#include "app/Promotions.h"
#include "app/StartupTexts.h"
#include "app/ui/OutwardCommands.h"
#include "app/ui/EntryCommands.h"
#include "app/ui/HoravelForm.h"
#include "app/ui/UiLook.h"
#include "foundation/Calendar.h"
#include "foundation/DllHash.h"
#include "foundation/JavaText.h"
#include "foundation/KxStateFiles.h"
#include "foundation/Messages.h"
#include "foundation/kxConstants.h"

namespace hv::ui {

namespace {

QStringList qt(const std::vector<std::string>& items) {
    QStringList out;
    for (const std::string& s : items) out << QString::fromStdString(s);
    return out;
}

// New items without item events; then the selection, which reports a change as the user's would.
void setItems(QComboBox* box, const std::vector<std::string>& items, int selected) {
    box->blockSignals(true);
    box->clear();
    box->addItems(qt(items));
    // Adding items to an empty box selects item 0 by itself. Going back to -1 while signals are
    // blocked makes the later selection a real change, so that even selecting index 0 is reported.
    box->setCurrentIndex(-1);
    box->blockSignals(false);
    // An index past the end of the list leaves the box without a selection.
    box->setCurrentIndex(selected < static_cast<int>(items.size()) ? selected : -1);
}

void selectText(QComboBox* box, const std::string& text) {
    const int i = box->findText(QString::fromStdString(text));
    // A text that is not in the list keeps the present selection.
    if (i >= 0) box->setCurrentIndex(i);
}

void selectIndex(QComboBox* box, int index) {
    // Index numbers from a record may lie outside the list; these are ignored and the box keeps
    // its item.
    if (index >= 0 && index < box->count()) box->setCurrentIndex(index);
}

std::string text(const QComboBox* box) { return box->currentText().toStdString(); }

}  // namespace

// The form as the birth-data record reads it back.
class EntryFormTarget : public FormTarget {
public:
    explicit EntryFormTarget(DataEntryForm& w) : w(w) {}
    void setName(const std::string& v) override { w.txtName->setText(QString::fromStdString(v)); }
    // Checks the wanted button of the pair, since an exclusive button cannot be cleared by
    // unchecking it.
    void setMale(bool male) override { (male ? w.rdbMale : w.rdbFemale)->setChecked(true); }
    void selectYear(const std::string& v) override { selectText(w.cmbDOBYear, v); }
    void setMonthIndex(int i) override { selectIndex(w.cmbDOBMonth, i); }
    void selectDay(const std::string& v) override { selectText(w.cmbDOBDay, v); }
    void setMinuteIndex(int i) override { selectIndex(w.cmbTOBMinute, i); }
    void setSecondIndex(int i) override { selectIndex(w.cmbTOBSecond, i); }
    void setAm(bool am) override { (am ? w.rdbTOBAm : w.rdbTOBPm)->setChecked(true); }
    bool isPm() const override { return w.rdbTOBPm->isChecked(); }
    int hourCount() const override { return w.cmbTOBHour->count(); }
    void setHourIndex(int i) override { selectIndex(w.cmbTOBHour, i); }
    void setPlace(const std::string& v) override { w.txtPlaceName->setText(QString::fromStdString(v)); }
    void selectZoneContaining(const std::string& key) override {
        // The first zone item containing the key wins; with no match the zone stays as it was.
        for (int i = 0; i < w.cmbTimeZone->count(); ++i)
            if (w.cmbTimeZone->itemText(i).contains(QString::fromStdString(key))) {
                w.cmbTimeZone->setCurrentIndex(i);
                return;
            }
    }
    void setLongitude(int d, int m, bool east) override {
        selectIndex(w.cmbLongitudeDegree, d);
        selectIndex(w.cmbLongitudeMinute, m);
        // Index 0 means east here and in snapshot, and likewise north for the latitude; the order
        // of the items must match both places.
        w.cmbLongitudeDirection->setCurrentIndex(east ? 0 : 1);
    }
    void setLatitude(int d, int m, bool north) override {
        selectIndex(w.cmbLatitudeDegree, d);
        selectIndex(w.cmbLatitudeMinute, m);
        w.cmbLatitudeDirection->setCurrentIndex(north ? 0 : 1);
    }
    void selectCorrection(const std::string& v) override { selectText(w.cmbTimeCorrection, v); }

private:
    DataEntryForm& w;
};

DataEntryForm::DataEntryForm(HoravelForm* frame, OnlineWorkerFactory worker)
    : parentFrm(frame), worker_(std::move(worker)) {
    exitProgram = [](int code) { QCoreApplication::exit(code); };
    // 1-2: the layout and its wiring.
    initComponents();
    bindWiring();
    registerHandlers();
    outward_ = std::make_unique<OutwardCommands>(*this);
    commands_ = std::make_unique<EntryCommands>(*this);
    outward_->validateForm = [this] { return commands_->validateForm(); };  // the match request checks first
    // 3: the language list and the interface language.
    langArray = DllHash::getlangArray();
    DefaultLanguageCode = FormSettings::interfaceLanguage(KxStateFiles::getDefaultLanguageFromSettingsFile());
    // 4: focus restyling and the text-field height.
    for (QObject* child : jPanel1->children())
        if (auto* w = qobject_cast<QWidget*>(child); qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            addFocusListener(w);
    resizeAllTextBoxes();
    // 5: the right-hand buttons sit 5 pixels higher; the hidden Generate button is 23 high.
    for (QPushButton* b : {btnSearch, btnOpen}) b->move(b->x(), b->y() - 5);
    btnGenerate->resize(btnGenerate->width(), 23);
    // 6-7.
    txtName->setFocus();
    resize(sizeHint().expandedTo(minimumSizeHint()));
    // Centres by the frame's width and height, so it must follow the resize.
    clearFormTitle(this);
    // 8-11: settings, lists, clock type, languages.
    setUpSettings();
    // These steps depend on their order: the chart styles need the settings just loaded, and the
    // language step reads a record from the form, which needs filled lists. The language box comes
    // last, and selecting its item can run the language change once more.
    fillFormComponents();
    loadFormLanguageSettings();
    LoadLanguageComboBox();
    // 12-14.
    if (cmbLanguage->currentText().trimmed().startsWith(QLatin1String("English"))) menuCalender->setVisible(false);
    if (langArray.empty()) langArray = {"English"};
    setTitle(QString::fromLatin1(StartupTexts::kTitle));
    btnGenerate->setVisible(false);
    // 15.
    showDefaultAdvertisement();
}

// The worker threads were given a reference to this window, so they are released first, while its
// members still exist.
DataEntryForm::~DataEntryForm() { workers_.clear(); }

void DataEntryForm::setUpSettings() {
    // An exception in one of the three steps skips the rest and is shown; the repair below runs in
    // either case, so the form has usable settings for filling its lists.
    try {
        saveSettings();
        loadSettings();
        writeDefaultUserDefinedAyanamsa();
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
    // Bad settings never stop the window: an unknown language counts as English and every
    // language without a usable record gets its defaults, reported once.
    FillFormForLanguage = FormSettings::interfaceLanguage(FillFormForLanguage);
    const std::string message = FormSettings::repair(horavelSettings);
    if (!message.empty()) Messages::showCriticalErrorMessage(message);
}

void DataEntryForm::showDefaultAdvertisement() {
    const int userType = KxStateFiles::GetUserType();
    // User type 1 with language code ENG, for example, gives /images/1eng.gif. If there is no such
    // picture, the panel stays as it is.
    const QString name = QStringLiteral("/images/%1%2.gif").arg(userType).arg(QString::fromStdString(toLowerAscii(DefaultLanguageCode)));
    const QPixmap ad = picture(name);
    if (!ad.isNull()) pnlAdvertisement->setPixmap(ad);
    // The three spaces make the cut to three characters valid for a short or empty code: "EN"
    // becomes "EN ".
    currentAdTarget = kxConstants::getDefaultAdLink(toUpperAscii(substring(DefaultLanguageCode + "   ", 0, 3)), userType);
}

// ---- Layout services ------------------------------------------------------------------------

void DataEntryForm::clearFormTitle(QWidget* frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Centres on the whole primary screen; 1024 by 768 stands in when the system reports no
    // screen.
    frame->move(centredPosition(screen ? screen->size() : QSize(1024, 768), frame->width(), frame->height()));
}

void DataEntryForm::resizeAllTextBoxes() {
    // Only the height changes, and only for text fields that are direct children of the panel.
    for (QObject* child : jPanel1->children())
        if (auto* field = qobject_cast<QLineEdit*>(child)) field->resize(field->width(), 21);
}

void DataEntryForm::focusForm() { txtName->setFocus(); }

// Looks for another visible modal frame in the same pane. This window itself is left out, and so
// is a modal frame that is merely hidden, such as the place search after a choice. Without a pane
// the answer is false.
bool DataEntryForm::modalFrameOpen() const {
    const QMdiArea* area = mdiArea();
    if (!area) return false;
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* f = qobject_cast<InternalFrameBase*>(w); f && f != this && f->isModal() && f->isVisible()) return true;
    return false;
}

// ---- Language and form filling ----------------------------------------------------------------

void DataEntryForm::fillFormComponents() {
    // The clock is read once, so year, month and day belong to the same date even when midnight
    // passes during the filling.
    const Calendar today = Calendar::nowLocal();
    txtName->clear();
    txtPlaceName->clear();
    rdbMale->setChecked(true);
    rdbTOBAm->setVisible(true);
    rdbTOBPm->setVisible(true);
    lblTime->setText(QStringLiteral("Time of Birth"));
    rdbTOBAm->setChecked(true);

    setItems(cmbLongitudeDegree, FormLists::longitudeDegrees(), 0);
    setItems(cmbLatitudeDegree, FormLists::latitudeDegrees(), 0);
    for (QComboBox* box : {cmbTOBMinute, cmbTOBSecond, cmbLatitudeMinute, cmbLongitudeMinute})
        setItems(box, FormLists::sixty(), 0);
    setItems(cmbTOBHour, FormLists::hours(12), 0);
    setItems(cmbDOBYear, FormLists::years(), 0);
    // The list starts on its first item and then moves to this year; if the year is not listed,
    // the first item stays selected.
    selectText(cmbDOBYear, std::to_string(today.year()));
    // month1 counts from 1 and list indexes from 0, so March, 3, is index 2.
    setItems(cmbDOBMonth, FormLists::months(), today.month1() - 1);
    setItems(cmbTimeCorrection, FormLists::corrections(), 0);
    setItems(cmbTimeZone, FormLists::timeZones(), FormLists::kDefaultZone);
    fillChartStyles(substring(toUpperAscii(FillFormForLanguage) + "   ", 0, 3));
    // The day list last, once month and year are today's: today stays selected even when the
    // month shown before had fewer days.
    setItems(cmbDOBDay, FormLists::days(FormLists::daysInMonth(today.year(), today.month1() - 1)), today.day() - 1);
}

// Chart styles depend on the language's settings record; a code without one gets chart 1. The code
// must be spelled as the keys of horavelSettings are.
void DataEntryForm::fillChartStyles(const std::string& code) {
    auto it = horavelSettings.find(code);
    const int chart = it == horavelSettings.end() ? 1 : it->second.Chart;
    const StyleList styles = FormLists::chartStyles(code, chart);
    setItems(CmbHoroscopestyle, styles.items, styles.selected);
}

void DataEntryForm::applyClockType() {
    const std::string code = toUpperAscii(substring(FillFormForLanguage, 0, 3));
    auto it = horavelSettings.find(code);
    // Without a record for the language the hour list and the AM and PM buttons stay as they are.
    if (it == horavelSettings.end()) return;
    const int clock = parseInt(trim(it->second.ClockType));
    // Refilling puts the hour back to the first item. Callers therefore save the form's record
    // before this method and load it again afterwards.
    setItems(cmbTOBHour, FormLists::hours(clock), 0);
    const bool day = clock == 24;
    // The buttons are only hidden on the 24-hour clock; their checked state remains and is still
    // read by snapshot.
    rdbTOBAm->setVisible(!day);
    rdbTOBPm->setVisible(!day);
    lblTime->setText(day ? QStringLiteral("Time of Birth (24Hr)") : QStringLiteral("Time of Birth"));
}

void DataEntryForm::selectLanguageItems() {
    for (int i = 0; i < cmbLanguage->count(); ++i)
        if (FormLists::codeOf(cmbLanguage->itemText(i).toStdString()) == FillFormForLanguage) cmbLanguage->setCurrentIndex(i);
}

void DataEntryForm::loadFormLanguageSettings() {
    // Taken before applyClockType, which resets the hour. When the record is loaded back,
    // EntryFormTarget offers the new hour count and the PM state.
    const std::string record = FormRecord::unquoted(getBirthDataFromForm());
    applyClockType();
    // On the call from the constructor the language box may still be empty, since
    // LoadLanguageComboBox runs after this method.
    if (cmbLanguage->count() > 0) selectLanguageItems();
    setBirthDataFrom(record);
}

void DataEntryForm::setFormLanguage() {
    const std::string record = FormRecord::unquoted(getBirthDataFromForm());
    applyClockType();
    // Selects the item only if the box does not already show the language: with code ENG the item
    // "English" becomes "ENGLISH", contains the code and is left alone. This avoids a needless
    // selection while a language change is being handled.
    if (!cmbLanguage->currentText().toUpper().contains(QString::fromStdString(FillFormForLanguage))) selectLanguageItems();
    setBirthDataFrom(record);
}

void DataEntryForm::LoadLanguageComboBox() {
    const std::vector<std::string> items = FormLists::languages(langArray);
    // Clearing and adding would otherwise report the automatic selection of item 0, and handling
    // that could overwrite FillFormForLanguage with the first language before the loop below has
    // looked for the right one.
    cmbLanguage->blockSignals(true);
    cmbLanguage->clear();
    cmbLanguage->addItems(qt(items));
    cmbLanguage->blockSignals(false);
    // Choosing any item but the first reports the change, as the user's choice would.
    for (size_t i = 0; i < items.size(); ++i)
        if (FormLists::codeOf(items[i]) == FillFormForLanguage) cmbLanguage->setCurrentIndex(static_cast<int>(i));
}

void DataEntryForm::cmbLanguageItemStateChanged(bool selected) {
    const std::string code = FormLists::codeOf(cmbLanguage->currentText().toStdString());
    if (selected) {
        // Stored before setFormLanguage, which reads the code from this member to find the clock
        // type.
        FillFormForLanguage = code;
        fillChartStyles(code);
        setFormLanguage();
    }
    // The calendar menu follows the shown language for a deselection too, while the form itself
    // changes only on a selection.
    menuCalender->setVisible(FormLists::calendarVisible(code));
}

void DataEntryForm::updateDateofBirth() {
    // A year or month box without a selection has no month length, so the day list is left alone.
    if (cmbDOBYear->currentIndex() < 0 || cmbDOBMonth->currentIndex() < 0) return;
    const int days = FormLists::daysInMonth(parseInt(text(cmbDOBYear)), cmbDOBMonth->currentIndex());
    // Read before the list is rebuilt, because clear drops the selection. From 31 January to
    // February of a common year, index 30 is kept and handed to clampDay together with the new
    // count, 28.
    const int kept = cmbDOBDay->currentIndex();
    // The list is rebuilt only when the number of days differs; signals are blocked so that the
    // intermediate selections are not reported.
    if (cmbDOBDay->count() != days) {
        cmbDOBDay->blockSignals(true);
        cmbDOBDay->clear();
        cmbDOBDay->addItems(qt(FormLists::days(days)));
        cmbDOBDay->blockSignals(false);
    }
    cmbDOBDay->setCurrentIndex(FormLists::clampDay(kept, cmbDOBDay->count()));
}

int DataEntryForm::getDefaultCalendarForLanguage(const std::string& code) {
    return FormLists::getDefaultCalendarForLanguage(code);
}

// ---- The record of the form ---------------------------------------------------------------------

FormSnapshot DataEntryForm::snapshot() const {
    // Some boxes are stored by item text and others by index, and an index of -1 stands for no
    // selection. The hour index goes with hourCount, because its meaning depends on the clock
    // type.
    FormSnapshot f;
    f.name = txtName->text().toStdString();
    f.male = rdbMale->isChecked();
    f.yearItem = text(cmbDOBYear);
    f.monthIndex = cmbDOBMonth->currentIndex();
    f.dayIndex = cmbDOBDay->currentIndex();
    f.hourIndex = cmbTOBHour->currentIndex();
    f.hourCount = cmbTOBHour->count();
    f.minuteIndex = cmbTOBMinute->currentIndex();
    f.secondIndex = cmbTOBSecond->currentIndex();
    f.am = rdbTOBAm->isChecked();
    f.place = txtPlaceName->text().toStdString();
    f.zoneItem = text(cmbTimeZone);
    f.longDegreeItem = text(cmbLongitudeDegree);
    f.longMinuteItem = text(cmbLongitudeMinute);
    f.east = cmbLongitudeDirection->currentIndex() == 0;
    f.latDegreeItem = text(cmbLatitudeDegree);
    f.latMinuteItem = text(cmbLatitudeMinute);
    f.north = cmbLatitudeDirection->currentIndex() == 0;
    f.correctionIndex = cmbTimeCorrection->currentIndex();
    f.correctionItem = text(cmbTimeCorrection);
    return f;
}

std::string DataEntryForm::getBirthDataFromForm() const { return FormRecord::write(snapshot()); }

void DataEntryForm::setPlaceData(const std::string& row) { commands_->setPlaceData(row); }

bool DataEntryForm::setBirthDataFrom(const std::string& record) {
    // The record is kept as the current one even if loading it returns false; the result tells the
    // caller only about the load.
    currentBirthData = record;
    EntryFormTarget target(*this);
    return FormRecord::load(record, target);
}

// ---- Online worker target -----------------------------------------------------------------------

void DataEntryForm::showAdPicture(const std::string& path) {
    // Queued, so a call from the worker thread returns at once and the widget is touched only on
    // the window's thread. The path is copied into the function, and a pending call is dropped if
    // the window is destroyed first.
    QMetaObject::invokeMethod(this, [this, path] {
        // A missing picture leaves the panel empty. The panel keeps its place in the window's
        // packed layout and centres the picture.
        pnlAdvertisement->setText(QString());
        pnlAdvertisement->setPixmap(QPixmap(QString::fromStdString(path)));
    }, Qt::QueuedConnection);
}

void DataEntryForm::endProgram(int code) {
    // The exit runs from the event loop, after the calling worker method has gone on.
    QMetaObject::invokeMethod(this, [this, code] { exitProgram(code); }, Qt::QueuedConnection);
}

void DataEntryForm::adjustAds() {
    const PromotionChoice c = Promotions().choose();
    showAdPicture(c.picture);
    currentAdTarget = c.link;
}

void DataEntryForm::setCurrentAdTarget(const std::string& link) {
    // Queued like the picture, so that this change of the link also takes place on the window's
    // thread.
    QMetaObject::invokeMethod(this, [this, link] { currentAdTarget = link; }, Qt::QueuedConnection);
}

// ---- Window events ----------------------------------------------------------------------------

void DataEntryForm::showEvent(QShowEvent* event) {
    ImmovableJInternalFrame::showEvent(event);
    // The opening handler runs on the first show only and before the other one, which runs on
    // every show; hiding and showing again starts no second worker.
    if (!opened_) {
        opened_ = true;
        handlers.run("formInternalFrameOpened");
    }
    handlers.run("formAncestorAdded");
}

void DataEntryForm::closeEvent(QCloseEvent* event) {
    ImmovableJInternalFrame::closeEvent(event);
    // The base class decides first whether the window may close; a refused close must not run the
    // closed handler.
    if (event->isAccepted()) handlers.run("formInternalFrameClosed");
}

void DataEntryForm::formInternalFrameOpened() {
    // Without a parent frame the update check counts as wanted, and without a worker factory an
    // OfflineWorker takes the place of the online one.
    const bool check = parentFrm ? parentFrm->isChkUpdate : true;
    std::unique_ptr<OnlineWorker> w = worker_ ? worker_() : std::make_unique<OfflineWorker>();
    // The thread object stays in workers_ until the destructor clears the list.
    workers_.push_back(std::make_unique<OnlineWorkerThread>(std::move(w), *this, check));
    ++workerStarts_;
}

void DataEntryForm::formAncestorAdded() {
    // Runs on every show, so the window comes to the front with the name field ready for typing;
    // the title is set only if there is a parent frame.
    raise();
    txtName->setFocus();
    if (parentFrm) parentFrm->setWindowTitle(QString::fromLatin1(StartupTexts::kTitle));
}

}  // namespace hv::ui
