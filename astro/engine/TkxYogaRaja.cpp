// Raja yogas, cancelled debilitation and exchanges of lords: rules that gather several
// findings into one result, one logic line (with its parameters) per finding.
#include <utility>
#include <vector>

#include "astro/engine/TkxYoga.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

constexpr int kMoon = 1;

}  // namespace

TkxYogaResult TkxYoga::RajaYoga() {
    TkxYogaResult r;
    // appendLogic leaves the presence, name and code alone, so every finding must also call mark.
    // setPresent would not do, as it discards the lines gathered so far.
    auto mark = [&r] {
        r.isPresent = true;
        r.Name = "rRajaYoga";
        r.Description = "rRajaYogaResult";
    };
    // Every kendra with every trikona, house 1 not paired with itself.
    static constexpr std::pair<int, int> kPairs[] = {{1, 4}, {1, 5}, {1, 7}, {1, 9},  {1, 10}, {4, 5},
                                                     {4, 9}, {5, 7}, {5, 10}, {7, 9}, {9, 10}};
    for (auto [a, b] : kPairs) {
        int link = CheckLordsForRajaYoga(a, b);
        if (link == 0) continue;
        r.appendLogic(link == 1 ? "rRajaYogaLAE" : "rRajaYogaLC", {positionKey(a), positionKey(b)});
        mark();
    }
    // Taken before the dignity lines are added, while NoOfLogic still equals the number of linked
    // pairs.
    int links = r.NoOfLogic;
    std::vector<int> dignified;
    for (int b = 1; b <= 7; ++b) {
        TkxPlanet p = planet(b);
        if ((p.IsExalted() || p.IsInOwnHouse() || p.IsInMoolaTrikonaRasi()) && p.IsInKendra()) dignified.push_back(b);
    }
    if (dignified.size() >= 3) {
        r.appendLogic("rRajaYogaNote", {numberKey(static_cast<int>(dignified.size()))});
        appendDignityLines(r, dignified, true);
        mark();
        // Three or more dignified planets weigh as much as three links. Alone they grade as
        // rStrongRYoga (3); with two linked pairs the total is 5 and the grade is rExRajaYoga.
        links += 3;
    }
    static constexpr const char* kGrade[] = {"", "rHasRYoga", "rBenRYoga", "rStrongRYoga", "rVStrongRYoga"};
    if (links >= 5)
        r.appendLogic("rExRajaYoga");
    else if (links >= 1)
        r.appendLogic(kGrade[links]);
    return r;
}

// Each debilitated planet with at least one cancelling condition adds a heading line and one line
// per condition held. That is at most 8 lines for each of 7 planets, 56 in all, exactly what
// appendLogic accepts.
TkxYogaResult TkxYoga::NeechabhangaRajaYoga() {
    TkxYogaResult r;
    for (int p = 1; p <= 7; ++p) {
        if (!planet(p).IsDebilitated()) continue;
        const int sign = (*objJCore.PlanetRef)[p].Rasi;
        const int d = kxConstants::kxRasiLord[sign];
        const int e = TkxRasi(objJCore.PlanetRef, sign).ExaltedPlanet();
        const int h = house(p);
        // The exaltation sign lies opposite the debilitation sign, so x is the lord of the sign
        // where p is exalted. For Mars debilitated in Cancer in house 4, seventh is 10; from house
        // 9 it wraps to 3.
        const int seventh = h + 6 > 12 ? h - 6 : h + 6;
        const int x = lordOf(seventh);
        // The order must match kKeys, which is read with the same index. Mercury debilitated in
        // Pisces shows why x != p is tested: it owns Virgo, its own exaltation sign.
        const bool held[7] = {
            d != kMoon && inKendraFrom(kMoon, d),
            inKendra(d),
            e >= 1 && e <= 7 && e != kMoon && inKendraFrom(kMoon, e),
            e >= 1 && e <= 7 && inKendra(e),
            x != p && x != kMoon && inKendraFrom(kMoon, x),
            x != p && inKendra(x),
            kxConstants::kxRasiLord[(*objJCore.PlanetRef)[d].Rasi] == p,
        };
        static constexpr const char* kKeys[7] = {"rLordDebilMoonKendra",  "rLordDebilLagnaKendra", "rExaltDebilMoonKendra",
                                                 "rExaltDebilLagnaKendra", "rExaltLordMoonKendra", "rExaltLordLagnaKendra",
                                                 "rDebilExchange"};
        bool cancelled = false;
        for (bool c : held) cancelled = cancelled || c;
        if (!cancelled) continue;
        r.isPresent = true;
        r.Name = "rNeechaBangaYog";
        r.Description = "YOGNEECHABANGA";
        r.appendLogic("rNeechaHouseDebil", {planetKey(p)});
        for (int i = 0; i < 7; ++i)
            if (held[i]) r.appendLogic(kKeys[i]);
    }
    return r;
}

TkxYogaResult TkxYoga::ParivartanaYoga() {
    TkxYogaResult r;
    auto admitted = [](int h) { return h != 3 && h != 6 && h != 8 && h != 12; };
    for (int h = 1; h <= 12; ++h) {
        int j = house(lordOf(h));
        // h < j reports an exchange once and drops a lord in its own house. For houses 2 and 9 the
        // match comes at h = 2; at h = 9, j is 2 and fails.
        if (!(house(lordOf(j)) == h && h < j)) continue;
        if (!admitted(h) || !admitted(j)) continue;
        r.appendLogic("rParivartanaNote", {positionKey(h), positionKey(j)});
        r.isPresent = true;
        r.Name = "rParivartanaYoga";
        r.Description = "rParivartanaResult1";
    }
    return r;
}

}  // namespace hv
