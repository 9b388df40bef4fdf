#pragma once
// The entry window's wiring as one table: which control's event runs which handler, with the menu
// accelerators and mnemonics, and the handler set that runs a handler by name. A handler that a
// later command has not registered yet does nothing; every registered handler runs inside one
// wrapper that hands what it lets through to Messages::showCriticalErrorMessage.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace hv {

// What a handler learns of its event, and how it answers.
struct HandlerEvent {
    int key = 0;             // the key code of a key event (Qt's key numbers)
    std::u32string text;     // the characters a typed key would enter
    bool selected = false;   // an item event that selects (not a deselection)
    bool consume = false;    // set by a key filter: the key never reaches the control
};

struct WiringRow {
    int listener;            // the listener's number in the order of creation
    const char* control;     // the control's field name ("window" for the window itself)
    const char* event;       // action, itemStateChanged, keyPressed, keyReleased, keyTyped,
                             // focusGained, focusLost, mouseClicked, mouseReleased,
                             // internalFrameOpened, internalFrameClosed, ancestorAdded
    const char* handler;     // the handler run
    const char* accelerator; // a menu item's key sequence, "" for none
};

struct MenuRow {
    const char* field;
    const char* caption;     // with "&" before the mnemonic letter
};

class EntryWiring {
public:
    static const std::vector<WiringRow>& rows();
    static const std::vector<MenuRow>& menus();
    // The rows of one control, in table order.
    static std::vector<WiringRow> rowsOf(const std::string& control);
    static const WiringRow* find(const std::string& control, const std::string& event);
};

class HandlerSet {
public:
    using Handler = std::function<void(HandlerEvent&)>;

    // Registers (or replaces) the body of a handler.
    void set(const std::string& name, Handler body);
    void set(const std::string& name, std::function<void()> body);
    bool has(const std::string& name) const { return handlers_.count(name) != 0; }
    // Runs a handler by name: the observer first (tests), then the body inside the catching
    // wrapper. An unregistered name does nothing.
    void run(const std::string& name, HandlerEvent& event);
    void run(const std::string& name);
    // Sees every handler run, registered or not.
    std::function<void(const std::string&)> observer;

private:
    std::map<std::string, Handler> handlers_;
};

// The place field's typed-key rule: backspace, blank, A to Z and a to z only
// (kxConstants::kxValidTextFieldKeys, looked up by a halving search).
bool isValidTextFieldKey(char32_t c);

}  // namespace hv
