/*
 * Edits one place record as a form. setPlaceData() parses a row into the widgets, values() reads
 * them back into a PlaceForm, and the Add or Save button checks that form and hands its line to
 * the callback given at construction. Degrees and minutes travel as the texts of list entries, but
 * the zone and the directions travel as list positions, so the order of those lists carries
 * meaning. Both buttons hide the form and leave its disposal to the owner.
 */
#include "app/tools/AddEditCityData.h"

#include <QIcon>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "app/FormLists.h"
#include "app/tools/CharacterValidator.h"
#include "foundation/Messages.h"

namespace hv::ui {

namespace {

QComboBox* list(const std::vector<std::string>& items) {
    auto* box = new QComboBox;
    for (const std::string& item : items) box->addItem(QString::fromLatin1(item.c_str()));
    return box;
}

// Records are handled as Latin-1 bytes, so characters beyond Latin-1 do not survive this step.
std::string text(const QLineEdit* field) { return field->text().toLatin1().toStdString(); }
std::string text(const QComboBox* box) { return box->currentText().toLatin1().toStdString(); }

}  // namespace

// The edit flag sets the button's caption and locks the name, but fills nothing in; the values
// come from setPlaceData().
AddEditCityData::AddEditCityData(LineTaker take, bool edit) : isEdit(edit), myParent(std::move(take)) {
    auto* body = new QWidget;
    auto* form = new QFormLayout(body);
    txtPlaceName = new QLineEdit;
    txtPlaceName->setValidator(new CharacterValidator(CharacterValidator::placeNameCharacter, txtPlaceName));
    txtPlaceCntry = new QLineEdit;
    txtPlaceCntry->setValidator(new CharacterValidator(CharacterValidator::recordCharacter, txtPlaceCntry));
    txtPlaceState = new QLineEdit;
    txtPlaceState->setValidator(new CharacterValidator(CharacterValidator::recordCharacter, txtPlaceState));
    cmbTimeZone = list(FormLists::timeZones());
    // This is a position in the time zone list, not a zone value, so it has to follow any change
    // in that list's order. setPlaceData() overwrites it.
    cmbTimeZone->setCurrentIndex(33);
    cmbLongitudeDegree = list(FormLists::longitudeDegrees());
    cmbLongitudeMinute = list(FormLists::sixty());
    // East must stay at position 0 and West at 1, because setPlaceData() and values() translate by
    // index. The same holds for North and South below.
    cmbLongitudeDirection = list({"East", "West"});
    cmbLatitudeDegree = list(FormLists::latitudeDegrees());
    cmbLatitudeMinute = list(FormLists::sixty());
    cmbLatitudeDirection = list({"North", "South"});
    for (QComboBox* b : {cmbLatitudeDegree, cmbLatitudeMinute, cmbLatitudeDirection}) b->setMaxVisibleItems(3);
    // The stretch at the end takes up the spare width and keeps the boxes together at the left.
    auto row = [](std::initializer_list<QWidget*> widgets) {
        auto* line = new QHBoxLayout;
        for (QWidget* w : widgets) line->addWidget(w);
        line->addStretch(1);
        return line;
    };
    form->addRow(QStringLiteral("Place Name"), txtPlaceName);
    form->addRow(QStringLiteral("Time Zone"), cmbTimeZone);
    form->addRow(QStringLiteral("Longitude"), row({cmbLongitudeDegree, cmbLongitudeMinute, cmbLongitudeDirection}));
    form->addRow(QStringLiteral("Latitude"), row({cmbLatitudeDegree, cmbLatitudeMinute, cmbLatitudeDirection}));
    form->addRow(QStringLiteral("Country"), txtPlaceCntry);
    form->addRow(QStringLiteral("State"), txtPlaceState);
    btnAdd = new QPushButton(edit ? QStringLiteral("Save") : QStringLiteral("Add"));
    btnClose = new QPushButton(QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnClose);
    form->addRow(buttons);
    setWidget(body);
    for (QWidget* w : std::initializer_list<QWidget*>{txtPlaceName, cmbTimeZone, cmbLongitudeDegree, cmbLongitudeMinute,
                                                      cmbLongitudeDirection, cmbLatitudeDegree, cmbLatitudeMinute,
                                                      cmbLatitudeDirection, txtPlaceCntry, txtPlaceState})
        addFocusListener(w);
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddActionPerformed(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { setVisible(false); });
    setTitle(QStringLiteral("Add City Data"));
    setWindowIcon(QIcon(QStringLiteral(":/images/citydatabase.png")));  // the menu item's picture
    txtPlaceName->setEnabled(!edit);
    setModal(true);
    resize(420, sizeHint().height());  // no empty band below the buttons
    clearFormTitle(width(), height());
}

bool AddEditCityData::setPlaceData(const std::string& row) {
    // The whole row is parsed before the first widget is touched, so a refused row leaves the form
    // as it was.
    const std::optional<PlaceForm> f = PlaceForm::fromRow(row);
    if (!f) return false;
    txtPlaceName->setText(QString::fromLatin1(f->name.c_str()));
    cmbTimeZone->setCurrentIndex(f->zone);
    // On a list that cannot be edited, setCurrentText() selects the entry with this text and
    // changes nothing if there is none. The degree and minute strings must therefore be spelled as
    // in the lists.
    cmbLongitudeDegree->setCurrentText(QString::fromLatin1(f->lonDegrees.c_str()));
    cmbLongitudeMinute->setCurrentText(QString::fromLatin1(f->lonMinutes.c_str()));
    cmbLongitudeDirection->setCurrentIndex(f->east ? 0 : 1);
    cmbLatitudeDegree->setCurrentText(QString::fromLatin1(f->latDegrees.c_str()));
    cmbLatitudeMinute->setCurrentText(QString::fromLatin1(f->latMinutes.c_str()));
    cmbLatitudeDirection->setCurrentIndex(f->north ? 0 : 1);
    txtPlaceCntry->setText(QString::fromLatin1(f->country.c_str()));
    txtPlaceState->setText(QString::fromLatin1(f->state.c_str()));
    // Filling the form also switches it to edit mode, whatever the constructor was told. The name
    // is locked, and the title shows which place is being changed.
    isEdit = true;
    txtPlaceName->setEnabled(false);
    btnAdd->setText(QStringLiteral("Save"));
    setTitle(QStringLiteral("Edit City Data - ") + QString::fromLatin1(f->name.c_str()));
    return true;
}

// The counterpart of setPlaceData(): position 0 in a direction list reads back as true, so "West"
// gives east = false. Nothing is checked here; that is left to refusal().
PlaceForm AddEditCityData::values() const {
    PlaceForm f;
    f.name = text(txtPlaceName);
    f.zone = cmbTimeZone->currentIndex();
    f.lonDegrees = text(cmbLongitudeDegree);
    f.lonMinutes = text(cmbLongitudeMinute);
    f.east = cmbLongitudeDirection->currentIndex() == 0;
    f.latDegrees = text(cmbLatitudeDegree);
    f.latMinutes = text(cmbLatitudeMinute);
    f.north = cmbLatitudeDirection->currentIndex() == 0;
    f.country = text(txtPlaceCntry);
    f.state = text(txtPlaceState);
    return f;
}

void AddEditCityData::btnAddActionPerformed() {
    const PlaceForm f = values();
    // An empty refusal means the form is acceptable. Otherwise the form stays open with the
    // entries kept, so the user can correct them.
    if (const std::string refusal = f.refusal(); !refusal.empty()) {
        Messages::showErrorMessage(refusal);
        return;
    }
    // The form is hidden before the callback runs, because the owner may show messages and reload
    // its list there, as CityDatabase does. The values were already copied into f.
    setVisible(false);
    myParent(f.line());
}

void AddEditCityData::resizeAllTextBoxes() {
    for (QLineEdit* field : {txtPlaceName, txtPlaceCntry, txtPlaceState}) field->setFixedHeight(21);
}

}  // namespace hv::ui
