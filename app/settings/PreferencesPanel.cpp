/*
 * Builds and runs one language's preferences tab: the widgets hold what the user sees,
 * PreferencesModel holds the rules. Most actions make the same round trip, in which state() copies
 * the controls into a PanelState, a model function reads or changes that copy, and setState()
 * writes it back. initComponents must run first, because both functions dereference the controls
 * it creates. The preferences window may be null; Save then does nothing and the record last shown
 * serves as the base.
 */
#include "app/settings/PreferencesPanel.h"

#include <QMdiArea>
#include <QRegularExpressionValidator>
#include <memory>

#include "app/settings/AyanamsaEntryForm.h"
#include "app/settings/PreferenceForm.h"
#include "app/settings/PreferencesModel.h"
#include "foundation/JavaText.h"
#include "foundation/Messages.h"
#include "foundation/SettingsFile.h"
#include "foundation/ui/ManualFocusPolicy.h"

namespace hv::settings {

namespace {

QString qt(const std::string& s) { return QString::fromStdString(s); }
std::string text(const QString& s) { return s.toStdString(); }

// Selects the button at `index` of an exclusive group, or none for -1, without an action event.
void select(QButtonGroup* group, int index) {
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // buttons are cleared; otherwise -1 could not leave the group empty. setChecked does not emit
    // clicked, so the handlers connected in initComponents stay silent.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    if (QAbstractButton* b = group->button(index)) b->setChecked(true);
    group->setExclusive(true);
}

int selected(const QButtonGroup* group) { return group->checkedId(); }

QStringList items(const std::vector<std::string>& v) {
    QStringList list;
    for (const std::string& s : v) list << qt(s);
    return list;
}

}  // namespace

// Fills the tab in two passes. The calendar list goes in first, because showRecord needs it
// filled; the controls are then read back and the record is laid over them.
PreferencesPanel::PreferencesPanel(PreferenceForm* preferences, const std::string& language)
    : preferences_(preferences), language_(language) {
    initComponents();
    PanelState s = state();
    s.calendars = PreferencesModel::calendarItems(language_);
    s.calendar = 0;
    setState(s);
    shown_ = PreferencesModel::readRecord(language_, &problem);
    s = state();
    PreferencesModel::showRecord(s, shown_);
    s.defaultLanguage = SettingsFile::readInterfaceLanguage() == code();
    setState(s);
    // Runs after setState, so the transit note starts hidden whatever the state said; a click on
    // the user-defined choice brings it up.
    lblTransitForcast->hide();
    cmbFavPeriod->setMaxVisibleItems(3);
    setTabOrder();
    for (QWidget* w : {static_cast<QWidget*>(cmbPDasa), static_cast<QWidget*>(txtPDasa),
                       static_cast<QWidget*>(cmbFavPeriod), static_cast<QWidget*>(cmbCalendarType)})
        if (preferences_) preferences_->addFocusListener(w);
}

std::string PreferencesPanel::code() const { return PreferencesModel::codeOf(language_); }

// Makes a titled box and appends it to groups_. setTabOrder picks boxes by their position there,
// so a box added in between shifts the indexes it uses. The geometry is set here because choices()
// reads the box's width.
QGroupBox* PreferencesPanel::group(const QString& title, const QRect& place) {
    auto* box = new QGroupBox(title, this);
    box->setGeometry(place);
    box->setFocusPolicy(Qt::TabFocus);
    groups_.push_back(box);
    return box;
}

// Numbers the buttons from 0 in caption order; these ids are the values PanelState carries. Button
// i sits at top + i * step: with 20 and 25 the fifth ayanamsa choice lands at y 120. A step of 0
// puts the buttons on one spot, and the caller must then move them apart. New buttons are appended
// to `made`, which is not cleared here.
QButtonGroup* PreferencesPanel::choices(QGroupBox* box, const QStringList& captions, int top, int step,
                                        std::vector<QRadioButton*>& made) {
    auto* g = new QButtonGroup(this);
    for (int i = 0; i < captions.size(); ++i) {
        auto* rb = new QRadioButton(captions[i], box);
        rb->setGeometry(10, top + i * step, box->width() - 20, 23);
        g->addButton(rb, i);
        made.push_back(rb);
    }
    return g;
}

void PreferencesPanel::initComponents() {
    cbLanguage = new QRadioButton(QStringLiteral(" Set as default Language"), this);
    // Not tied to other radio buttons, so a second click takes the tick off again.
    cbLanguage->setAutoExclusive(false);
    cbLanguage->setGeometry(20, 10, 180, 23);

    std::vector<QRadioButton*> made;
    QGroupBox* ayanamsa = group(QStringLiteral("Ayanamsa"), {10, 40, 160, 150});
    ayanamsaGroup = choices(ayanamsa,
                            {QStringLiteral(" ChithraPaksha(Lahiri)"), QStringLiteral(" Raman"), QStringLiteral(" KrishnaMurthy"),
                             QStringLiteral(" Thirukantham"), QStringLiteral(" User Defined")},
                            20, 25, made);
    for (size_t i = 0; i < 5; ++i) rbAyanamsa[i] = made[i];
    // Emptied before each reuse; otherwise made[0] would still be the first ayanamsa button.
    made.clear();
    QGroupBox* chart = group(QStringLiteral("Chart Style"), {180, 40, 110, 150});
    chartGroup = choices(chart,
                         {QStringLiteral(" Kerala"), QStringLiteral(" South Indian"), QStringLiteral(" North Indian"),
                          QStringLiteral(" Bengali"), QStringLiteral(" Sri Lanka")},
                         20, 25, made);
    for (size_t i = 0; i < 5; ++i) rbChart[i] = made[i];

    QGroupBox* user = group(QStringLiteral("User Defined Ayanamsa Details *"), {10, 190, 280, 110});
    txtAName = new QPushButton(qt(PreferencesModel::kChooseAyanamsa), user);
    txtAName->setGeometry(10, 20, 260, 23);
    auto* baseLabel = new QLabel(QStringLiteral("Base Year"), user);
    baseLabel->setGeometry(10, 48, 120, 16);
    auto* precLabel = new QLabel(QStringLiteral("Precision/Year"), user);
    precLabel->setGeometry(145, 48, 125, 16);
    txtBYear = new QLabel(user);
    txtBYear->setGeometry(10, 64, 120, 20);
    txtPrec = new QLabel(user);
    txtPrec->setGeometry(145, 64, 125, 20);
    for (QLabel* l : {txtBYear, txtPrec}) l->setStyleSheet(QStringLiteral("border: 1px solid rgb(153,153,153); padding-left: 3px;"));
    lblTransitForcast = new QLabel(QStringLiteral("* Transit Forcast will not be available."), user);
    lblTransitForcast->setGeometry(10, 87, 260, 16);
    lblTransitForcast->setStyleSheet(QStringLiteral("color: blue; font-family: Arial; font-size: 12px;"));

    made.clear();
    QGroupBox* gulika = group(QStringLiteral("Gulikadi Group Calculation"), {10, 300, 280, 80});
    gulikaGroup = choices(gulika, {QStringLiteral(" Ascendant at Period Start"), QStringLiteral(" Ascendant at Period End")}, 20,
                          25, made);
    rbGulika1 = made[0];
    rbGulika2 = made[1];

    QGroupBox* fav = group(QStringLiteral("Favourable Periods for Marriage"), {10, 390, 280, 80});
    auto* upto = new QLabel(QStringLiteral("Analyze upto Age"), fav);
    upto->setGeometry(10, 30, 110, 22);
    cmbFavPeriod = new QComboBox(fav);
    cmbFavPeriod->setGeometry(125, 30, 70, 22);
    cmbFavPeriod->addItems(items(PreferencesModel::favourableItems()));
    auto* yearsLabel = new QLabel(QStringLiteral("years"), fav);
    yearsLabel->setGeometry(205, 30, 50, 22);

    made.clear();
    QGroupBox* dasa = group(QStringLiteral("Dasa System"), {300, 40, 260, 60});
    dasaGroup = choices(dasa, {QStringLiteral(" 365.25 days"), QStringLiteral(" 360 days")}, 25, 0, made);
    rbDasa1 = made[0];
    rbDasa2 = made[1];
    made.clear();
    QGroupBox* clock = group(QStringLiteral("Clock Type"), {300, 100, 260, 60});
    clockGroup = choices(clock, {QStringLiteral(" 12 Hour Clock"), QStringLiteral(" 24 Hour Clock")}, 25, 0, made);
    rbTwelve = made[0];
    rbTwentyFour = made[1];
    made.clear();
    QGroupBox* sunrise = group(QStringLiteral("Sunrise Method"), {300, 160, 260, 50});
    sunriseGroup = choices(sunrise, {QStringLiteral(" Upperlimb"), QStringLiteral(" Middlelimb")}, 20, 0, made);
    rbsunrise1 = made[0];
    rbSunrise2 = made[1];
    // Two choices side by side in the narrow groups.
    for (QButtonGroup* g : {dasaGroup, clockGroup, sunriseGroup}) {
        // Step 0 left both buttons on the same spot. The y is kept and only the sides change: the
        // first spans 10 to 125, the second 135 to 250, inside a box 260 wide.
        g->button(0)->setGeometry(10, g->button(0)->y(), 115, 23);
        g->button(1)->setGeometry(135, g->button(1)->y(), 115, 23);
    }

    QGroupBox* pdasa = group(QStringLiteral("Paryanthar Dasa"), {300, 210, 260, 80});
    auto* from = new QLabel(QStringLiteral("Details Starting From"), pdasa);
    from->setGeometry(10, 22, 130, 22);
    cmbPDasa = new QComboBox(pdasa);
    cmbPDasa->setGeometry(145, 22, 100, 22);
    cmbPDasa->addItems(items(PreferencesModel::paryantharItems()));
    auto* forLabel = new QLabel(QStringLiteral("for "), pdasa);
    forLabel->setGeometry(10, 50, 30, 22);
    txtPDasa = new QLineEdit(pdasa);
    txtPDasa->setGeometry(40, 50, 40, 22);
    // Typing stops at two digits: "7" and "45" pass, a third digit is refused. Empty text passes
    // too, so the model can receive a years field without a number.
    txtPDasa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), txtPDasa));
    auto* yearsLabel2 = new QLabel(QStringLiteral("Years"), pdasa);
    yearsLabel2->setGeometry(88, 50, 50, 22);

    QGroupBox* calendar = group(QStringLiteral("Select Calendar"), {300, 290, 260, 50});
    cmbCalendarType = new QComboBox(calendar);
    cmbCalendarType->setGeometry(10, 20, 240, 22);

    made.clear();
    QGroupBox* bhavabala = group(QStringLiteral("Bhavabala Method"), {300, 340, 260, 80});
    bhavabalaGroup = choices(bhavabala,
                             {QStringLiteral(" Nature of Mercury determined by association"),
                              QStringLiteral(" Mercury Benefic, irrespective of Association")},
                             20, 25, made);
    rbBhavabala1 = made[0];
    rbBhavabala2 = made[1];
    // The two long captions fit the group in a slightly smaller type.
    for (QRadioButton* rb : {rbBhavabala1, rbBhavabala2}) {
        rb->setStyleSheet(QStringLiteral("font-size: 11px;"));
        rb->setGeometry(6, rb->y(), 250, 23);
    }
    made.clear();
    QGroupBox* bhava = group(QStringLiteral("Bhava Type"), {300, 420, 260, 50});
    bhavaTypeGroup = choices(bhava, {QStringLiteral(" Sripathy Bhava"), QStringLiteral(" Equal Bhava")}, 20, 0, made);
    rbBhavaType1 = made[0];
    rbBhavaType2 = made[1];
    rbBhavaType1->setGeometry(10, 20, 115, 23);
    rbBhavaType2->setGeometry(135, 20, 115, 23);

    btnPrefOK = new QPushButton(QStringLiteral("Save"), this);
    btnPrefOK->setGeometry(570, 10, 80, 21);
    btnCancel = new QPushButton(QStringLiteral("Close"), this);
    btnCancel->setGeometry(570, 40, 80, 23);
    btnPrefDef1 = new QPushButton(QStringLiteral("Default"), this);
    btnPrefDef1->setGeometry(570, 70, 80, 23);
    setMinimumSize(660, 480);

    // Only clicks reach these handlers, so setState has to set the name button and the note
    // itself. The first four choices lock the name button and hide the note; the chosen name, base
    // year and precision stay in their fields.
    for (int i = 0; i < 4; ++i)
        connect(rbAyanamsa[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this] {
            txtAName->setEnabled(false);
            lblTransitForcast->hide();
        });
    connect(rbAyanamsa[4], &QRadioButton::clicked, this, [this] {
        if (!rbAyanamsa[4]->isChecked()) return;
        txtAName->setEnabled(true);
        lblTransitForcast->show();
    });
    connect(txtAName, &QPushButton::clicked, this, &PreferencesPanel::chooseAyanamsa);
    connect(btnPrefOK, &QPushButton::clicked, this, &PreferencesPanel::saveSettingsTrigger);
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        if (preferences_) preferences_->dispose();
    });
    // After a yes only the controls change; Settings.dat keeps its line until Save.
    connect(btnPrefDef1, &QPushButton::clicked, this, [this] {
        if (Messages::showQuestionMessage("Are you sure to load the Default Settings for this Language")) loadDefaults();
    });
}

