#pragma once
// The place database as the entry window's Generate road and Search command use it: the place
// check over the user's place folder and the place search dialog in the desktop pane.
#include <QMdiArea>
#include <QPointer>
#include <array>
#include <functional>
#include <string>

#include "app/PlaceFiles.h"
#include "app/PlaceLookup.h"
#include "app/tools/SearchPlaceForm.h"

namespace hv::ui {

class PlaceSearchLookup : public PlaceLookup {
public:
    // `area` gives the desktop pane, `take` receives a chosen row text (the entry window's
    // setPlaceData); the place folder is kxCityDataPath unless given.
    PlaceSearchLookup(std::function<QMdiArea*()> area, SearchPlaceForm::PlaceTaker take, std::string folder = "");

    int placeExistsInDb(const std::array<std::string, 4>& typed) override;
    // Closes an open search dialog, then shows a new one (modal) for the text.
    void openSearch(const std::string& query) override;
    SearchPlaceForm* dialog() const { return dialog_; }

private:
    std::function<QMdiArea*()> area_;
    SearchPlaceForm::PlaceTaker take_;
    PlaceFiles files_;
    QPointer<SearchPlaceForm> dialog_;
};

}  // namespace hv::ui
