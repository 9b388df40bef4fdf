#pragma once
// The place database window "City Database": the place search over the place files, with Add (to
// the user's file), Edit and Delete of the highlighted place. Every row keeps its file and exact
// line, so Edit and Delete change that line in that file only, also for a sound-alike row; a line
// gone meanwhile gives "List match error" with nothing written; success shows only after the write.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/PlaceFiles.h"
#include "app/tools/AddEditCityData.h"
#include "foundation/ui/movableJInternalFrame.h"

namespace hv::ui {

class CityDatabase : public movableJInternalFrame {
    Q_OBJECT
public:
    // `showEditor` puts an editor into the desktop pane and shows it (modal); `focusOwner` gives
    // the focus back to the entry window on Close.
    CityDatabase(const std::string& search, PlaceFiles files, std::function<void(AddEditCityData*)> showEditor,
                 std::function<void()> focusOwner = {});

    void loadData(const std::string& search);
    void setValue();
    void NavigationForKey(int key);
    void btnAddActionPerformed();
    void btnEditActionPerformed();
    void btnDeleteActionPerformed();
    void addData(const std::string& line);
    void updateData(const std::string& line, bool remove);
    void resizeAllTextBoxes() override {}

    std::string currentSearch = "A";
    int selectedIndex = 0;
    std::string searchResult;
    bool isUserData = false;
    bool PlaceNotFound = false;
    QPointer<AddEditCityData> aecd;

    QLineEdit* edtPlace;
    QTableWidget* tblPlaceList;
    QLabel* lblMessage;
    QPushButton *btnAdd, *btnEdit, *btnDelete, *btnClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void highlight(int row);
    void openEditor(const std::string& row);
    PlaceFiles files_;
    std::function<void(AddEditCityData*)> showEditor_;
    std::function<void()> focusOwner_;
    std::vector<PlaceHit> rows_;
    std::set<std::string> reported_;
};

}  // namespace hv::ui
