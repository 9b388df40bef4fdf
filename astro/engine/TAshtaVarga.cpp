/*
 * Turns the signs of a chart into ashtakavarga texts. The constructor takes the signs once; the
 * bhinna, prasthara and sarva queries put a body and a contributor into a copy of them and go
 * through FindAshtaVarga, where contributor 0 asks for the sum over contributors and 0 for both
 * asks for the sum over bodies too. The reductions form a chain: trikona works on the bhinna
 * digits, ekadhipatya on the trikona result and the occupied signs. Between these steps values
 * travel as twelve characters, so each must fit one digit.
 */
#include "astro/engine/TAshtaVarga.h"

#include <algorithm>

#include "astro/chart/TkxJCore.h"
#include "foundation/Errors.h"
#include "foundation/StrUtil.h"

namespace hv {

namespace {

// Benefic places by body 1-7 (rows) from the Moon, Sun, Mercury, Venus, Mars, Jupiter, Saturn
// and the Lagna (columns); Rahu and Ketu give no points.
const char* const kPatterns[8][8] = {
    {},
    {"101001100110", "001001110110", "101110110110", "001110101110", "011011001110", "100100110111", "001011000010", "001001000110"},
    {"001001000110", "110100111110", "001011001111", "000001100001", "110100111110", "000011001010", "110100111110", "001101000111"},
    {"010101010110", "000011001011", "101011001111", "111110011010", "110100111110", "000001010011", "110100111110", "110101010110"},
    {"111110011011", "000000010011", "001011001010", "111110011110", "001011001011", "000010011110", "001110011110", "111110011010"},
    {"001001000010", "001011000110", "001011000010", "000001010011", "110100110110", "000001000111", "100100111110", "101001000110"},
    {"010010101010", "111100111110", "110111001110", "010011001110", "110100110110", "111100110110", "001011000001", "110111101110"},
    {"001001000010", "110100110110", "000001011111", "000001000011", "001011000111", "000011000011", "001011000010", "101101000110"},
};

// Gives one character per sign only while each value is 0 to 9. Bhinna counts keep to that: eight
// contributors can give a point, so 8 is the highest, and the reductions only lower values.
std::string digitsOf(const std::array<int, 13>& values) {
    std::string text;
    for (int k = 1; k <= 12; ++k) text += std::to_string(values[k]);
    return text;
}

// The inverse of digitsOf: character k - 1 goes to slot k, and slot 0 stays 0. Only the length is
// checked here, so the caller must pass decimal digits.
std::array<int, 13> valuesOf(const std::string& digits) {
    if (digits.size() != 12) throw InvalidArgumentError("An ashtakavarga text has twelve digits: \"" + digits + "\"");
    std::array<int, 13> v{};
    for (int k = 1; k <= 12; ++k) v[k] = digits[k - 1] - '0';
    return v;
}

// Narrower than the check in FindAshtaVarga, which also takes body 0 for the totals. Row 0 of
// kPatterns holds null pointers, from which no std::string may be built.
void requireBody(int planet) {
    if (planet < 1 || planet > 7)
        throw IndexError("Index " + std::to_string(planet) + " out of bounds for the bodies 1 to 7");
}

}  // namespace

TAshtaVarga::TAshtaVarga(TkxJCore& chart) : jCore(chart) {
    TkxContainer view = chart.FromPos(10);
    for (int b = 1; b <= 11; ++b) ashtaVargaParam.aRasi[b] = view.PlanetOf(b).House().Rasi().Value();
}

// The Lagna is the eighth column of kPatterns but contributor 10, hence the separate assignment.
// Contributors 8 and 9 get twelve zeros rather than a blank, so that FindAshtaVarga can turn and
// add all ten rows without a special case.
TAsht TAshtaVarga::tableOf(int planet) {
    requireBody(planet);
    TAsht t;
    for (int c = 1; c <= 7; ++c) t.S[c] = kPatterns[planet][c - 1];
    t.S[8] = t.S[9] = "000000000000";
    t.S[10] = kPatterns[planet][7];
    return t;
}

TParaRasi TAshtaVarga::queryFor(int planet, int from) const {
    TParaRasi q = ashtaVargaParam;
    q.intForPlanet = planet;
    q.intFromPlanet = from;
    return q;
}

std::string TAshtaVarga::FindAshtaVarga(const TParaRasi& query) const {
    int p = query.intForPlanet, c = query.intFromPlanet;
    if (p < 0 || p > 7) throw IndexError("Index " + std::to_string(p) + " out of bounds for the bodies 0 to 7");
    if (c < 0 || c > 10) throw IndexError("Index " + std::to_string(c) + " out of bounds for the contributors 0 to 10");
    if (p == 0 && c != 0) return " ";

    std::array<std::array<std::string, 11>, 8> rows;
    std::array<std::string, 8> bhinna;
    for (int body = 1; body <= 7; ++body) {
        TAsht table = tableOf(body);
        std::array<int, 13> counts{};
        for (int from = 1; from <= 10; ++from) {
            const std::string& pattern = table.S[from];
            // Turned so that character k tells whether sign k gets a point.
            std::string row = StrUtil::StrLeft(StrUtil::StrRight(pattern, query.aRasi[from] - 1) + pattern, 12);
            // Example: for a contributor in sign 3 the last two characters of the pattern move to
            // the front, so its first character lands at k = 3, the contributor's own sign.
            for (int k = 1; k <= 12; ++k) counts[k] += row[k - 1] - '0';
            rows[body][from] = row;
        }
        bhinna[body] = digitsOf(counts);
    }
    if (p != 0) return c == 0 ? bhinna[p] : rows[p][c];

    std::string sarva;
    // Here k counts from 0, so it stands for sign k + 1. A total can have two digits, and totals
    // of 28 and 31 come out as "2831"; this text therefore cannot be split by position or passed
    // to the reductions.
    for (int k = 0; k < 12; ++k) {
        int sum = 0;
        for (int body = 1; body <= 7; ++body) sum += bhinna[body][k] - '0';
        sarva += std::to_string(sum);
    }
    return sarva;
}

std::string TAshtaVarga::BinAshtaVarga(int planet) { return FindAshtaVarga(queryFor(planet, 0)); }

std::string TAshtaVarga::PrastharaAshtaVarga(int planet, int from) { return FindAshtaVarga(queryFor(planet, from)); }

std::string TAshtaVarga::SarvaAshtaVarga() { return FindAshtaVarga(queryFor(0, 0)); }

std::string TAshtaVarga::TrikonaReductionAshtaVarga(int planet) {
    requireBody(planet);
    return trikonaReduction(FindAshtaVarga(queryFor(planet, 0)));
}

std::string TAshtaVarga::EkadipathyaReductionAshtaVarga(int planet) {
    std::string reduced = TrikonaReductionAshtaVarga(planet);
    // Occupied: any of the bodies Moon to Saturn in the sign, read from the chart's records
    // without renumbering its houses.
    std::array<bool, 13> occupied{};
    // The counts rest on the signs stored at construction, while occupancy is read from the
    // records at the time of the call. Signs outside 1-12 are skipped, which keeps the index
    // within the array.
    const TkxPlanetRefArray& refs = *jCore.PlanetRef;
    for (int b = 1; b <= 7; ++b)
        if (refs[b].Rasi >= 1 && refs[b].Rasi <= 12) occupied[refs[b].Rasi] = true;
    return ekadhipatyaReduction(reduced, occupied);
}

std::string TAshtaVarga::trikonaReduction(const std::string& digits) {
    std::array<int, 13> v = valuesOf(digits);
    for (int first = 1; first <= 4; ++first) {
        // The references write straight into v, so the amount to subtract must be fixed before any
        // of the three changes. Example: 3, 5, 2 become 1, 3, 0, while 0, 0, 4 become 0, 0, 0.
        int& x = v[first];
        int& y = v[first + 4];
        int& z = v[first + 8];
        // Two zeros clear the group; otherwise the smallest is taken from each (one zero changes
        // nothing, three equal values become 0).
        int least = (x == 0) + (y == 0) + (z == 0) >= 2 ? std::max({x, y, z}) : std::min({x, y, z});
        x = std::max(0, x - least);
        y = std::max(0, y - least);
        z = std::max(0, z - least);
    }
    return digitsOf(v);
}

std::string TAshtaVarga::ekadhipatyaReduction(const std::string& digits, const std::array<bool, 13>& occupied) {
    std::array<int, 13> v = valuesOf(digits);
    // The pairs of signs with one lord; (4, 5) and (3, 6) have two lords and are never reduced.
    const int pairs[4][2] = {{2, 7}, {1, 8}, {12, 9}, {11, 10}};
    for (const auto& pair : pairs) {
        int a = pair[0], b = pair[1];
        int u = v[a], w = v[b];
        // A pair stays as it is when either sign has no points left or when both are occupied.
        if (u == 0 || w == 0 || (occupied[a] && occupied[b])) continue;
        if (occupied[a] != occupied[b]) {
            // The occupied sign keeps its points and only the empty one changes. Example: occupied
            // 3 against empty 5 leaves 3 and 3; occupied 4 against empty 4 leaves 4 and 0.
            int& empty = occupied[a] ? v[b] : v[a];
            int full = occupied[a] ? u : w;
            empty = full >= empty ? 0 : full;
        } else if (u == w) {
            v[a] = v[b] = 0;
        } else {
            // Both signs are empty and differ, so both take the smaller value: 5 and 2 become 2
            // and 2.
            v[a] = v[b] = std::min(u, w);
        }
    }
    return digitsOf(v);
}

}  // namespace hv
