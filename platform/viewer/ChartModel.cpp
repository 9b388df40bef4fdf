/*
 * Translates between the names in the markup and the chart enums, decodes body marks and answers
 * where a body stands. Signs and houses run from 1 to 12, and 0 stands for not placed. That zero
 * travels on: signOf returns it for an absent body, ringStartSign passes it through, and houseFrom
 * answers 0 for it.
 */
#include "platform/viewer/ChartModel.h"

#include <array>

namespace hv::viewer {

ChartStyle chartStyleFromName(std::string_view name) {
    if (name == "csNorthAntique") return ChartStyle::NorthIndian;
    if (name == "csEastIndian") return ChartStyle::EastIndian;
    if (name == "csSriLankan") return ChartStyle::SriLankan;
    return ChartStyle::SouthIndian;
}

std::string chartStyleName(ChartStyle style) {
    switch (style) {
        case ChartStyle::NorthIndian: return "csNorthAntique";
        case ChartStyle::EastIndian: return "csEastIndian";
        case ChartStyle::SriLankan: return "csSriLankan";
        case ChartStyle::SouthIndian: break;
    }
    return "csSouthIndian";
}

bool chartKindFromName(std::string_view name, ChartKind& kind) {
    if (name == "rasi") kind = ChartKind::Rasi;
    else if (name == "bhava") kind = ChartKind::Bhava;
    else if (name == "sudarshana") kind = ChartKind::Sudarshana;
    else return false;
    return true;
}

std::string chartKindName(ChartKind kind) {
    switch (kind) {
        case ChartKind::Bhava: return "bhava";
        case ChartKind::Sudarshana: return "sudarshana";
        case ChartKind::Rasi: break;
    }
    return "rasi";
}

std::string ringName(Ring ring) {
    switch (ring) {
        case Ring::Moon: return "moon";
        case Ring::Sun: return "sun";
        case Ring::Lagna: break;
    }
    return "lagna";
}

BodyMarks decodeMarks(std::string_view longitude) {
    BodyMarks marks;
    // Reads backwards and stops at the first character that is neither mark nor blank:
    // "12:04:33?)" sets exalted, then retrograde, and ends at the 3. The digits in front need no
    // parsing.
    for (size_t i = longitude.size(); i > 0; --i) {
        const char c = longitude[i - 1];
        if (c == '?') marks.retrograde = true;
        else if (c == ')') marks.exalted = true;
        else if (c == '(') marks.debilitated = true;
        else if (c == ';') marks.combust = true;
        else if (c == ' ') continue;
        else break;
    }
    return marks;
}

std::string visibleMarks(const BodyMarks& marks) {
    std::string out;
    if (marks.retrograde) out += "R";
    if (marks.exalted) out += "\xE2\x86\x91";      // ↑
    if (marks.debilitated) out += "\xE2\x86\x93";  // ↓
    if (marks.combust) out += "c";
    return out;
}

const HeaderBody* ChartHeader::find(int body) const {
    for (const HeaderBody& b : bodies)
        if (b.body == body) return &b;
    return nullptr;
}

const std::vector<ChartBody>& ChartModel::bodiesOf(Ring ring) const {
    const auto& own = ringBodies[static_cast<int>(ring)];
    return own.empty() ? bodies : own;
}

int ChartModel::signOf(int body) const {
    // The common list wins over the ring lists, which are tried in the order Lagna, Moon, Sun; the
    // first entry found decides.
    for (const ChartBody& b : bodies)
        if (b.body == body) return b.sign;
    for (const auto& ring : ringBodies)
        for (const ChartBody& b : ring)
            if (b.body == body) return b.sign;
    return 0;
}

int ChartModel::ringStartSign(Ring ring) const {
    switch (ring) {
        case Ring::Moon: return signOf(kBodyMoon);
        case Ring::Sun: return signOf(kBodySun);
        case Ring::Lagna: break;
    }
    return signOf(kBodyLagna);
}

int houseFrom(int startSign, int sign) {
    if (startSign < 1 || startSign > 12 || sign < 1 || sign > 12) return 0;
    // Adding 12 keeps the remainder from going negative: sign 2 counted from sign 10 gives (2 - 10
    // + 12) % 12 + 1 = 5.
    return (sign - startSign + 12) % 12 + 1;
}

// Inverse of houseFrom for numbers in range: house 5 from sign 10 gives (9 + 4) % 12 + 1 = 2.
// Nothing is checked here, so callers have to pass a start sign of 1 to 12 and a house of at least
// 1.
int signOfHouse(int startSign, int house) { return (startSign - 1 + house - 1) % 12 + 1; }

std::string defaultShortName(int body) {
    // The empty entry at 0 lets the body number serve as the index.
    static const std::array<const char*, 12> names{"", "Mo", "Su", "Me", "Ve", "Ma", "Ju", "Sa", "Ra", "Ke", "La", "Gu"};
    return body >= 1 && body <= kBodyCount ? names[body] : std::string();
}

}  // namespace hv::viewer
