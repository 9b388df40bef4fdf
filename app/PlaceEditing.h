#pragma once
// The place record editor's values without widgets: read from a row text, checked and composed
// into a record line. The degree lists end at 179 and 89 like the entry window's; a row whose zone
// or coordinates are not items of the lists is refused rather than shown with other values.
#include <optional>
#include <string>

namespace hv {

struct PlaceForm {
    std::string name;
    int zone = 33;  // "05:00E  Islamabad, Karachi, Ekaterinburg"
    std::string lonDegrees = "000", lonMinutes = "00";
    bool east = true;
    std::string latDegrees = "00", latMinutes = "00";
    bool north = true;
    std::string country, state;

    // The record line: the name upper-cased as typed, zone "05.30E", "076.16E", "09.58N", country
    // and state as typed, each with its blank.
    std::string line() const;
    // "" when the values may be stored, else the reason shown to the user.
    std::string refusal() const;
    // From "Kochi#05.30E#076.16E#09.58N#India#Kerala"; none for a short row or values outside the
    // lists.
    static std::optional<PlaceForm> fromRow(const std::string& row);
    // A character no field may hold: "," and double quote (the record's separators), "#" (the row
    // text's) and "*" (the user mark).
    static bool refusedCharacter(char c);
};

}  // namespace hv
