#pragma once
// The place database as the entry window uses it: the check of a typed place and the place search
// window, behind one interface. The program installs the place search of app/tools; tests script
// it.
#include <array>
#include <string>

namespace hv {

class PlaceLookup {
public:
    virtual ~PlaceLookup() = default;
    // [place, zone "05:30E", longitude "076.16E", latitude "09.58N"]: 1 when the place may be used
    // as typed, -1 when the user asked for a search, 0 for a blank place.
    virtual int placeExistsInDb(const std::array<std::string, 4>& typed) = 0;
    // Opens the place search for a non-blank query, closing an earlier one; a place taken there
    // comes back through the entry window's setPlaceData.
    virtual void openSearch(const std::string& query) = 0;
};

}  // namespace hv
