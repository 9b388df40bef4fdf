#include "app/PlaceRow.h"

#include "foundation/Errors.h"
#include "foundation/JavaText.h"

namespace hv {

namespace {

std::string withoutBlanks(const std::string& cell) {
    std::string out;
    for (char c : trim(cell))
        if (c != ' ') out += c;
    return out;
}

std::string cityCell(const std::string& cell) { return cell == "...." ? std::string() : cell; }

}  // namespace

std::optional<PlaceRow> PlaceRow::parse(const std::string& row) {
    if (row == "#####") return std::nullopt;
    const std::vector<std::string> cells = split(row, "#");
    if (cells.size() < 6)
        throw IndexError("The place row " + row + " has " + std::to_string(cells.size()) + " cells, not 6");
    PlaceRow p;
    p.place = cells[0];
    const std::string zone = withoutBlanks(cells[1]);
    p.zoneKey = substring(zone, 0, 2) + ":" + substring(zone, 3);
    const std::string lon = withoutBlanks(cells[2]);
    p.longDegreeItem = substring(lon, 0, 3);
    p.longMinuteItem = substring(lon, 4, 6);
    p.east = contains(substring(lon, 6), "E");
    const std::string lat = withoutBlanks(cells[3]);
    p.latDegreeItem = substring(lat, 0, 2);
    p.latMinuteItem = substring(lat, 3, 5);
    p.north = contains(substring(lat, 5), "N");
    p.country = cityCell(cells[4]);
    p.state = cityCell(cells[5]);
    return p;
}

}  // namespace hv
