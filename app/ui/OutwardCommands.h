#pragma once
// The entry window's outward commands: the offer dialogs, the offers pop-up, the advertisement
// panel's link, the review, like-us, soulmate and match pages, the help pages, the regional
// calendar and the tool windows. Registered by name in the window's handler set.
#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/WebLinks.h"
#include "foundation/ui/InternalFrameBase.h"

namespace hv::ui {

class DataEntryForm;

class OutwardCommands {
public:
    explicit OutwardCommands(DataEntryForm& window);

    // ---- Tool windows ---------------------------------------------------------------------------
    // The windows of the Tools and Help menus: "places", "converter", "about".
    // A window plugs in its maker; until then its menu item does nothing.
    using Maker = std::function<InternalFrameBase*()>;
    void setToolWindow(const std::string& name, Maker make);
    // Disposes of the window last opened under the name, makes a new one, puts it in the desktop
    // pane in front of the entry window, centres it and shows it; a modal window returns when
    // hidden. None when no maker is plugged in.
    InternalFrameBase* openToolWindow(const std::string& name);

    // ---- Commands -------------------------------------------------------------------------------
    void showOffer(bool singlePage);
    void showOffersPopUp();
    void openMatchRequest();
    // A help page of the program folder's help/ folder ("form", "preferences", "places",
    // "converter", "calendar"), opened in the browser; a missing page goes to the error window.
    static std::string helpPage(const std::string& name);
    static void openHelp(const std::string& name);
    void startCalendar();

    MatchForm matchForm() const;
    // The handler names these commands register.
    static const std::vector<std::string>& handlerNames();
    // The Generate road's form check, which the match request runs first (accepts until set).
    std::function<bool()> validateForm;

private:
    void registerHandlers();
    DataEntryForm& w;
    std::map<std::string, Maker> makers_;
    std::map<std::string, QPointer<InternalFrameBase>> open_;
};

}  // namespace hv::ui
