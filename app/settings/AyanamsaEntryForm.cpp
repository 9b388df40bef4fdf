/*
 * Edits a table of user-defined ayanamsas and previews the value of the typed one on a chosen
 * date. The rows live in table.rows, and the widget shows them in the same order, so a widget row
 * number is also an index into table.rows. Add, Update and Delete change only these rows in memory
 * and then redraw the widget; OK saves them and hands the selected row to the callback, while
 * Cancel just hides the window. The number fields are brought into their ranges before a row is
 * made from them.
 */
#include "app/settings/AyanamsaEntryForm.h"

#include <QIcon>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/settings/UserAyanamsaRange.h"
#include "foundation/Messages.h"

namespace hv::settings {

namespace {

QString qt(const std::string& s) { return QString::fromStdString(s); }
std::string text(const QLineEdit* e) { return e->text().toStdString(); }

// The window's own error box.
void errorBox(const std::string& message) { Messages::showMessage(message, ErrorMessage, "Error"); }

constexpr int kFirstDateYear = 1950;  // the first preview's date, 1 January 1950

}  // namespace

// The order matters: the rows are loaded and shown first, then the date boxes are filled silently,
// and the day list and the default numbers are set before the first preview is computed. The
// callback may be empty; ok() tests it.
AyanamsaEntryForm::AyanamsaEntryForm(std::function<void(const AyanamsaRow&)> chosen) : chosen_(std::move(chosen)) {
    initComponents();
    // A failed load is reported but does not stop the window from opening; it then shows the rows
    // the table holds.
    try {
        int skipped = 0;
        table.load(&skipped);
        if (skipped > 0)
            Messages::showErrorMessage(std::to_string(skipped) +
                                       " line(s) of Ayanamsa.dat are no ayanamsa and were left out.");
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
    showRows();
    // Adding the first item to an empty combo box makes it current and emits a change. With the
    // signals blocked, the date handler does not run while the lists are half filled.
    cmbMonth->blockSignals(true);
    cmbYear->blockSignals(true);
    for (const std::string& m : AyanamsaTable::monthNames()) cmbMonth->addItem(qt(m));
    for (int y = AyanamsaTable::kFirstYear; y <= AyanamsaTable::kLastYear; ++y) cmbYear->addItem(QString::number(y));
    cmbMonth->setCurrentIndex(0);
    // A year's index is its distance from kFirstYear, here and wherever the year is read back.
    cmbYear->setCurrentIndex(kFirstDateYear - AyanamsaTable::kFirstYear);
    cmbMonth->blockSignals(false);
    cmbYear->blockSignals(false);
    // The blocked boxes have not filled the day list, and recompute() does nothing while no day is
    // selected, so this call must come before it.
    changeCalendarValues(1, kFirstDateYear);
    txtAyanamsaName->setText(QString());
    txtBaseYear->setText(QStringLiteral("200"));
    txtPrecision->setText(QStringLiteral("50"));
    recompute();
    setTitle(QStringLiteral("User Defined Ayanamsa"));
    setWindowIcon(QIcon(QStringLiteral(":/images/preference.png")));  // the menu item's picture
    setModal(true);
    clearFormTitle(width(), height());
}

void AyanamsaEntryForm::initComponents() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);

    tblAyanamsa = new QTableWidget(0, 3);
    tblAyanamsa->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Base Year"), QStringLiteral("Precision")});
    // Cells cannot be edited in place; a row changes only through the fields and buttons below,
    // which keeps the widget and table.rows alike.
    tblAyanamsa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblAyanamsa->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblAyanamsa->setSelectionMode(QAbstractItemView::SingleSelection);
    tblAyanamsa->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tblAyanamsa->verticalHeader()->hide();
    column->addWidget(tblAyanamsa, 1);

    auto* jPanel1 = new QWidget;
    auto* entry = new QHBoxLayout(jPanel1);
    entry->setContentsMargins(0, 0, 0, 0);
    txtAyanamsaName = new QLineEdit;
    txtBaseYear = new QLineEdit;
    txtPrecision = new QLineEdit;
    txtBaseYear->setFixedWidth(45);
    txtPrecision->setFixedWidth(35);
    entry->addWidget(new QLabel(QStringLiteral("Name")));
    entry->addWidget(txtAyanamsaName, 1);
    entry->addWidget(new QLabel(QStringLiteral("Base Year(200-600)")));
    entry->addWidget(txtBaseYear);
    entry->addWidget(new QLabel(QStringLiteral("Precision (49-51)")));
    entry->addWidget(txtPrecision);
    column->addWidget(jPanel1);
    auto* rowButtons = new QHBoxLayout;
    jButton1 = new QPushButton(QStringLiteral("Add"));
    jButton2 = new QPushButton(QStringLiteral("Update"));
    jButton3 = new QPushButton(QStringLiteral("Delete"));
    rowButtons->addStretch(1);
    for (QPushButton* b : {jButton1, jButton2, jButton3}) rowButtons->addWidget(b);
    column->addLayout(rowButtons);

