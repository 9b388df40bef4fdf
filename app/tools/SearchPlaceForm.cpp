/*
 * Runs the place search as the user types and passes the chosen row's text to the owner's
 * function. Key events of the text field arrive through eventFilter: a press moves or picks, a
 * release starts loadData. The members rows_, the table's current row and searchResult must agree,
 * which is why changes of row go through highlight, and highlight ends in setValue. Both picking
 * by button or Enter and a double click end in handOver.
 */
#include "app/tools/SearchPlaceForm.h"

#include <QIcon>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/tools/CharacterValidator.h"
#include "app/tools/PlaceTable.h"
#include "foundation/KxWeb.h"
#include "foundation/Messages.h"
#include "foundation/kxConstants.h"

namespace hv::ui {

SearchPlaceForm::SearchPlaceForm(const std::string& text, PlaceTaker setPlaceData, PlaceFiles files)
    : myParent(std::move(setPlaceData)), files_(std::move(files)), place(text) {
    openAddress = [](const std::string& address) { KxWeb::browseUrl(address); };
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    auto* top = new QHBoxLayout;
    auto* jLabel1 = new QLabel(QStringLiteral("Place"));
    editPlace = new QLineEdit(QString::fromLatin1(text.c_str()));
    editPlace->setValidator(new CharacterValidator(CharacterValidator::placeNameCharacter, editPlace));
    top->addWidget(jLabel1);
    top->addWidget(editPlace, 1);
    layout->addLayout(top);
    tblPlaceList = makePlaceTable();
    layout->addWidget(tblPlaceList, 1);
    auto* jLabel2 = new QLabel(QStringLiteral("Places suffixed with '**' are added by the user."));
    layout->addWidget(jLabel2);
    lblMessage = new QLabel;
    lblMessage->setStyleSheet(QStringLiteral("color: rgb(0, 102, 204); font: bold 12px \"Arial\";"));
    lblMessage->setWordWrap(true);
    layout->addWidget(lblMessage);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    jButton1 = new QPushButton(QStringLiteral("OK"));
    jButton2 = new QPushButton(QStringLiteral("Cancel"));
    buttons->addWidget(jButton1);
    buttons->addWidget(jButton2);
    layout->addLayout(buttons);
    setWidget(body);

    connect(jButton1, &QPushButton::clicked, this, [this] { pick(); });
    connect(jButton2, &QPushButton::clicked, this, [this] { setVisible(false); });
    connect(tblPlaceList, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        highlight(row);
        if (searchResult != "#####") handOver();
    });
    connect(tblPlaceList, &QTableWidget::cellPressed, this, [this](int row, int) { highlight(row); });
    // The label has no click signal of its own, so its mouse release is caught in eventFilter.
    lblMessage->installEventFilter(this);
    editPlace->installEventFilter(this);

    setTitle(QStringLiteral("Place Search"));
    setWindowIcon(QIcon(QStringLiteral(":/images/citydatabase.png")));  // the menu item's picture
    setModal(true);
    resize(660, 400);  // the six columns without a horizontal scroll bar
    clearFormTitle(width(), height());
}

void SearchPlaceForm::showEvent(QShowEvent* event) {
    movableJInternalFrame::showEvent(event);
    // The first search waits for the first show and runs once; showing the dialog again after it
    // was hidden keeps the list and the typed text.
    if (!loaded_) {
        loaded_ = true;
        loadData(place);
        editPlace->setFocus();
    }
}

// The NotFound text depends on firstTime: before any typing it asks for more letters, afterwards
// it offers the web search that a click on the label starts. A hit by name needs no message.
std::string SearchPlaceForm::messageFor(const PlaceSearch& search, bool firstTime) {
    switch (search.pass) {
        case PlaceSearch::Sound:
            return "Showing Places which sounds like \"" + search.key + "\"";
        case PlaceSearch::NotFound:
            return firstTime ? "Place not Found. Enter at least the first 3 letters of the place and try again"
                             : "The Place you Searched for is Not Found! Do you want to search it";
        default:
            return "";
    }
}