// Picks the boxes by their creation order in initComponents: 0 Ayanamsa, 1 chart, 2 user-defined
// details, 3 Gulikadi, 4 favourable periods, 5 dasa, 6 clock, 7 sunrise, 8 paryanthar, 9 calendar,
// 10 bhavabala, 11 bhava type. Boxes 9 and 11 are not in the chain.
void PreferencesPanel::setTabOrder() {
    auto* policy = new ManualFocusPolicy(this);
    // Groups in the order: Ayanamsa, user-defined details, chart, dasa, clock, sunrise, Gulikadi,
    // paryanthar, favourable periods, bhavabala; then Save, Close, Default.
    const std::vector<QWidget*> chain{groups_[0], groups_[2], groups_[1], groups_[5], groups_[6],
                                      groups_[7], groups_[3], groups_[8], groups_[4], groups_[10],
                                      btnPrefOK,  btnCancel,  btnPrefDef1};
    policy->setFirstComponent(groups_[0], groups_[0]);
    for (size_t i = 0; i + 1 < chain.size(); ++i) policy->setNextFocusableComponent(chain[i], chain[i + 1]);
    policy->install(this);
}

PanelState PreferencesPanel::state() const {
    // Starting from hidden_ carries over what has no control, such as the kept calendar method; a
    // fresh PanelState would lose it at the next setState.
    PanelState s = hidden_;
    s.ayanamsa = selected(ayanamsaGroup);
    s.ayanamsaName = text(txtAName->text());
    s.baseYear = text(txtBYear->text());
    s.precision = text(txtPrec->text());
    s.nameEnabled = txtAName->isEnabled();
    // isVisible would not do here: it is false for a shown label as long as the tab itself is not
    // on screen, for example in the constructor.
    s.transitNoteShown = !lblTransitForcast->isHidden();
    s.chart = selected(chartGroup);
    s.dasa = selected(dasaGroup);
    s.gulika = selected(gulikaGroup);
    s.bhavabala = selected(bhavabalaGroup);
    s.sunrise = selected(sunriseGroup);
    s.clock = selected(clockGroup);
    s.bhavaType = selected(bhavaTypeGroup);
    s.favourable = cmbFavPeriod->currentIndex();
    s.paryantharStart = cmbPDasa->currentIndex();
    s.paryantharYears = text(txtPDasa->text());
    // The copy of hidden_ already holds a list, so appending without clearing would double it.
    s.calendars.clear();
    for (int i = 0; i < cmbCalendarType->count(); ++i) s.calendars.push_back(text(cmbCalendarType->itemText(i)));
    s.calendar = cmbCalendarType->currentIndex();
    s.defaultLanguage = cbLanguage->isChecked();
    return s;
}

