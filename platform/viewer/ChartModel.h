#pragma once
// What a chart drawing shows, independent of its style: each body's short name, its sign and the
// marks it carries, the ascendant, and for the rasi chart the centre texts. Made from the chart
// element of a report template and the chart data of the report header (README.md).
#include <string>
#include <string_view>
#include <vector>

namespace hv::viewer {

enum class ChartKind { Rasi, Bhava, Sudarshana };
// The drawings of "[HEDR_ChartStyle]": Kerala and South Indian share the fixed-sign square.
enum class ChartStyle { SouthIndian, NorthIndian, EastIndian, SriLankan };
// The rings of the sudarshana chakra, counted from the ascendant, the Moon and the Sun.
enum class Ring { Lagna, Moon, Sun };

constexpr int kBodyMoon = 1, kBodySun = 2, kBodyLagna = 10, kBodyCount = 11;

// "csSouthIndian", "csNorthAntique", "csEastIndian", "csSriLankan"; any other name (the blank of
// an unknown style) draws the fixed-sign square.
ChartStyle chartStyleFromName(std::string_view name);
std::string chartStyleName(ChartStyle style);
// "rasi", "bhava", "sudarshana"; false for any other text.
bool chartKindFromName(std::string_view name, ChartKind& kind);
std::string chartKindName(ChartKind kind);
std::string ringName(Ring ring);

// The marks that the header appends to a body's longitude, in the chart font's characters: "?"
// retrograde, ")" exalted, "(" debilitated, ";" combust.
struct BodyMarks {
    bool retrograde = false;
    bool exalted = false;
    bool debilitated = false;
    bool combust = false;
    bool any() const { return retrograde || exalted || debilitated || combust; }
};
// The marks at the end of a longitude text such as "12:04:33?)".
BodyMarks decodeMarks(std::string_view longitude);
// The marks as visible text for an ordinary font: "R" retrograde, "↑" exalted, "↓" debilitated,
// "c" combust, in that order.
std::string visibleMarks(const BodyMarks& marks);

// One body as the report header describes it.
struct HeaderBody {
    int body = 0;
    std::string shortName;
    std::string longitude;
    BodyMarks marks;
};

// The report header's chart data: the style and the bodies' names and marks.
struct ChartHeader {
    ChartStyle style = ChartStyle::SouthIndian;
    std::string styleName;
    std::vector<HeaderBody> bodies;
    const HeaderBody* find(int body) const;
};

// One body in a chart: where it stands and what is written for it.
struct ChartBody {
    int body = 0;
    int sign = 0;  // 1 to 12
    std::string label;
    BodyMarks marks;
};

struct ChartModel {
    ChartKind kind = ChartKind::Rasi;
    ChartStyle style = ChartStyle::SouthIndian;
    std::vector<ChartBody> bodies;          // rasi and bhava charts, and rings without their own list
    std::vector<ChartBody> ringBodies[3];   // sudarshana rings with a list of their own (data-ring)
    std::vector<std::string> centre;        // centre lines of the rasi chart

    // The bodies shown in a ring: its own list when it has one, else the common list.
    const std::vector<ChartBody>& bodiesOf(Ring ring) const;
    // The sign of a body (0 when the chart does not place it).
    int signOf(int body) const;
    // The sign of the ascendant, body 10 (0 when the chart does not place it).
    int ascendantSign() const { return signOf(kBodyLagna); }
    // The sign from which a sudarshana ring counts its houses.
    int ringStartSign(Ring ring) const;
};

// The house (1 to 12) of `sign` counted from `startSign`; 0 when either is outside 1 to 12.
int houseFrom(int startSign, int sign);
// The sign of house `house` counted from `startSign`.
int signOfHouse(int startSign, int house);

// The body short names used when the header holds none (English).
std::string defaultShortName(int body);

}  // namespace hv::viewer
