/*
 * Checks the form in a fixed order and stops at the first failure, so the user gets one message at
 * a time and the result names one cause. The first three checks refuse outright; the last one
 * leaves the decision to the user.
 */
#include "app/FormCheck.h"

#include "foundation/JavaText.h"
#include "foundation/Messages.h"

namespace hv {

namespace {
// validate picks these by index, so their order must not change alone.
const char* const kErrors[] = {"Name field must not be empty. Please give your name.",
                               "Place field must not be Empty. Please give your place of birth.",
                               "Please select Horoscope Style"};
}  // namespace

bool FormCheck::isStylePlaceholder(const std::string& item) {
    // An empty selection (a stored style of 0 selects nothing) would run the report as style 0.
    return trim(item).empty() || endsWith(item, "Select Horoscope Style");
}

std::string FormCheck::sideQuestion(const std::string& side) {
    const std::string other = side == "EAST" ? "WEST" : "EAST";
    return "The longitude of the current place is " + side + " of Greenwich. But, the Time Zone selected is in the " +
           other + ". \nUnless this place is situated near the International " +
           "Date Line or the Greenwich Meridian, this data is not valid. \n\n" + "Do you wish to continue with this data?";
}

FormCheck::Result FormCheck::validate(const FormCheckInput& f) {
    if (trim(f.name).empty()) {
        Messages::showErrorMessage(kErrors[0]);
        return BlankName;
    }
    if (trim(f.place).empty()) {
        Messages::showErrorMessage(kErrors[1]);
        return BlankPlace;
    }
    if (isStylePlaceholder(f.styleItem)) {
        Messages::showErrorMessage(kErrors[2]);
        return NoStyle;
    }
    const std::string side = toUpperAscii(trim(f.longitudeSide));
    // The side letter is the sixth character, as in "05:30E"; the cut keeps letters of the zone's
    // name out of the search. "East" finds its E there and passes without a question, "West" does
    // not and asks.
    const std::string zone = f.zoneItem.substr(0, 6);
    // The empty test must come first because side[0] needs a character.
    if (!side.empty() && zone.find(side[0]) == std::string::npos && !Messages::showQuestionMessage(sideQuestion(side)))
        return SideDeclined;
    return Passed;
}

}  // namespace hv