void PreferencesPanel::setState(const PanelState& s) {
    hidden_ = s;
    select(ayanamsaGroup, s.ayanamsa);
    txtAName->setText(qt(s.ayanamsaName));
    txtBYear->setText(qt(s.baseYear));
    txtPrec->setText(qt(s.precision));
    txtAName->setEnabled(s.nameEnabled);
    lblTransitForcast->setVisible(s.transitNoteShown);
    select(chartGroup, s.chart);
    select(dasaGroup, s.dasa);
    select(gulikaGroup, s.gulika);
    select(bhavabalaGroup, s.bhavabala);
    select(sunriseGroup, s.sunrise);
    select(clockGroup, s.clock);
    select(bhavaTypeGroup, s.bhavaType);
    cmbFavPeriod->setCurrentIndex(s.favourable);
    cmbPDasa->setCurrentIndex(s.paryantharStart);
    txtPDasa->setText(qt(s.paryantharYears));
    QStringList shown;
    for (int i = 0; i < cmbCalendarType->count(); ++i) shown << cmbCalendarType->itemText(i);
    // Refilled only when the lists differ. This must come before the index is set below, since an
    // index outside the list leaves nothing selected.
    if (shown != items(s.calendars)) {
        cmbCalendarType->clear();
        cmbCalendarType->addItems(items(s.calendars));
    }
    cmbCalendarType->setCurrentIndex(s.calendar);
    cbLanguage->setChecked(s.defaultLanguage);
}

