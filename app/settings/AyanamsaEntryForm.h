#pragma once
// The modal "User Defined Ayanamsa" window: the table of Ayanamsa.dat, the entry fields with Add,
// Update and Delete, the preview on a chosen date, and OK, which writes the table and hands the
// selected row on, or Cancel.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "app/settings/AyanamsaTable.h"
#include "foundation/ui/movableJInternalFrame.h"

namespace hv::settings {

class AyanamsaEntryForm : public movableJInternalFrame {
    Q_OBJECT
public:
    // `chosen` receives the selected row on OK.
    explicit AyanamsaEntryForm(std::function<void(const AyanamsaRow&)> chosen = {});

    void resizeAllTextBoxes() override {}
    // The preview of the entry fields on the date of the three boxes; the text stays when a field
    // is no number.
    void recompute();
    void changeCalendarValues(int month, int year);
    int selectedRow() const;
    // Shows the rows of `table` in the grid.
    void showRows();

    AyanamsaTable table;
    QTableWidget* tblAyanamsa;
    QLineEdit *txtAyanamsaName, *txtBaseYear, *txtPrecision, *txtAyanamsaValue;
    QComboBox *cmbDay, *cmbMonth, *cmbYear;
    QPushButton *jButton1, *jButton2, *jButton3, *jButton4, *jButton5;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initComponents();
    void limitFields();
    void add();
    void update();
    void remove();
    void ok();
    void rowClicked();

    std::function<void(const AyanamsaRow&)> chosen_;
};

}  // namespace hv::settings
