/*
 * Serves the entry window's place check and place search from one PlaceFiles object, a copy of
 * which goes to each new dialog.
 */
#include "app/tools/PlaceSearchLookup.h"

#include "foundation/kxConstants.h"

namespace hv::ui {

PlaceSearchLookup::PlaceSearchLookup(std::function<QMdiArea*()> area, SearchPlaceForm::PlaceTaker take,
                                     std::string folder)
    : area_(std::move(area)),
      take_(std::move(take)),
      files_(folder.empty() ? kxConstants::kxCityDataPath() : std::move(folder)) {}

int PlaceSearchLookup::placeExistsInDb(const std::array<std::string, 4>& typed) {
    // The check gets its own copy, so the caller's cells stay unchanged.
    std::array<std::string, 4> data = typed;
    return files_.placeExistsInDb(data);
}

void PlaceSearchLookup::openSearch(const std::string& query) {
    // The QPointer is null once a dialog has been deleted, so only a living one is disposed of.
    if (dialog_) dialog_->dispose();
    dialog_ = new SearchPlaceForm(query, take_, files_);
    if (QMdiArea* area = area_ ? area_() : nullptr) area->addSubWindow(dialog_);
    dialog_->clearFormTitle(dialog_->width(), dialog_->height());  // the pane placed it by its own rule
    dialog_->raise();
    dialog_->show();
}

}  // namespace hv::ui
