// The entry window's layout: the toolbar strip, the entry panel row by row, the advertisement
// panel and the menus. Lists get placeholder items here; the language handling fills them.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/ui/DataEntryForm.h"
#include "app/ui/UiLook.h"

namespace hv::ui {

namespace {

// The font is a function-local static, so it is built at the first call, while the form is being
// set up, and not at program load, when no QApplication exists yet. All controls then share the
// same QFont data.
const QFont& arial12() {
    static const QFont f = font(QStringLiteral("Arial"), 12);
    return f;
}

// The rollover picture is stored for the Active mode, which an auto-raised QToolButton draws while
// the mouse is over it. No Disabled picture is given, so Qt derives one from these when a button
// is disabled.
QIcon pictureIcon(const QString& normal, const QString& rollover) {
    QIcon icon;
    icon.addPixmap(picture(normal), QIcon::Normal);
    icon.addPixmap(picture(rollover), QIcon::Active);
    icon.addPixmap(picture(normal), QIcon::Selected);
    return icon;
}

// Geometry is absolute within `parent`, which also owns the label; no layout moves it afterwards.
QLabel* label(const QString& text, QWidget* parent, QRect place) {
    auto* l = new QLabel(text, parent);
    l->setFont(arial12());
    l->setGeometry(place);
    return l;
}

// The list starts with one placeholder, so a caller that wants fixed entries must clear it first,
// as the two direction lists do. Lists longer than 12 entries scroll.
QComboBox* combo(QWidget* parent, QRect place) {
    auto* c = new QComboBox(parent);
    c->setFont(arial12());
    c->setGeometry(place);
    c->setMaxVisibleItems(12);
    c->addItem(QStringLiteral("Item 1"));  // replaced when the form is filled
    return c;
}

QRadioButton* radio(const QString& text, QWidget* parent, QRect place) {
    auto* r = new QRadioButton(text, parent);
    r->setFont(arial12());
    r->setGeometry(place);
    return r;
}

// The button takes its size from the normal picture plus a 2-pixel allowance. When that picture
// can't be loaded, the size falls back to 76 x 58, giving a 78 x 60 button, so the strip keeps its
// shape. The button is made without a parent; the layout it is added to gives it one.
QPushButton* pictureButton(const QString& normal, const QString& rollover) {
    auto* b = new QPushButton;
    b->setIcon(pictureIcon(normal, rollover));
    const QPixmap p = picture(normal);
    b->setIconSize(p.isNull() ? QSize(76, 58) : p.size());
    b->setFixedSize(b->iconSize() + QSize(2, 2));
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    b->setObjectName(QStringLiteral("stripPicture"));
    return b;
}

// Adding the button to the bar hands over its ownership and fixes its position, so the order of
// the calls is the order on screen. Taking no focus means a click leaves the keyboard focus in the
// entry field being edited.
QToolButton* toolButton(QToolBar* bar, const QString& normal, const QString& rollover) {
    auto* b = new QToolButton;
    b->setIcon(pictureIcon(normal, rollover));
    b->setIconSize(QSize(63, 63));
    b->setFixedSize(63, 63);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->addWidget(b);
    return b;
}

// The rows of the entry panel: labels at x = 30, inputs from x = 160, the right column at 430.
constexpr int kLabelX = 30, kInputX = 160, kRightX = 430, kRowHeight = 22;
// Top edge of each row in pixels, indexed from 0 to 10. The step is mostly 32, but 44 after row 3,
// because the "(hh:mm:ss)" hint sits below the time label there.
constexpr int kRow[] = {16, 48, 80, 112, 156, 188, 220, 252, 284, 318, 350};

// `x` is in pixels but `row` is an index into kRow and isn't range-checked. For example, at(160,
// 4, 253) gives x 160, y 156, width 253 and height 22.
QRect at(int x, int row, int width, int height = kRowHeight) { return {x, kRow[row], width, height}; }

}  // namespace

// Builds the whole window content in one pass. The order matters: each build step must run before
// its result is put into the stack, and the registration must come last because it copies the
// control pointers.
void DataEntryForm::initComponents() {
    // CustomizeWindowHint drops the default title bar buttons, and only the title itself is asked
    // for again.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Neither moved, sized nor closed: no window menu on the title bar either.
    setSystemMenu(nullptr);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("entryBody"));
    auto* stack = new QVBoxLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    buildMenus();
    // The layout keeps the menu bar above its other items and resizes it with the body, so the
    // menus belong to this inner frame and not to the top-level window.
    stack->setMenuBar(jMenuBar1);

    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("entryStrip"));
    // Less the 1-pixel margins at top and bottom this leaves 64 pixels, just enough for the
    // 63-pixel tool buttons.
    strip->setFixedHeight(66);
    buildStrip(strip);
    stack->addWidget(strip);

    buildPanel();
    // Only the panel has a stretch factor, so it receives the spare height before the strip and
    // the advertisement do.
    stack->addWidget(jPanel1, 1);

    pnlAdvertisement = new QLabel;
    pnlAdvertisement->setObjectName(QStringLiteral("pnlAdvertisement"));
    pnlAdvertisement->setMinimumSize(669, 89);
    pnlAdvertisement->setAlignment(Qt::AlignCenter);
    pnlAdvertisement->setCursor(Qt::PointingHandCursor);
    stack->addWidget(pnlAdvertisement);

    // The frame takes ownership of the body here, and with it of all the widgets parented below
    // it.
    setWidget(body);
    registerControls();
}

