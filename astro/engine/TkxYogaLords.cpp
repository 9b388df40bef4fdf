// Yogas made by the lords of houses (Ln = the lord of house n counted from the lagna), their
// placements, links and dignities. Where a rule counts houses from a lord, they are counted
// from the sign that lord occupies.
#include <initializer_list>
#include <string>

#include "astro/engine/TkxYoga.h"

namespace hv {

namespace {

constexpr int kMoon = 1, kSun = 2, kMercury = 3, kVenus = 4, kMars = 5, kJupiter = 6, kSaturn = 7;
// Signs run from 1 for Aries to 12 for Pisces; this is compared with lagnaSign().
constexpr int kAquarius = 11;

}  // namespace

// Needs a fixed sign on the lagna, a strong lord of house 2, 11 or 9 in a kendra from the Moon,
// and Jupiter as lord of house 2, 5 or 11. Each match calls setPresent again, which goes back to a
// single logic line, so the last matching candidate and owner decide the key.
TkxYogaResult TkxYoga::AkhandaSamrajyaYoga() {
    TkxYogaResult r;
    const int l2 = lordOf(2), l5 = lordOf(5), l9 = lordOf(9), l11 = lordOf(11);
    if (!objJCore.FromPos(10).HouseOf(1).Rasi().IsSthira()) return r;
    struct Candidate {
        int lord, firstKey;
    };
    // firstKey opens a run of three keys per candidate and i picks within it: rAkhanda1 to 3 for
    // L2, 4 to 6 for L11, 7 to 9 for L9. On an Aquarius lagna Jupiter owns houses 2 and 11, so a
    // qualifying L9 first sets rAkhanda7 and then rAkhanda9, which stays.
    for (Candidate c : {Candidate{l2, 1}, Candidate{l11, 4}, Candidate{l9, 7}}) {
        // House 1 is a kendra, so the Moon counted from itself would pass; the last test keeps it
        // out.
        bool qualifies = Strong(c.lord) >= 50 && FPower(c.lord) >= 0 && inKendraFrom(kMoon, c.lord) && c.lord != kMoon;
        if (!qualifies) continue;
        const int owners[3] = {l2, l5, l11};
        for (int i = 0; i < 3; ++i)
            if (owners[i] == kJupiter)
                r.setPresent("rAkhandaSamrajya", "rAkhanda" + std::to_string(c.firstKey + i), "YOGAKHANDA");
    }
    return r;
}

TkxYogaResult TkxYoga::AmsavataraYoga() {
    TkxYogaResult r;
    if (inKendra(kVenus) && inKendra(kJupiter) && inKendra(kSaturn) && planet(kSaturn).IsExalted() &&
        objJCore.FromPos(10).HouseOf(1).Rasi().IsChara())
        r.setPresent("rAmsavatara", "rAmsavataraExp", "YOGAMSAVATARA");
    return r;
}

// The lords of houses 1 and 2 exchange places. A shared lord needs no test of its own, since one
// planet cannot stand in both houses at once.
TkxYogaResult TkxYoga::AyatnadhanalabhaYoga() {
    TkxYogaResult r;
    if (house(lordOf(1)) == 2 && house(lordOf(2)) == 1) r.setPresent("rAyatnaDhana", "rAyatnaDhanaExp", "YOGAYATNA");
    return r;
}

// A ring of three rather than an exchange: each lord stands in the house of the next, and L11
// closes the ring in house 1.
TkxYogaResult TkxYoga::BahudravyarjanaYoga() {
    TkxYogaResult r;
    if (house(lordOf(1)) == 2 && house(lordOf(2)) == 11 && house(lordOf(11)) == 1)
        r.setPresent("rBahuDravya", "rBahuDravyaExp", "YOGBAHU");
    return r;
}

TkxYogaResult TkxYoga::BheriYoga() {
    TkxYogaResult r;
    if (inKendraFrom(kJupiter, kVenus) && inKendraFrom(kJupiter, lordOf(1)) && Superb(lordOf(9)))
        r.setPresent("rBheri", "rBheriExp", "YOGBHERI");
    return r;
}

// Jupiter must be in a kendra from L9, Venus from L11, and Mercury from L1 or L10. Each lord must
// differ from the planet it is paired with, because a planet is in house 1 from itself and would
// pass unaided. When Mercury fits both L1 and L10, the lagna line is the one kept.
TkxYogaResult TkxYoga::BrahmaYoga() {
    TkxYogaResult r;
    const int l9 = lordOf(9), l11 = lordOf(11), l1 = lordOf(1), l10 = lordOf(10);
    if (l9 == kJupiter || !inKendraFrom(l9, kJupiter)) return r;
    if (l11 == kVenus || !inKendraFrom(l11, kVenus)) return r;
    if (l1 != kMercury && inKendraFrom(l1, kMercury))
        r.setPresent("rBrahma", "rBrahmaLagExp", "YOGBRAHMA");
    else if (l10 != kMercury && inKendraFrom(l10, kMercury))
        r.setPresent("rBrahma", "rBrahmaTenExp", "YOGBRAHMA");
    return r;
}

TkxYogaResult TkxYoga::ChamaraYoga() {
    TkxYogaResult r;
    const int l1 = lordOf(1);
    if (planet(l1).IsExalted() && inKendra(l1) && joinedOrAspected(l1, kJupiter) && l1 != kJupiter)
        r.setPresent("rChamara", "rChamaraExp", "YOGCHAMARA");
    return r;
}

// Asks for an aspect alone, where ChamaraYoga also accepts a conjunction through joinedOrAspected.
TkxYogaResult TkxYoga::DehapushtiYoga() {
    TkxYogaResult r;
    const int l1 = lordOf(1);
    if (planet(l1).House().Rasi().IsChara() &&
        (planet(l1).IsAspectedByAPlanet(kVenus) || planet(l1).IsAspectedByAPlanet(kJupiter)))
        r.setPresent("rDehaPushti", "rDehaPushtiExp", "YOGDEHAPUSHTI");
    return r;
}

TkxYogaResult TkxYoga::DevendraYoga() {
    TkxYogaResult r;
    if (objJCore.FromPos(10).HouseOf(1).Rasi().IsSthira() && house(lordOf(1)) == 11 && house(lordOf(11)) == 1 &&
        house(lordOf(2)) == 10 && house(lordOf(10)) == 2)
        r.setPresent("rDevendra", "rDevendraExp", "YOGDEVENDRA");
    return r;
}

// Rules 1 to 5 each name a different lord of house 5, rules 6 to 11 a different lagna lord, so at
// most one rule of each group can match. If both groups match, the later one overwrites slot 1,
// and the result still has one logic line.
TkxYogaResult TkxYoga::DhanaYoga() {
    TkxYogaResult r;
    r.isPresent = false;
    auto hold = [&](const char* key) {
        r.NoOfLogic = 1;
        r.isPresent = true;
        r.Logic[1] = key;
    };
    // The lord of house 5 in house 5 with the two (or one) named planets in house 11.
    auto fifth = [&](int lord, std::initializer_list<int> inEleventh) {
        if (lordOf(5) != lord || house(lord) != 5) return false;
        for (int b : inEleventh)
            if (house(b) != 11) return false;
        return true;
    };
    // The lagna lord in house 1, joined with or aspected by each of the named planets.
    auto first = [&](int lord, std::initializer_list<int> linked) {
        if (lordOf(1) != lord || house(lord) != 1) return false;
        for (int b : linked)
            if (!joinedOrAspected(lord, b)) return false;
        return true;
    };
    // On a Gemini lagna (sign 3) house 5 is Libra (sign 7), owned by Venus, so Venus in house 5
    // with Saturn in house 11 gives rDhana1.
    if (fifth(kVenus, {kSaturn})) hold("rDhana1");
    if (fifth(kMercury, {kMoon, kMars})) hold("rDhana2");
    if (fifth(kSaturn, {kMars, kMercury})) hold("rDhana3");
    if (fifth(kSun, {kJupiter, kMoon})) hold("rDhana4");
    if (fifth(kJupiter, {kMars, kMoon})) hold("rDhana5");
    if (first(kSun, {kMars, kJupiter})) hold("rDhana6");
    if (first(kMoon, {kMars, kJupiter})) hold("rDhana7");
    if (first(kMars, {kMoon, kVenus, kSaturn})) hold("rDhana8");
    if (first(kMercury, {kVenus, kSaturn})) hold("rDhana9");
    if (first(kJupiter, {kMercury, kMars})) hold("rDhana10");
    if (first(kVenus, {kSaturn, kMercury})) hold("rDhana11");
    if (r.isPresent) {
        r.Name = "rDhana";
        r.Description = "YOGDHANA";
    }
    return r;
}

TkxYogaResult TkxYoga::GadgadhiYoga() {
    TkxYogaResult r;
    if (planet(lordOf(1)).IsInKendraOrTrikona() && house(lordOf(2)) == 9 && house(lordOf(9)) == 2)
        r.setPresent("rGadGadhi", "rGadGadhiExp", "YOGGADGADHI");
    return r;
}

TkxYogaResult TkxYoga::GandharvaYoga() {
    TkxYogaResult r;
    const int l10 = lordOf(10);
    // The house of L10 is counted here from sign numbers. With the lagna in sign 10 and L10 in
    // sign 4, 4 - 10 = -6, plus 12 is 6, plus 1 is house 7, one of the three admitted.
    int h10 = (*objJCore.PlanetRef)[l10].Rasi - lagnaSign();
    if (h10 < 0) h10 += 12;
    ++h10;
    if ((h10 == 3 || h10 == 7 || h10 == 11) && house(lordOf(1)) == house(kJupiter) && planet(kSun).IsExalted() &&
        house(kMoon) == 9)
        r.setPresent("rGandharva", "rGandharvaExp", "YOGGANDHARVA");
    return r;
}

TkxYogaResult TkxYoga::GauriYoga() {
    TkxYogaResult r;
    const int l9 = lordOf(9);
    // On a Scorpio lagna house 9 is Cancer and the Moon itself is L9; the rule wants two separate
    // planets, so that lagna never has this yoga.
    if (l9 != kMoon && planet(l9).IsInKendraOrTrikona() && planet(kMoon).IsInKendraOrTrikona() && ownOrExalted(l9) &&
        ownOrExalted(kMoon))
        r.setPresent("rGauri", "rGauriExp", "YOGGAURI");
    // The dignity lines have to follow setPresent, which puts NoOfLogic back to 1; added earlier,
    // they would drop out of the count.
    if (r.isPresent) appendDignityLines(r, {l9, kMoon});
    return r;
}

TkxYogaResult TkxYoga::LakshmiYoga() {
    TkxYogaResult r;
    if (Superb(lordOf(1)) && Superb(lordOf(9)) && inKendra(lordOf(9))) r.setPresent("rLakshmi", "rLakshmiExp", "YOGLAKSHMI");
    return r;
}

TkxYogaResult TkxYoga::ParvathaYoga() {
    TkxYogaResult r;
    // Saturn owns Capricorn and Aquarius, so on an Aquarius lagna it is both L1 and L12 and would
    // be in a kendra from itself in every such chart.
    if (lagnaSign() != kAquarius && inKendraFrom(lordOf(1), lordOf(12)))
        r.setPresent("rParvatha", "rParvathaExp", "YOGPARVATH");
    return r;
}

// The branches are ranked: the mutual kendra of L4 and L9 comes first, then L4 joined with L10,
// then L4 aspected by L10. Only the first that holds supplies the logic line; the name and code
// are the same for each.
TkxYogaResult TkxYoga::KahalaYoga() {
    TkxYogaResult r;
    const int l1 = lordOf(1), l4 = lordOf(4), l9 = lordOf(9), l10 = lordOf(10);
    if (inKendraFrom(l4, l9) && lagnaSign() != kAquarius && Superb(l1))
        r.setPresent("rKahala", "rKahalExpMut", "YOGKAHAL");
    else if (Superb(l4) && planet(l4).IsJoiningAPlanet(l10))
        r.setPresent("rKahala", "rKahalExpCon", "YOGKAHAL");
    else if (Superb(l4) && planet(l4).IsAspectedByAPlanet(l10))
        r.setPresent("rKahala", "rKahalExpAsp", "YOGKAHAL");
    return r;
}

// Built like GauriYoga with Venus in place of the Moon. Venus is L9 on Virgo and Aquarius lagnas,
// which therefore never have this yoga.
TkxYogaResult TkxYoga::MahalakshmiYoga() {
    TkxYogaResult r;
    const int l9 = lordOf(9);
    if (l9 != kVenus && planet(l9).IsInKendraOrTrikona() && planet(kVenus).IsInKendraOrTrikona() &&
        ownOrExalted(l9) && ownOrExalted(kVenus))
        r.setPresent("rMahaLaksh", "rMahaLakshExp", "YOGMAHALAKSHMI");
    if (r.isPresent) appendDignityLines(r, {l9, kVenus});
    return r;
}

TkxYogaResult TkxYoga::SreenathaYoga() {
    TkxYogaResult r;
    const int l9 = lordOf(9);
    for (int b : {kMercury, kVenus, l9})
        if (!ownOrExalted(b)) return r;
    for (int b : {kMercury, kVenus, l9})
        if (!planet(b).IsInKendraOrTrikona()) return r;
    r.setPresent("rSreeNath", "rSreeNathExp", "YOGSREENATH");
    appendDignityLines(r, {kMercury, kVenus, l9});
    return r;
}

TkxYogaResult TkxYoga::SankhaYoga() {
    TkxYogaResult r;
    if (inKendraFrom(lordOf(5), lordOf(6)) && Superb(lordOf(1))) r.setPresent("rSankha", "rSankhaExp", "YOGSANKHA");
    return r;
}

TkxYogaResult TkxYoga::JayaYoga() {
    TkxYogaResult r;
    if (planet(lordOf(6)).IsDebilitated() && planet(lordOf(10)).IsExalted()) r.setPresent("rJaya", "rJayaExp", "YOGJAYA");
    return r;
}

TkxYogaResult TkxYoga::VidyutYoga() {
    TkxYogaResult r;
    const int l11 = lordOf(11);
    if (planet(l11).IsExalted() && house(kVenus) == house(l11) && inKendraFrom(lordOf(1), l11))
        r.setPresent("rVidyut", "rVidyutExp", "YOGVIDYUT");
    return r;
}

// A ring of three lords, 5 to 9, 9 to 10 and 10 back to 5.
TkxYogaResult TkxYoga::SivaYoga() {
    TkxYogaResult r;
    if (house(lordOf(5)) == 9 && house(lordOf(9)) == 10 && house(lordOf(10)) == 5) r.setPresent("rSiva", "rSivaExp", "YOGSIVA");
    return r;
}

TkxYogaResult TkxYoga::IndraYoga() {
    TkxYogaResult r;
    if (house(lordOf(5)) == 11 && house(lordOf(11)) == 5 && house(kMoon) == 5) r.setPresent("rIndra", "rIndraExp", "YOGINDRA");
    return r;
}

TkxYogaResult TkxYoga::RaviYoga() {
    TkxYogaResult r;
    const int l10 = lordOf(10);
    // Saturn is L10 on Aries and Taurus lagnas; without the last test it would meet both house 3
    // conditions alone.
    if (house(kSun) == 10 && house(l10) == 3 && house(kSaturn) == 3 && l10 != kSaturn)
        r.setPresent("rRavi", "rRaviExp", "YOGRAVI");
    return r;
}

// This is the first half of the test in DehapushtiYoga, so a chart with that yoga has this one as
// well.
TkxYogaResult TkxYoga::SadaSancharaYoga() {
    TkxYogaResult r;
    if (planet(lordOf(1)).House().Rasi().IsChara()) r.setPresent("rSadaSanchara", "rSadaSancharaExp", "YOGSANCHARA");
    return r;
}

TkxYogaResult TkxYoga::MathrumooladhanaYoga() {
    TkxYogaResult r;
    const int l2 = lordOf(2), l4 = lordOf(4);
    if (l2 == l4) return r;
    if (planet(l2).IsJoiningAPlanet(l4))
        r.setPresent("rMathruMoolaDhan", "rMathruMoolaJoin", "YOGMATHRU");
    else if (planet(l2).IsAspectedByAPlanet(l4))
        r.setPresent("rMathruMoolaDhan", "rMathruMoolaAsp", "YOGMATHRU");
    return r;
}

// L1, L2 and Venus must first pass the same strength limits as in AkhandaSamrajyaYoga. A
// conjunction of L2 with L7 is then tried before an aspect, so one logic line is kept even if both
// hold.
TkxYogaResult TkxYoga::KalathramooladhanaYoga() {
    TkxYogaResult r;
    const int l1 = lordOf(1), l2 = lordOf(2), l7 = lordOf(7);
    for (int b : {l1, l2, kVenus})
        if (Strong(b) < 50 || FPower(b) < 0) return r;
    // On an Aries lagna Venus owns houses 2 and 7, on a Libra lagna Mars does; there are then no
    // two lords to link.
    if (l7 == l2) return r;
    if (planet(l2).IsJoiningAPlanet(l7))
        r.setPresent("rKalathraMoola", "rKalathraMoolaJoin", "YOGKALATHRA");
    else if (planet(l2).IsAspectedByAPlanet(l7))
        r.setPresent("rKalathraMoola", "rKalathraMoolaAsp", "YOGKALATHRA");
    return r;
}

}  // namespace hv