void SearchPlaceForm::loadData(const std::string& search) {
    lblMessage->clear();
    lblMessage->setCursor(Qt::ArrowCursor);
    PlaceNotFound = false;
    const PlaceSearch result = files_.search(search);
    // A text that yields no search key leaves the earlier rows and selection in place; only the
    // message is already cleared.
    if (result.pass == PlaceSearch::NoKey) return;
    // Searches run on key releases, so the same file error would come up again and again; insert
    // reports true only for a text not seen before in this dialog.
    if (!result.error.empty() && reported_.insert(result.error).second) Messages::showErrorMessage(result.error);
    const bool found = !result.rows.empty();
    // With no hits the table gets one blank row, so that highlight still has a row to select;
    // table and OK button are then disabled.
    setRows(found ? result.rows : std::vector<PlaceHit>{PlaceHit{}});
    const std::string message = messageFor(result, FirstTime);
    if (result.pass == PlaceSearch::NotFound && !FirstTime) {
        PlaceNotFound = true;
        lblMessage->setTextFormat(Qt::RichText);
        lblMessage->setText(QStringLiteral("<img src=\":/images/online.png\" style=\"vertical-align: middle\"> ") +
                            QString::fromLatin1(message.c_str()));
        lblMessage->setCursor(Qt::PointingHandCursor);
    } else {
        // The sound-alike message contains the search key, so it is set as plain text and any
        // markup characters in it show literally.
        lblMessage->setTextFormat(Qt::PlainText);
        lblMessage->setText(QString::fromLatin1(message.c_str()));
    }
    tblPlaceList->setEnabled(found);
    jButton1->setEnabled(found);
    highlight(0);
}

void SearchPlaceForm::setRows(const std::vector<PlaceHit>& rows) {
    rows_ = rows;
    fillPlaceTable(tblPlaceList, rows_);
}

void SearchPlaceForm::highlight(int row) {
    if (rows_.empty()) return;
    // The clamp needs at least one row, which the test above ensures: with no rows its upper bound
    // would be -1, below the lower one.
    row = std::clamp(row, 0, static_cast<int>(rows_.size()) - 1);
    tblPlaceList->selectRow(row);
    // Sets the current row that setValue and NavigationForKey read back.
    tblPlaceList->setCurrentCell(row, 0);
    setValue();
}

void SearchPlaceForm::setValue() {
    const int row = tblPlaceList->currentRow();
    // "#####" marks that no row is chosen; the double-click handler and pick both refuse it.
    searchResult = row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)].text() : "#####";
}

void SearchPlaceForm::NavigationForKey(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        pick();
        return;
    }
    if (key != Qt::Key_Up && key != Qt::Key_Down) return;
    const int last = static_cast<int>(rows_.size()) - 1;
    if (last < 0) return;
    // Moves by one and wraps: with three rows, Up from row 0 gives -1 and so row 2, Down from row
    // 2 gives 3 and so row 0.
    int row = tblPlaceList->currentRow() + (key == Qt::Key_Up ? -1 : 1);
    if (row < 0) row = last;
    if (row > last) row = 0;
    highlight(row);
    // Setting the text starts no new search, because searching depends on key releases and not on
    // text changes.
    editPlace->setText(QString::fromLatin1(rows_[static_cast<std::size_t>(row)].cells[0].c_str()));
}

void SearchPlaceForm::pick() {
    // The length test turns away the five-character "#####" and other texts too short to be a row.
    if (tblPlaceList->currentRow() >= 0 && searchResult.size() > 10) {
        handOver();
    } else {
        Messages::showErrorMessage("No Place Selected!");
    }
}

void SearchPlaceForm::handOver() {
    // A damaged place line (a zone or coordinate cell too short to read) is shown and the dialog
    // stays open, so the user can pick another place.
    try {
        myParent(searchResult);
    } catch (const std::exception& e) {
        Messages::showErrorMessage(e.what());
        return;
    }
    // Reached only when the owner took the row without an exception.
    setVisible(false);
}

void SearchPlaceForm::CheckInternetForPlace(const std::string& text) {
    try {
        openAddress(placeSearchAddress(kxConstants::kxPlaceSearchPage(), text));
    } catch (const std::exception& e) {
        Messages::showErrorMessage(e.what());
    }
}

bool SearchPlaceForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editPlace && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
            NavigationForKey(key);
            // The key is used up here, so the text field does not handle it as well.
            return true;
        }
    } else if (watched == editPlace && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        static const int kQuiet[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Enter};
        // On release the field already contains the typed character. The quiet keys must not
        // search: after Up or Down the field shows the highlighted name, and a search for it would
        // replace the list being walked through. An emptied field also keeps the last list.
        if (!editPlace->text().isEmpty() && std::find(std::begin(kQuiet), std::end(kQuiet), key) == std::end(kQuiet)) {
            FirstTime = false;
            loadData(editPlace->text().toLatin1().toStdString());
        }
    } else if (watched == lblMessage && event->type() == QEvent::MouseButtonRelease && PlaceNotFound) {
        // A click counts only while PlaceNotFound is set, that is, while the message offers the
        // web search.
        CheckInternetForPlace(editPlace->text().trimmed().toLatin1().toStdString());
    }
    return movableJInternalFrame::eventFilter(watched, event);
}

}  // namespace hv::ui