// The two picture buttons go to the left at their fixed size, then the toolbar follows with the
// remaining width.
void DataEntryForm::buildStrip(QWidget* strip) {
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(2);
    btnFaceBookLike = pictureButton(QStringLiteral("/images/facebook1.png"), QStringLiteral("/images/facebook2.png"));
    JButton1 = pictureButton(QStringLiteral("/images/soulmatereport1.png"), QStringLiteral("/images/soulmatereport2.png"));
    row->addWidget(btnFaceBookLike);
    row->addWidget(JButton1);

    jToolBar1 = new QToolBar;
    jToolBar1->setObjectName(QStringLiteral("jToolBar1"));
    jToolBar1->setFloatable(false);
    jToolBar1->setMovable(false);
    jToolBar1->setIconSize(QSize(63, 63));
    btnNew = toolButton(jToolBar1, QStringLiteral("/images/icon_new1.gif"), QStringLiteral("/images/icon_new2.gif"));
    jToolBar1->addSeparator();
    btnSave = toolButton(jToolBar1, QStringLiteral("/images/icon_save1.gif"), QStringLiteral("/images/icon_save2.gif"));
    jToolBar1->addSeparator();
    // Normal and rollover use the same picture, so this button and the report setup button look
    // the same under the mouse.
    btnSinglePage = toolButton(jToolBar1, QStringLiteral("/images/icon_singlepage-g.gif"),
                               QStringLiteral("/images/icon_singlepage-g.gif"));
    jToolBar1->addSeparator();
    btnReportSetup = toolButton(jToolBar1, QStringLiteral("/images/icon_reportsetup-g.gif"),
                                QStringLiteral("/images/icon_reportsetup-g.gif"));
    jToolBar1->addSeparator();
    jButton9 = toolButton(jToolBar1, QStringLiteral("/images/offers.png"), QStringLiteral("/images/offers2.png"));
    jToolBar1->addSeparator();
    btnSinglePage1 = toolButton(jToolBar1, QStringLiteral("/images/review.png"), QStringLiteral("/images/review-d.png"));
    jToolBar1->addSeparator();
    jButton8 = toolButton(jToolBar1, QStringLiteral("/images/icon_exit1.gif"), QStringLiteral("/images/icon_exit2.gif"));
    row->addWidget(jToolBar1, 1);
}

