/*
 * Searches the place files, lists the hits and lets the user add, edit or delete a place. Searches
 * run through loadData(), which refills rows_ and the table and ends in highlight(). That moves
 * the table's selection, and setValue() then copies it into selectedIndex, isUserData and
 * searchResult, on which editing and deleting work. A table row number is used directly as an
 * index into rows_, so the two must stay in step. After the files were changed the search is run
 * again.
 */
#include "app/tools/CityDatabase.h"

#include <QIcon>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/tools/CharacterValidator.h"
#include "app/tools/PlaceTable.h"
#include "foundation/JavaText.h"
#include "foundation/Messages.h"

namespace hv::ui {

CityDatabase::CityDatabase(const std::string& search, PlaceFiles files, std::function<void(AddEditCityData*)> showEditor,
                           std::function<void()> focusOwner)
    : files_(std::move(files)), showEditor_(std::move(showEditor)), focusOwner_(std::move(focusOwner)) {
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Place ")));
    edtPlace = new QLineEdit;
    edtPlace->setValidator(new CharacterValidator(CharacterValidator::placeNameCharacter, edtPlace));
    top->addWidget(edtPlace, 1);
    layout->addLayout(top);
    tblPlaceList = makePlaceTable();
    layout->addWidget(tblPlaceList, 1);
    lblMessage = new QLabel;
    lblMessage->setStyleSheet(QStringLiteral("color: rgb(0, 102, 204); font: bold 12px \"Arial\";"));
    layout->addWidget(lblMessage);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Place suffixed with '**' are added by the user")));
    bottom->addStretch(1);
    btnAdd = new QPushButton(QStringLiteral("Add"));
    btnEdit = new QPushButton(QStringLiteral("Edit"));
    btnDelete = new QPushButton(QStringLiteral("Delete"));
    btnClose = new QPushButton(QStringLiteral("Close"));
    for (QPushButton* b : {btnAdd, btnEdit, btnDelete, btnClose}) bottom->addWidget(b);
    layout->addLayout(bottom);
    setWidget(body);

    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddActionPerformed(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEditActionPerformed(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteActionPerformed(); });
    // An editor that is still open is hidden along with the window, and then the owner may take
    // the focus back.
    connect(btnClose, &QPushButton::clicked, this, [this] {
        if (aecd) aecd->setVisible(false);
        setVisible(false);
        if (focusOwner_) focusOwner_();
    });
    connect(tblPlaceList, &QTableWidget::cellPressed, this, [this](int row, int) { highlight(row); });
    connect(tblPlaceList, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        highlight(row);
        btnEditActionPerformed();
    });
    edtPlace->installEventFilter(this);
    setTitle(QStringLiteral("City Database"));
    setWindowIcon(QIcon(QStringLiteral(":/images/citydatabase.png")));  // the menu item's picture
    // The first search comes after the widgets are built and connected, since loadData() fills the
    // table and switches the buttons.
    loadData(search);
    setModal(true);
    resize(660, 420);
    clearFormTitle(width(), height());
}

void CityDatabase::loadData(const std::string& search) {
    lblMessage->clear();
    PlaceNotFound = false;
    const int keep = selectedIndex;
    currentSearch = search;
    const PlaceSearch result = files_.search(search);
    // A text without a search key leaves the rows of the last search in place, though
    // currentSearch already holds the new text.
    if (result.pass == PlaceSearch::NoKey) return;
    // insert() reports true only for an error text not seen before. As typing repeats the search,
    // the same error would otherwise pop up with nearly every key.
    if (!result.error.empty() && reported_.insert(result.error).second) Messages::showErrorMessage(result.error);
    const bool found = !result.rows.empty();
    // With no hit, one blank entry takes the place of the list, so highlight() and setValue()
    // still have a row to work on.
    rows_ = found ? result.rows : std::vector<PlaceHit>{PlaceHit{}};
    fillPlaceTable(tblPlaceList, rows_);
    if (result.pass == PlaceSearch::Sound)
        lblMessage->setText(QString::fromLatin1(("Showing Places which sounds like \"" + result.key + "\"").c_str()));
    if (!found) {
        // Set after the sound message, so it replaces that one when there are no rows.
        lblMessage->setText(QStringLiteral("The Place you Searched for is Not Found!"));
        PlaceNotFound = true;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{tblPlaceList, btnEdit, btnDelete}) w->setEnabled(found);
    edtPlace->setFocus();
    // The row held before stays highlighted; beyond the new list the last row is taken.
    highlight(keep);
}

// Out-of-range rows are pulled to the nearest end: with 5 rows, 9 becomes 4 and -3 becomes 0.
// rows_ must hold at least one entry, because std::clamp() needs an upper bound that is not below
// the lower one.
void CityDatabase::highlight(int row) {
    row = std::clamp(row, 0, static_cast<int>(rows_.size()) - 1);
    tblPlaceList->selectRow(row);
    tblPlaceList->setCurrentCell(row, 0);
    setValue();
}

