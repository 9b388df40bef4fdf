#pragma once
// The place record editor "Add City Data" / "Edit City Data - <name>": one place's name, zone and
// coordinates from fixed lists, country and state; "Add"/"Save" hands the composed record line to
// its owner. A name, country or state cannot take ",", double quote, "#" or "*"; a blank name is
// refused. In edit mode the name cannot be changed.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

#include "app/PlaceEditing.h"
#include "foundation/ui/movableJInternalFrame.h"

namespace hv::ui {

class AddEditCityData : public movableJInternalFrame {
    Q_OBJECT
public:
    using LineTaker = std::function<void(const std::string& line)>;
    // An empty row opens the add mode; a row text the edit mode (fill it with setPlaceData first).
    explicit AddEditCityData(LineTaker take, bool edit = false);
    // Fills the form from a row text; false, and the form unchanged, for a row the lists cannot show.
    bool setPlaceData(const std::string& row);
    PlaceForm values() const;
    void btnAddActionPerformed();
    void resizeAllTextBoxes() override;

    bool isEdit;
    QLineEdit *txtPlaceName, *txtPlaceCntry, *txtPlaceState;
    QComboBox *cmbTimeZone, *cmbLongitudeDegree, *cmbLongitudeMinute, *cmbLongitudeDirection, *cmbLatitudeDegree,
        *cmbLatitudeMinute, *cmbLatitudeDirection;
    QPushButton *btnAdd, *btnClose;

private:
    LineTaker myParent;
};

}  // namespace hv::ui
