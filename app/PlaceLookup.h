#pragma once
// The place database as the entry window uses it: the check of a typed place and the place search
// window, behind one interface. Until the place database is built, the program takes every typed
// place as found and Search opens nothing; tests script both.
#include <array>
#include <string>

namespace hv {

class PlaceLookup {
public:
    virtual ~PlaceLookup() = default;
    // [place, zone "05:30E", longitude "076.16E", latitude "09.58N"]: 1 when the place may be used
    // as typed, -1 when the user asked for a search.
    virtual int placeExistsInDb(const std::array<std::string, 4>& typed) = 0;
    // Opens the place search for a non-blank query, closing an earlier one; a place taken there
    // comes back through the entry window's setPlaceData.
    virtual void openSearch(const std::string& query) = 0;
};

class TypedPlaceLookup : public PlaceLookup {
public:
    int placeExistsInDb(const std::array<std::string, 4>&) override { return 1; }
    void openSearch(const std::string&) override {}
};

}  // namespace hv
