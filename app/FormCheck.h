#pragma once
// The form check of Generate and Save: name, place, chart style, then the longitude side against
// the zone side (the user may go on after a "Confirm" question). Messages go through Messages; the
// window moves the focus to the control the result names.
#include <string>

namespace hv {

struct FormCheckInput {
    std::string name;
    std::string place;
    std::string styleItem;     // the selected chart-style item ("" when none is selected)
    std::string longitudeSide; // "East" or "West"
    std::string zoneItem;      // the selected time-zone item
};

class FormCheck {
public:
    enum Result { Passed, BlankName, BlankPlace, NoStyle, SideDeclined };

    static Result validate(const FormCheckInput& form);
    // A style item that cannot be run: the placeholder, or no item selected.
    static bool isStylePlaceholder(const std::string& styleItem);
    // The "Confirm" question for a side word ("EAST" or "WEST").
    static std::string sideQuestion(const std::string& sideWord);
};

}  // namespace hv