    auto* jPanel2 = new QWidget;
    auto* preview = new QHBoxLayout(jPanel2);
    preview->setContentsMargins(0, 0, 0, 0);
    txtAyanamsaValue = new QLineEdit;
    txtAyanamsaValue->setReadOnly(true);
    txtAyanamsaValue->setFixedWidth(110);
    txtAyanamsaValue->setStyleSheet(
        QStringLiteral("font-family: Tahoma; font-weight: bold; font-size: 14pt; color: rgb(102,102,255);"));
    cmbDay = new QComboBox;
    cmbMonth = new QComboBox;
    cmbYear = new QComboBox;
    preview->addWidget(new QLabel(QStringLiteral("Ayanamsa Value")));
    preview->addWidget(txtAyanamsaValue);
    preview->addWidget(new QLabel(QStringLiteral("on")));
    preview->addWidget(cmbDay);
    preview->addWidget(cmbMonth);
    preview->addWidget(cmbYear);
    preview->addStretch(1);
    column->addWidget(jPanel2);

    auto* jPanel3 = new QHBoxLayout;
    jButton4 = new QPushButton(QStringLiteral("OK"));
    jButton5 = new QPushButton(QStringLiteral("Cancel"));
    jPanel3->addStretch(1);
    jPanel3->addWidget(jButton4);
    jPanel3->addWidget(jButton5);
    jPanel3->addStretch(1);
    column->addLayout(jPanel3);

    setWidget(body);
    resize(550, 440);

    // Only the two number fields are filtered; the name accepts any text.
    for (QLineEdit* e : {txtBaseYear, txtPrecision}) e->installEventFilter(this);
    // Only a click on a cell loads a row into the fields. The selectRow() call in showRows() does
    // not emit this signal, so a redraw leaves the typed text alone.
    connect(tblAyanamsa, &QTableWidget::cellClicked, this, &AyanamsaEntryForm::rowClicked);
    connect(jButton1, &QPushButton::clicked, this, &AyanamsaEntryForm::add);
    connect(jButton2, &QPushButton::clicked, this, &AyanamsaEntryForm::update);
    connect(jButton3, &QPushButton::clicked, this, &AyanamsaEntryForm::remove);
    connect(jButton4, &QPushButton::clicked, this, &AyanamsaEntryForm::ok);
    connect(jButton5, &QPushButton::clicked, this, [this] { setVisible(false); });
    connect(cmbDay, &QComboBox::currentIndexChanged, this, &AyanamsaEntryForm::recompute);
    // A new month or year rebuilds the day list and so returns the day to 1: going from 15 March
    // to April gives 1 April. The rebuild is silent, hence the explicit recompute().
    auto dateChanged = [this] {
        if (cmbMonth->currentIndex() < 0 || cmbYear->currentIndex() < 0) return;
        changeCalendarValues(cmbMonth->currentIndex() + 1, cmbYear->currentIndex() + AyanamsaTable::kFirstYear);
        recompute();
    };
    connect(cmbMonth, &QComboBox::currentIndexChanged, this, dateChanged);
    connect(cmbYear, &QComboBox::currentIndexChanged, this, dateChanged);
}

// Returning true swallows the key, so a refused character never reaches the field. Keys without
// text, such as the arrows, skip the loop, and Enter is let through by name. Text pasted with the
// mouse sends no key press and is not tested here.
bool AyanamsaEntryForm::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        for (QChar c : typed)
            if (!AyanamsaTable::numberKey(c.unicode()) && c != QChar('\r')) {
                if (field == txtBaseYear) errorBox("Enter a only numeric value");
                else Messages::showErrorMessage("Enter numeric values only");
                return true;
            }
    }
    // Leaving either field limits both; the event then still goes on to the base class and the
    // field.
    if (field && event->type() == QEvent::FocusOut) limitFields();
    return movableJInternalFrame::eventFilter(watched, event);
}

// The ranges match the labels beside the fields: 200 to 600 for the base year, 49 to 51 for the
// precision. Besides the loss of focus, add() and update() call this before they read the fields.
void AyanamsaEntryForm::limitFields() {
    txtBaseYear->setText(qt(AyanamsaTable::limited(text(txtBaseYear), 200, 600)));
    txtPrecision->setText(qt(AyanamsaTable::limited(text(txtPrecision), 49, 51)));
}

// Box indexes start at 0 and the date at 1, so month index 1 and day index 0 mean 1 February. When
// the table gives no value for the input, the previous preview stays in place.
void AyanamsaEntryForm::recompute() {
    if (cmbMonth->currentIndex() < 0 || cmbDay->currentIndex() < 0 || cmbYear->currentIndex() < 0) return;
    if (const auto v = AyanamsaTable::preview(text(txtBaseYear), text(txtPrecision), cmbMonth->currentIndex() + 1,
                                              cmbDay->currentIndex() + 1, cmbYear->currentIndex() + AyanamsaTable::kFirstYear))
        txtAyanamsaValue->setText(QString::fromUtf8(v->c_str()));
}

