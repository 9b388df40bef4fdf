#pragma once
// The place search dialog "Place Search": a modal frame over the place core that lists the places
// whose names begin with the typed text (else those that sound like it) and hands the chosen
// place's row text to its owner. The text field keeps the focus; Enter picks, Up and Down move
// through the table with wrap.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/PlaceFiles.h"
#include "foundation/ui/movableJInternalFrame.h"

namespace hv::ui {

class SearchPlaceForm : public movableJInternalFrame {
    Q_OBJECT
public:
    using PlaceTaker = std::function<void(const std::string& rowText)>;
    SearchPlaceForm(const std::string& place, PlaceTaker setPlaceData, PlaceFiles files);

    void loadData(const std::string& search);
    void NavigationForKey(int key);
    // "OK" and Enter: hands the highlighted row on and hides, or says "No Place Selected!".
    void pick();
    void setValue();
    // The web place search for the text (the page is a setting of server.ini).
    void CheckInternetForPlace(const std::string& place);
    void resizeAllTextBoxes() override {}

    // The message label's text after a search; firstTime until the user has typed.
    static std::string messageFor(const PlaceSearch& search, bool firstTime);

    std::string searchResult;
    bool PlaceNotFound = false;
    bool FirstTime = true;
    // Opens an address; the browser by default, tests replace it.
    std::function<void(const std::string&)> openAddress;

    QLineEdit* editPlace;
    QTableWidget* tblPlaceList;
    QLabel* lblMessage;
    QPushButton *jButton1, *jButton2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void highlight(int row);
    // Hands searchResult to the owner and hides; a row the owner cannot read is shown as an error.
    void handOver();
    void setRows(const std::vector<PlaceHit>& rows);
    PlaceTaker myParent;
    PlaceFiles files_;
    std::string place;
    std::vector<PlaceHit> rows_;
    std::set<std::string> reported_;
    bool loaded_ = false;
};

}  // namespace hv::ui