// Looks for the entry window's record under this language's code and falls back to shown_ when
// there is no window or the host has no such record. The result is a copy, so changing it touches
// neither source.
HoravelSettings PreferencesPanel::baseRecord() const {
    if (preferences_)
        if (const HoravelSettings* r = preferences_->host.record(code())) return *r;
    return shown_;
}

// Repeats the constructor's second pass without asking for the problem text, so an unreadable line
// gives the defaults with no word from here. The calendar files are not looked up again: state()
// takes the list from the combo box. Unsaved choices are overwritten.
void PreferencesPanel::resetPanel() {
    shown_ = PreferencesModel::readRecord(language_);
    PanelState s = state();
    PreferencesModel::showRecord(s, shown_);
    s.defaultLanguage = SettingsFile::readInterfaceLanguage() == code();
    setState(s);
}

bool PreferencesPanel::saveSettingsTrigger() {
    if (!preferences_) return false;
    PanelState s = state();
    const bool saved = PreferencesModel::save(s, language_, preferences_->DefaultLanguageCode, preferences_->host);
    // Done after a failed save too, because the model may have changed choices while warning, such
    // as the years field set to "1".
    setState(s);
    // After a write the base moves on to the record the host now holds, if it has one; after a
    // failure it stays as it was.
    if (saved) shown_ = baseRecord();
    return saved;
}

bool PreferencesPanel::changedFromFile() const { return PreferencesModel::differsFromFile(state(), language_, baseRecord()); }

void PreferencesPanel::loadDefaults() {
    PanelState s = state();
    PreferencesModel::showDefaults(s);
    setState(s);
}

void PreferencesPanel::chooseAyanamsa() {
    // A table left open by an earlier click is closed first. The QPointer turns null by itself
    // when the form is deleted, so this test does not meet a dangling pointer.
    if (afrm) afrm->dispose();
    // The picked row goes only into the three fields, where state() finds it at Save; no record
    // changes here. The callback holds this panel's pointer, so the panel must outlive its use.
    afrm = new AyanamsaEntryForm([this](const AyanamsaRow& row) {
        txtAName->setText(qt(row.name));
        txtBYear->setText(qt(row.baseYear));
        txtPrec->setText(qt(row.precision));
    });
    QMdiArea* desktop = preferences_ ? preferences_->mdiArea() : nullptr;
    if (desktop) desktop->addSubWindow(afrm);
    afrm->clearFormTitle(afrm->width(), afrm->height());  // the pane placed it by its own rule
    afrm->show();
}

}  // namespace hv::settings