// Takes the month as 1 to 12. clear() and the first addItem() would each change the current index
// and start a preview, so the signals are blocked and the callers recompute afterwards. A month of
// 30 days gives the indexes 0 to 29.
void AyanamsaEntryForm::changeCalendarValues(int month, int year) {
    cmbDay->blockSignals(true);
    cmbDay->clear();
    for (int d = 1; d <= AyanamsaTable::monthLength(month, year); ++d) cmbDay->addItem(QString::number(d));
    cmbDay->setCurrentIndex(0);
    cmbDay->blockSignals(false);
}

// Returns the lowest selected row, or -1 when none is selected; callers must test for -1 before
// they index table.rows.
int AyanamsaEntryForm::selectedRow() const {
    const QModelIndexList rows = tblAyanamsa->selectionModel()->selectedRows();
    int lowest = -1;
    for (const QModelIndex& i : rows)
        if (lowest < 0 || i.row() < lowest) lowest = i.row();
    return lowest;
}

// Redraws all rows and selects the same row number again if it still exists. The selection follows
// the position, not the ayanamsa, which matters when rows are removed.
void AyanamsaEntryForm::showRows() {
    const int keep = selectedRow();
    tblAyanamsa->setRowCount(static_cast<int>(table.rows.size()));
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const AyanamsaRow& r = table.rows[i];
        const std::string cells[3] = {r.name, r.baseYear, r.precision};
        for (int c = 0; c < 3; ++c) {
            // Passing c_str() ends the text at its first zero byte. The widget takes ownership of
            // the item and deletes the one it replaces.
            auto* item = new QTableWidgetItem(QString::fromUtf8(cells[c].c_str()));
            if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tblAyanamsa->setItem(static_cast<int>(i), c, item);
        }
    }
    if (keep >= 0 && keep < tblAyanamsa->rowCount()) tblAyanamsa->selectRow(keep);
}

void AyanamsaEntryForm::rowClicked() {
    const int row = selectedRow();
    if (row < 0) return;
    const AyanamsaRow& r = table.rows[static_cast<size_t>(row)];
    txtAyanamsaName->setText(QString::fromUtf8(r.name.c_str()));
    txtBaseYear->setText(QString::fromUtf8(r.baseYear.c_str()));
    txtPrecision->setText(QString::fromUtf8(r.precision.c_str()));
    txtAyanamsaName->setFocus();
    recompute();
}

// The limits come first, so that the check and the stored row see the same corrected numbers. The
// new row goes to the end and is not selected; an earlier selection stays, and with it the row
// that ok() would hand over.
void AyanamsaEntryForm::add() {
    limitFields();
    const std::string name = txtAyanamsaName->text().toUtf8().toStdString();
    if (const std::string e = table.addError(name, text(txtBaseYear), text(txtPrecision)); !e.empty()) {
        errorBox(e);
        return;
    }
    table.rows.push_back(AyanamsaTable::rowOf(name, text(txtBaseYear), text(txtPrecision)));
    showRows();
}

void AyanamsaEntryForm::update() {
    const int row = selectedRow();
    if (row < 0) {
        Messages::showErrorMessage("Please select an ayanamsa in the table");
        return;
    }
    limitFields();
    const std::string name = txtAyanamsaName->text().toUtf8().toStdString();
    if (const std::string e = table.updateError(name, text(txtBaseYear), text(txtPrecision)); !e.empty()) {
        errorBox(e);
        return;
    }
    // The row is replaced in its place, so its index and the selection remain right.
    table.rows[static_cast<size_t>(row)] = AyanamsaTable::rowOf(name, text(txtBaseYear), text(txtPrecision));
    showRows();
}

void AyanamsaEntryForm::remove() {
    const int row = selectedRow();
    if (row < 0) {
        Messages::showErrorMessage("Please select an ayanamsa in the table");
        return;
    }
    if (Messages::sink()->question("Horavel", "Delete this ayanamsa")) {
        table.rows.erase(table.rows.begin() + row);
        // Without this, showRows() would select the same position again: after deleting row 1 of
        // rows 0 to 2, the former row 2 would be selected unasked.
        tblAyanamsa->clearSelection();
        showRows();
    }
    // The fields are emptied whether or not the deletion was confirmed.
    txtAyanamsaName->clear();
    txtBaseYear->clear();
    txtPrecision->clear();
}

// Works on the selected row as stored, not on text typed since. A range error stops everything
// before the file is written. With no row selected the table is still saved, but the callback is
// not called.
void AyanamsaEntryForm::ok() {
    const int row = selectedRow();
    if (row >= 0) {
        const AyanamsaRow& r = table.rows[static_cast<size_t>(row)];
        if (const std::string e = userAyanamsaRangeError(r.baseYear, r.precision); !e.empty()) {
            Messages::showErrorMessage(e);
            return;
        }
    }
    if (const std::string e = table.save(); !e.empty()) {
        // The window stays open with its rows, so nothing is lost.
        Messages::showErrorMessage("The ayanamsa table could not be saved: " + e);
        return;
    }
    // The callback runs only after a successful save, so the receiver never gets a row whose
    // saving failed.
    if (row >= 0 && chosen_) chosen_(table.rows[static_cast<size_t>(row)]);
    setVisible(false);
}

}  // namespace hv::settings