// The panel has no layout: every control is placed by coordinates and stays there when the panel
// grows. The minimum size covers them all, since the right column ends at 430 + 200 = 630 and the
// lowest control at 378. The order of creation is also the default tab order, so moving a block
// changes how the Tab key walks through the form.
void DataEntryForm::buildPanel() {
    jPanel1 = new QWidget;
    jPanel1->setObjectName(QStringLiteral("jPanel1"));
    jPanel1->setMinimumSize(669, 388);
    QWidget* p = jPanel1;

    jLabel2 = label(QStringLiteral("Name"), p, at(kLabelX, 0, 120));
    txtName = new TextFieldValidate(p);
    txtName->setFont(arial12());
    txtName->setGeometry(at(kInputX, 0, 253));
    btnOpen = new QPushButton(QStringLiteral("Open"), p);
    btnOpen->setFont(arial12());
    btnOpen->setGeometry(kRightX, kRow[0] - 1, 80, 26);
    btnOpen->setFocusPolicy(Qt::NoFocus);

    jLabel4 = label(QStringLiteral("Gender"), p, at(kLabelX, 1, 120));
    rdbMale = radio(QStringLiteral("   Male"), p, at(kInputX, 1, 90));
    rdbFemale = radio(QStringLiteral("   Female"), p, at(kInputX + 100, 1, 100));
    // All four radio buttons of the panel share one parent, and Qt would treat them as a single
    // exclusive set. The separate groups let a gender and an am/pm choice be checked at the same
    // time.
    buttonGroup1 = new QButtonGroup(this);
    buttonGroup1->addButton(rdbMale);
    buttonGroup1->addButton(rdbFemale);
    // Once one button of an exclusive group is checked, the user can only switch to the other, so
    // a gender is always selected.
    rdbMale->setChecked(true);

    jLabel5 = label(QStringLiteral("Date of Birth"), p, at(kLabelX, 2, 120));
    cmbDOBYear = combo(p, at(kInputX, 2, 60));
    cmbDOBMonth = combo(p, at(kInputX + 66, 2, 90));
    cmbDOBDay = combo(p, at(kInputX + 162, 2, 50));

    // The label spans x = 20 to 150 and is right-aligned, so its text ends 10 pixels before the
    // inputs, flush with the hint below it.
    lblTime = label(QStringLiteral("Time of Birth"), p, at(kLabelX - 10, 3, 130));
    lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    jLabel3 = new QLabel(QStringLiteral("(hh:mm:ss)"), p);
    // The `ui::` is needed: inside a member function a plain `font` would find QWidget::font(),
    // which takes no arguments.
    jLabel3->setFont(ui::font(QStringLiteral("Arial"), 11));
    // Occupies y = 132 to 148, clear of row 4, which starts at 156.
    jLabel3->setGeometry(kLabelX - 10, kRow[3] + 20, 130, 16);
    jLabel3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbTOBHour = combo(p, at(kInputX, 3, 46));
    cmbTOBMinute = combo(p, at(kInputX + 52, 3, 46));
    cmbTOBSecond = combo(p, at(kInputX + 104, 3, 46));
    rdbTOBAm = radio(QStringLiteral("  am"), p, at(kInputX + 160, 3, 50));
    rdbTOBPm = radio(QStringLiteral("  pm"), p, at(kInputX + 210, 3, 50));
    buttonGroup2 = new QButtonGroup(this);
    buttonGroup2->addButton(rdbTOBAm);
    buttonGroup2->addButton(rdbTOBPm);
    // As with the gender, a checked default means that am or pm is always chosen.
    rdbTOBAm->setChecked(true);

    jLabel7 = label(QStringLiteral("Correction"), p, at(kLabelX, 4, 120));
    cmbTimeCorrection = combo(p, at(kInputX, 4, 253));

    jLabel8 = label(QStringLiteral("Place"), p, at(kLabelX, 5, 120));
    txtPlaceName = new TextFieldValidate(p);
    txtPlaceName->setFont(arial12());
    txtPlaceName->setGeometry(at(kInputX, 5, 253));
    txtPlaceName->setToolTip(QStringLiteral("Enter at least the first 3 letters of the place and click on \"Search\""));
    btnSearch = new QPushButton(QStringLiteral("Search"), p);
    btnSearch->setFont(arial12());
    btnSearch->setGeometry(kRightX, kRow[5] - 1, 80, 26);

    jLabel9 = label(QStringLiteral("Longitude"), p, at(kLabelX, 6, 120));
    cmbLongitudeDegree = combo(p, at(kInputX, 6, 56));
    cmbLongitudeMinute = combo(p, at(kInputX + 62, 6, 50));
    cmbLongitudeDirection = combo(p, at(kInputX + 118, 6, 67));
    // Removes the placeholder, since this list has fixed entries: index 0 is East, which is also
    // the initial choice, and index 1 is West.
    cmbLongitudeDirection->clear();
    cmbLongitudeDirection->addItems({QStringLiteral("East"), QStringLiteral("West")});
    btnGenerate = new QPushButton(QStringLiteral("Generate Horoscope"), p);
    btnGenerate->setFont(arial12());
    btnGenerate->setFlat(true);
    btnGenerate->setGeometry(kRightX, kRow[6], 90, 26);

    jLabel10 = label(QStringLiteral("Latitude"), p, at(kLabelX, 7, 120));
    cmbLatitudeDegree = combo(p, at(kInputX, 7, 56));
    cmbLatitudeMinute = combo(p, at(kInputX + 62, 7, 50));
    cmbLatitudeDirection = combo(p, at(kInputX + 118, 7, 67));
    // Same as for the longitude: index 0 is North, the initial choice, and index 1 is South.
    cmbLatitudeDirection->clear();
    cmbLatitudeDirection->addItems({QStringLiteral("North"), QStringLiteral("South")});

    jLabel11 = label(QStringLiteral("Time Zone"), p, at(kLabelX, 8, 120));
    cmbTimeZone = combo(p, at(kInputX, 8, 253));
    jLabel6 = new QLabel(p);
    jLabel6->setPixmap(picture(QStringLiteral("/images/bttn_matchhoro.png")));
    // The right column is stacked by hand from here: this picture covers y = 277 to 313, the "OR"
    // label 314 to 332 and the second picture 334 to 378. Changing kRow[8] or kRow[9] alone can
    // make them overlap.
    jLabel6->setGeometry(kRightX, kRow[8] - 7, 200, 36);
    // A QLabel has no clicked signal, so a click on this picture has to be picked up from its
    // mouse events. The hand cursor tells the user that it can be clicked.
    jLabel6->setCursor(Qt::PointingHandCursor);

    jLabel14 = label(QStringLiteral("Language"), p, at(kLabelX, 9, 120));
    jlblHoroStyle = label(QStringLiteral("Horoscope Style"), p, at(kLabelX, 10, 125));
    cmbLanguage = combo(p, at(kInputX, 9, 253));
    CmbHoroscopestyle = combo(p, at(kInputX, 10, 253));
    jLabel13 = new QLabel(QStringLiteral("OR"), p);
    jLabel13->setFont(ui::font(QStringLiteral("Tahoma"), 12, true));
    jLabel13->setAlignment(Qt::AlignCenter);
    jLabel13->setGeometry(kRightX, kRow[9] - 4, 200, 18);
    jLabel1 = new QLabel(p);
    jLabel1->setPixmap(picture(QStringLiteral("/images/bttn_red_generatehoro.png")));
    jLabel1->setGeometry(kRightX, kRow[9] + 16, 200, 44);
    jLabel1->setCursor(Qt::PointingHandCursor);
}

