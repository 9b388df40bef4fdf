/*
 * Connects the entry window's commands to the place search and registers a factory for each tool
 * window by name. Nothing is opened here: the functions run when a command calls them, and the
 * windows are created then.
 */
#include "app/tools/ToolWindows.h"

#include <QMdiArea>

#include "app/tools/AboutHoravel.h"
#include "app/tools/CityDatabase.h"
#include "app/tools/NazhikaConverter.h"
#include "app/tools/PlaceSearchLookup.h"
#include "app/ui/DataEntryForm.h"
#include "app/ui/EntryCommands.h"
#include "app/ui/OutwardCommands.h"
#include "foundation/kxConstants.h"

namespace hv::ui {

void installToolWindows(DataEntryForm& form) {
    // The functions stored below can be called after the window is gone; the QPointer then reads
    // null and they do nothing or return no pane.
    QPointer<DataEntryForm> owner(&form);
    form.commands().places = std::make_shared<PlaceSearchLookup>(
        [owner] { return owner ? owner->mdiArea() : nullptr; },
        [owner](const std::string& row) {
            if (owner) owner->setPlaceData(row);
        });

    OutwardCommands& outward = form.outward();
    // The place database opens on the places beginning with "a"; its editor opens in front of it,
    // centred, and is modal.
    outward.setToolWindow("places", [owner] {
        return new CityDatabase(
            "a", PlaceFiles(kxConstants::kxCityDataPath()),
            [owner](AddEditCityData* editor) {
                if (!owner) return;
                // The editor joins the pane before it is raised, centred and shown, so that it
                // appears as a subwindow there.
                if (QMdiArea* area = owner->mdiArea()) area->addSubWindow(editor);
                editor->raise();
                owner->clearFormTitle(static_cast<QWidget*>(editor));
                editor->show();
            },
            [owner] {
                if (owner) owner->focusForm();
            });
    });
    outward.setToolWindow("converter", [] { return new NazhikaConverter; });
    outward.setToolWindow("about", [] { return new AboutHoravel; });
}

}  // namespace hv::ui
