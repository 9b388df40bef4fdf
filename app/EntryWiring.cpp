/*
 * Ties the window's controls to their behaviour in two steps: the fixed table turns a control and
 * an event into a handler name, and HandlerSet turns that name into a registered body and runs it.
 * The name is the only link between the two halves, so a handler renamed on one side alone
 * silently stops running. Exceptions from a body end in HandlerSet::run and become a message, so
 * they do not travel on into the code that raised the event.
 */
#include "app/EntryWiring.h"

#include <algorithm>

#include "foundation/Messages.h"
#include "foundation/kxConstants.h"

namespace hv {

const std::vector<WiringRow>& EntryWiring::rows() {
    // Built on the first call and kept until the program ends, so the pointers that find returns
    // stay valid. A listener number repeats where one listener serves several events, as 14 does
    // for the three key events of txtPlaceName.
    static const std::vector<WiringRow> table{
        // The window itself.
        {1, "window", "internalFrameOpened", "formInternalFrameOpened", ""},
        {1, "window", "internalFrameClosed", "formInternalFrameClosed", ""},
        {2, "window", "ancestorAdded", "formAncestorAdded", ""},
        // Toolbar, left to right.
        {3, "btnNew", "action", "btnNewActionPerformed", ""},
        {4, "btnSave", "action", "btnSaveActionPerformed", ""},
        {5, "btnSinglePage", "action", "btnSinglePageActionPerformed", ""},
        {6, "btnReportSetup", "action", "btnReportSetupActionPerformed", ""},
        {7, "jButton9", "action", "jButton9ActionPerformed", ""},
        {8, "btnSinglePage1", "action", "btnSinglePage1ActionPerformed", ""},
        {9, "jButton8", "action", "jButton8ActionPerformed", ""},
        // Fields, buttons and pictures of the form.
        {10, "pnlAdvertisement", "mouseClicked", "pnlAdvertisementMouseClicked", ""},
        {11, "txtName", "keyReleased", "txtNameKeyReleased", ""},
        {11, "txtName", "keyTyped", "txtNameKeyTyped", ""},
        {12, "cmbTimeCorrection", "action", "cmbTimeCorrectionActionPerformed", ""},
        {13, "txtPlaceName", "focusGained", "txtPlaceNameFocusGained", ""},
        {14, "txtPlaceName", "keyPressed", "txtPlaceNameKeyPressed", ""},
        {14, "txtPlaceName", "keyReleased", "txtPlaceNameKeyReleased", ""},
        {14, "txtPlaceName", "keyTyped", "txtPlaceNameKeyTyped", ""},
        {15, "cmbLanguage", "itemStateChanged", "cmbLanguageItemStateChanged", ""},
        {16, "cmbDOBMonth", "itemStateChanged", "cmbDOBMonthItemStateChanged", ""},
        {17, "cmbDOBYear", "itemStateChanged", "cmbDOBYearItemStateChanged", ""},
        {18, "rdbMale", "action", "rdbMaleActionPerformed", ""},
        {19, "rdbFemale", "action", "rdbFemaleActionPerformed", ""},
        {20, "rdbTOBAm", "action", "rdbTOBAmActionPerformed", ""},
        {21, "rdbTOBPm", "action", "rdbTOBPmActionPerformed", ""},
        {22, "btnGenerate", "action", "btnGenerateActionPerformed", ""},
        {23, "btnSearch", "action", "btnSearchActionPerformed", ""},
        {24, "btnOpen", "action", "btnOpenActionPerformed", ""},
        {25, "jLabel1", "mouseReleased", "jLabel1MouseReleased", ""},
        {26, "jLabel6", "mouseReleased", "jLabel6MouseReleased", ""},
        {27, "cmbTimeZone", "action", "cmbTimeZoneActionPerformed", ""},
        {28, "CmbHoroscopestyle", "itemStateChanged", "CmbHoroscopestyleItemStateChanged", ""},
        {29, "CmbHoroscopestyle", "focusGained", "CmbHoroscopestyleFocusGained", ""},
        {29, "CmbHoroscopestyle", "focusLost", "CmbHoroscopestyleFocusLost", ""},
        {30, "btnFaceBookLike", "action", "btnFaceBookLikeActionPerformed", ""},
        {31, "JButton1", "action", "JButton1ActionPerformed", ""},
        // File menu.
        {32, "jMenuItem5", "action", "jMenuItem5ActionPerformed", "Ctrl+N"},
        {33, "jMenuItem6", "action", "jMenuItem6ActionPerformed", "Ctrl+O"},
        {34, "jMenuItem7", "action", "jMenuItem7ActionPerformed", "Ctrl+S"},
        {35, "jMenuItem8", "action", "jMenuItem8ActionPerformed", "Ctrl+Shift+S"},
        {36, "menuPreference", "action", "menuPreferenceActionPerformed", "Ctrl+T"},
        {37, "menuReportSetup", "action", "menuReportSetupActionPerformed", ""},
        {38, "jMenuItem13", "action", "jMenuItem13ActionPerformed", "Ctrl+Q"},
        // Tools menu.
        {39, "jMenu6", "action", "jMenu6ActionPerformed", ""},
        {40, "menuNazhikaConverter", "action", "menuNazhikaConverterActionPerformed", "Ctrl+Shift+N"},
        {41, "menuCityData", "action", "menuCityDataActionPerformed", "Ctrl+D"},
        {42, "menuCalender", "action", "menuCalenderActionPerformed", "Ctrl+Shift+C"},
        // Help menu.
        {43, "jMenu5", "mouseClicked", "jMenu5MouseClicked", ""},
        {44, "jMenuItem2", "action", "jMenuItem2ActionPerformed", "F1"},
        {45, "menuRenew", "action", "menuRenewActionPerformed", "Ctrl+F"},
        {46, "menuAboutHoravel", "action", "menuAboutHoravelActionPerformed", ""},
        {47, "jMenuItemTermsCondition", "action", "jMenuItemTermsConditionActionPerformed", ""},
    };
    return table;
}

const std::vector<MenuRow>& EntryWiring::menus() {
    // Of these menus only jMenu6 and jMenu5 also have rows of their own in rows(); the other two
    // are containers without a handler.
    static const std::vector<MenuRow> table{{"jMenu1", ""}, {"jMenu3", "&File"}, {"jMenu6", "&Tools"}, {"jMenu5", "&Help"}};
    return table;
}

// Control names are compared as text, with case. CmbHoroscopestyle gives three rows, listener 28
// and both rows of 29; an unknown control gives an empty list.
std::vector<WiringRow> EntryWiring::rowsOf(const std::string& control) {
    std::vector<WiringRow> out;
    for (const WiringRow& r : rows())
        if (control == r.control) out.push_back(r);
    return out;
}

// Each pair of control and event occurs once in the table, so the first match is the only one; a
// second row for the same pair would never be found here. Null means that the event is not wired,
// and the caller must test for it.
const WiringRow* EntryWiring::find(const std::string& control, const std::string& event) {
    for (const WiringRow& r : rows())
        if (control == r.control && event == r.event) return &r;
    return nullptr;
}

void HandlerSet::set(const std::string& name, Handler body) { handlers_[name] = std::move(body); }

// Adapts a body without an argument to the common Handler type. Such a body sees neither the key
// nor the text and cannot set consume, so a key filter has to use the other overload.
void HandlerSet::set(const std::string& name, std::function<void()> body) {
    handlers_[name] = [body = std::move(body)](HandlerEvent&) { body(); };
}

void HandlerSet::run(const std::string& name, HandlerEvent& event) {
    // Called before the lookup, so names without a body are seen too, and outside the try block,
    // so an exception from the observer reaches the caller.
    if (observer) observer(name);
    auto it = handlers_.find(name);
    // A name may be present with an empty body; calling that would throw std::bad_function_call,
    // so it is treated like a missing name.
    if (it == handlers_.end() || !it->second) return;
    try {
        it->second(event);
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    } catch (...) {
        // Something thrown that is not a std::exception carries no text to show, so the handler's
        // name is given instead.
        Messages::showCriticalErrorMessage("Unknown error in " + name);
    }
}

void HandlerSet::run(const std::string& name) {
    // This event has no key, no text and no selection, and whatever the handler writes into it is
    // dropped on return.
    HandlerEvent event;
    run(name, event);
}

bool isValidTextFieldKey(char32_t c) {
    const auto& keys = kxConstants::kxValidTextFieldKeys;
    // The halving search needs kxValidTextFieldKeys in ascending order; an entry out of place
    // could make valid keys look missing. The ASCII limit is tested first, so accented and other
    // non-ASCII letters are refused without a search.
    return c <= 0x7F && std::binary_search(keys.begin(), keys.end(), static_cast<int>(c));
}

}  // namespace hv