// Must run before the menu bar is put into the layout and before the controls are registered,
// because it creates the bar, the menus and the actions that both use.
void DataEntryForm::buildMenus() {
    jMenuBar1 = new QMenuBar;
    jMenuBar1->setObjectName(QStringLiteral("jMenuBar1"));
    jMenuBar1->setFont(arial12());
    // The caption comes from the wiring table, so `index` must be a valid position in
    // EntryWiring::menus(). The bar owns the menu and shows the menus in the order of these calls.
    auto menu = [this](int index, int width) {
        auto* m = new QMenu(QString::fromLatin1(EntryWiring::menus()[index].caption), jMenuBar1);
        m->setFont(arial12());
        m->setMinimumWidth(width);
        jMenuBar1->addMenu(m);
        return m;
    };
    // The menu owns the returned action; the members only point to it.
    auto item = [](QMenu* m, const QString& caption, const QString& icon) {
        QAction* a = m->addAction(picture(icon), caption);
        a->setFont(arial12());
        return a;
    };
    jMenu1 = menu(0, 0);
    // The first menu shows its caption but can't be opened. It isn't registered either, so
    // control("jMenu1") returns none.
    jMenu1->setEnabled(false);
    jMenu3 = menu(1, 261);
    jMenu6 = menu(2, 281);
    jMenu5 = menu(3, 281);

    jMenuItem5 = item(jMenu3, QStringLiteral("New"), QStringLiteral("/images/new.png"));
    jMenuItem6 = item(jMenu3, QStringLiteral("Open"), QStringLiteral("/images/open.png"));
    jMenuItem7 = item(jMenu3, QStringLiteral("Save"), QStringLiteral("/images/save.png"));
    jMenuItem8 = item(jMenu3, QStringLiteral("Save As.."), QStringLiteral("/images/saveas.png"));
    jMenu3->addSeparator();
    menuPreference = item(jMenu3, QStringLiteral("Preferences"), QStringLiteral("/images/preference.png"));
    menuReportSetup = item(jMenu3, QStringLiteral("Report Setup"), QStringLiteral("/images/reportsetup.png"));
    jMenu3->addSeparator();
    jMenuItem13 = item(jMenu3, QStringLiteral("Exit"), QStringLiteral("/images/exit.png"));

    menuNazhikaConverter = item(jMenu6, QStringLiteral("Ghati / Nazhika Converter"), QStringLiteral("/images/nazhikaconverter.png"));
    menuCityData = item(jMenu6, QStringLiteral("City Data"), QStringLiteral("/images/citydatabase.png"));
    menuCalender = item(jMenu6, QStringLiteral("Regional Calendar"), QStringLiteral("/images/calander.png"));

    jMenuItem2 = item(jMenu5, QStringLiteral("Contents..."), QStringLiteral("/images/content.png"));
    jMenu5->addSeparator();
    menuRenew = item(jMenu5, QStringLiteral("Send your feedback"), QStringLiteral("/images/feedback_new.png"));
    jMenu5->addSeparator();
    menuAboutHoravel = item(jMenu5, QStringLiteral("About Horavel Lite"), QStringLiteral("/images/about.png"));
    jMenuItemTermsCondition = item(jMenu5, QStringLiteral("Terms and Conditions"), QStringLiteral("/images/register.png"));
}

