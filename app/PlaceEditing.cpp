#include "app/PlaceEditing.h"

#include <algorithm>

#include "app/FormLists.h"
#include "app/PlaceFiles.h"
#include "foundation/JavaText.h"

namespace hv {

namespace {

bool among(const std::vector<std::string>& items, const std::string& value) {
    return std::find(items.begin(), items.end(), value) != items.end();
}

std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (const char c : trim(text))
        if (c != ' ') out += c;
    return out;
}

}  // namespace

bool PlaceForm::refusedCharacter(char c) { return c == ',' || c == '"' || c == '#' || c == '*'; }

std::string PlaceForm::line() const {
    std::string zoneText = FormLists::timeZones().at(static_cast<std::size_t>(zone)).substr(0, 6);
    zoneText[2] = '.';
    return placeRecordLine(name, zoneText, lonDegrees + "." + lonMinutes + (east ? "E" : "W"),
                           latDegrees + "." + latMinutes + (north ? "N" : "S"), country, state);
}

std::string PlaceForm::refusal() const {
    if (trim(name).empty()) return "Please enter the name of the place.";
    for (const std::string* field : {&name, &country, &state})
        if (std::any_of(field->begin(), field->end(), refusedCharacter))
            return "A place cannot hold a comma, a double quote, \"#\" or \"*\".";
    return "";
}

std::optional<PlaceForm> PlaceForm::fromRow(const std::string& row) {
    const std::vector<std::string> cells = split(row, "#");
    if (cells.size() < 6) return std::nullopt;
    PlaceForm f;
    f.name = cells[0];
    const std::string zone = withoutBlanks(cells[1]);
    const std::string lon = withoutBlanks(cells[2]);
    const std::string lat = withoutBlanks(cells[3]);
    if (zone.size() != 6 || lon.size() != 7 || lat.size() != 6) return std::nullopt;
    const std::string zoneItem = zone.substr(0, 2) + ":" + zone.substr(3);
    const std::vector<std::string> zones = FormLists::timeZones();
    const auto z = std::find_if(zones.begin(), zones.end(), [&](const std::string& e) { return e.starts_with(zoneItem); });
    if (z == zones.end()) return std::nullopt;
    f.zone = static_cast<int>(z - zones.begin());
    f.lonDegrees = lon.substr(0, 3);
    f.lonMinutes = lon.substr(4, 2);
    f.latDegrees = lat.substr(0, 2);
    f.latMinutes = lat.substr(3, 2);
    if (!among(FormLists::longitudeDegrees(), f.lonDegrees) || !among(FormLists::sixty(), f.lonMinutes) ||
        !among(FormLists::latitudeDegrees(), f.latDegrees) || !among(FormLists::sixty(), f.latMinutes) ||
        (lon[6] != 'E' && lon[6] != 'W') || (lat[5] != 'N' && lat[5] != 'S'))
        return std::nullopt;
    f.east = lon[6] == 'E';
    f.north = lat[5] == 'N';
    f.country = cells[4];
    f.state = cells[5];
    return f;
}

}  // namespace hv
