#pragma once
// A place handed back by the place search: six cells joined by "#" (name, zone "05.30E",
// longitude "076.16E", latitude "09.58N", country, state; "...." for an empty country or state).
// The row is read whole before the form takes any of it.
#include <optional>
#include <string>

namespace hv {

struct PlaceRow {
    std::string place;
    std::string zoneKey;                       // "05:30E", looked for inside the zone items
    std::string longDegreeItem, longMinuteItem;
    bool east = true;
    std::string latDegreeItem, latMinuteItem;
    bool north = true;
    std::string country, state;

    // None for the empty row "#####". Raises IndexError for a row of fewer than six cells or a
    // zone, longitude or latitude cell shorter than the characters it gives.
    static std::optional<PlaceRow> parse(const std::string& row);
};

}  // namespace hv