// Maps each name to its control for control(). The map holds plain pointers copied at this moment
// and owns nothing, so a control replaced later would leave a stale entry. A new control has to be
// added here before it can be found by name; plain captions such as jLabel2 are left out.
void DataEntryForm::registerControls() {
    controls_ = {
        {"btnFaceBookLike", btnFaceBookLike}, {"JButton1", JButton1}, {"btnNew", btnNew}, {"btnSave", btnSave},
        {"btnSinglePage", btnSinglePage}, {"btnReportSetup", btnReportSetup}, {"jButton9", jButton9},
        {"btnSinglePage1", btnSinglePage1}, {"jButton8", jButton8}, {"pnlAdvertisement", pnlAdvertisement},
        {"txtName", txtName}, {"txtPlaceName", txtPlaceName}, {"btnOpen", btnOpen}, {"btnSearch", btnSearch},
        {"btnGenerate", btnGenerate}, {"rdbMale", rdbMale}, {"rdbFemale", rdbFemale}, {"rdbTOBAm", rdbTOBAm},
        {"rdbTOBPm", rdbTOBPm}, {"cmbDOBYear", cmbDOBYear}, {"cmbDOBMonth", cmbDOBMonth}, {"cmbDOBDay", cmbDOBDay},
        {"cmbTOBHour", cmbTOBHour}, {"cmbTOBMinute", cmbTOBMinute}, {"cmbTOBSecond", cmbTOBSecond},
        {"cmbTimeCorrection", cmbTimeCorrection}, {"cmbLongitudeDegree", cmbLongitudeDegree},
        {"cmbLongitudeMinute", cmbLongitudeMinute}, {"cmbLongitudeDirection", cmbLongitudeDirection},
        {"cmbLatitudeDegree", cmbLatitudeDegree}, {"cmbLatitudeMinute", cmbLatitudeMinute},
        {"cmbLatitudeDirection", cmbLatitudeDirection}, {"cmbTimeZone", cmbTimeZone}, {"cmbLanguage", cmbLanguage},
        {"CmbHoroscopestyle", CmbHoroscopestyle}, {"jLabel1", jLabel1}, {"jLabel6", jLabel6},
        {"jlblHoroStyle", jlblHoroStyle}, {"jMenu3", jMenu3}, {"jMenu6", jMenu6}, {"jMenu5", jMenu5},
        {"jMenuItem5", jMenuItem5}, {"jMenuItem6", jMenuItem6}, {"jMenuItem7", jMenuItem7},
        {"jMenuItem8", jMenuItem8}, {"menuPreference", menuPreference}, {"menuReportSetup", menuReportSetup},
        {"jMenuItem13", jMenuItem13}, {"menuNazhikaConverter", menuNazhikaConverter},
        {"menuCityData", menuCityData}, {"menuCalender", menuCalender}, {"jMenuItem2", jMenuItem2},
        {"menuRenew", menuRenew}, {"menuAboutHoravel", menuAboutHoravel},
        {"jMenuItemTermsCondition", jMenuItemTermsCondition}};
    // The key also becomes the Qt object name, so findChild and style sheet selectors can use the
    // same names. It replaces any object name set while building.
    for (auto& [name, object] : controls_) object->setObjectName(QString::fromStdString(name));
}

// The lookup is case-sensitive: "CmbHoroscopestyle" is found, "cmbHoroscopestyle" is not. The
// result is a QObject because the map mixes widgets and actions, so a caller needing more must
// cast it and must handle null.
QObject* DataEntryForm::control(const std::string& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

}  // namespace hv::ui