void CityDatabase::setValue() {
    // currentRow() is -1 when no cell is current; that counts as the first row.
    selectedIndex = std::max(0, tblPlaceList->currentRow());
    const PlaceHit& hit = rows_.at(static_cast<std::size_t>(selectedIndex));
    isUserData = hit.user;
    searchResult = hit.text();
}

void CityDatabase::NavigationForKey(int key) {
    const int last = static_cast<int>(rows_.size()) - 1;
    int row = tblPlaceList->currentRow() + (key == Qt::Key_Up ? -1 : 1);
    // The list wraps around: with 5 rows, Down from row 4 gives 5 and then 0, and Up from row 0
    // gives -1 and then 4.
    if (row < 0) row = last;
    if (row > last) row = 0;
    highlight(row);
    // Setting the text starts no search, since searches hang on key releases and the arrow keys
    // are left out there.
    edtPlace->setText(QString::fromLatin1(rows_[static_cast<std::size_t>(row)].cells[0].c_str()));
}

void CityDatabase::openEditor(const std::string& row) {
    // The previous editor is disposed of first, so each opening starts with a fresh form.
    if (aecd) aecd->dispose();
    const bool edit = !row.empty();
    // The mode is captured by value because the callback runs long after this method has returned.
    // updateData() looks up selectedIndex only at that time, so the selection has to stay put
    // while the editor is open.
    aecd = new AddEditCityData([this, edit](const std::string& line) { edit ? updateData(line, false) : addData(line); },
                               edit);
    // A row the editor's lists cannot show is refused before the editor is displayed.
    if (edit && !aecd->setPlaceData(row)) {
        aecd->dispose();
        Messages::showErrorMessage("This place's time zone or coordinates are outside the lists of the editor.");
        return;
    }
    if (showEditor_) showEditor_(aecd);
}

void CityDatabase::btnAddActionPerformed() { openEditor(""); }

void CityDatabase::btnEditActionPerformed() {
    if (PlaceNotFound || rows_.empty() || rows_[0].file.empty()) {
        Messages::showErrorMessage("Please Select a Place from the above List to edit");
        return;
    }
    openEditor(searchResult);
}

void CityDatabase::btnDeleteActionPerformed() {
    // The same condition as for editing, but here the click is ignored without a message.
    if (PlaceNotFound || rows_.empty() || rows_[0].file.empty()) return;
    if (Messages::showQuestionMessage("Are you sure to delete this city from the database?")) updateData("", true);
}

void CityDatabase::addData(const std::string& line) {
    const PlaceFiles::Outcome out = files_.add(line);
    if (out.change != PlaceFiles::Change::Done) {
        Messages::showErrorMessage("Unable to add the place: " + out.error);
        return;
    }
    const std::vector<std::string> fields = placeFields(line);
    // The coming search is a new one, so the highlight starts at its first row instead of the
    // position held before.
    selectedIndex = 0;
    edtPlace->setText(QString::fromLatin1(trim(fields.empty() ? "" : fields[0]).c_str()));
    loadData(edtPlace->text().toLatin1().toStdString());
    Messages::showMessage("Place you given is successfully added to the database!", InformationMessage, "City Database");
}

// Changes the record of the selected row. For a deletion the line is not used, and the hit alone
// tells PlaceFiles what to remove.
void CityDatabase::updateData(const std::string& line, bool remove) {
    const PlaceHit hit = rows_.at(static_cast<std::size_t>(selectedIndex));
    const PlaceFiles::Outcome out = remove ? files_.remove(hit) : files_.replace(hit, line);
    const std::string verb = remove ? "delete" : "update";
    if (out.change == PlaceFiles::Change::NotFound)
        Messages::showMessage("Unable to " + verb + " place. List match error!", WarningMessage, "Error");
    else if (out.change == PlaceFiles::Change::Failed)
        Messages::showMessage("Unable to " + verb + " place: " + out.error, WarningMessage, "Error");
    else
        Messages::showMessage(remove ? "Place you selected is successfully deleted from the database!"
                                     : "Place you edited is successfully updated in the database!",
                              InformationMessage, "City Database");
    edtPlace->setFocus();
    // Runs after a failure too, so the list shows what the files now hold. It repeats
    // currentSearch instead of the field's text, because the arrow keys may have put a place name
    // there since.
    loadData(currentSearch);
}

bool CityDatabase::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtPlace && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Handled on the press, so a held key keeps moving the highlight. Returning true keeps the
        // key from the line edit.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            NavigationForKey(key);
            return true;
        }
    } else if (watched == edtPlace && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        static const int kQuiet[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Enter};
        // The search waits for the release because the line edit holds the new text by then. Arrow
        // and Enter keys are skipped: after Up or Down a search would replace the list with hits
        // for the name just copied into the field. An emptied field keeps the last list.
        if (!edtPlace->text().isEmpty() && std::find(std::begin(kQuiet), std::end(kQuiet), key) == std::end(kQuiet))
            loadData(edtPlace->text().toLatin1().toStdString());
    }
    return movableJInternalFrame::eventFilter(watched, event);
}

}  // namespace hv::ui
