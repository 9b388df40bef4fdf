// Yogas made by the pattern of the seven planets Moon to Saturn over the houses and sign kinds,
// counted from the lagna. Rahu, Ketu and the upagrahas never count.
#include "astro/engine/TkxYoga.h"

namespace hv {

namespace {

// The kind of sign a planet's house falls in.
bool movable(const TkxPlanet& p) { return p.House().Rasi().IsChara(); }
bool fixedSign(const TkxPlanet& p) { return p.House().Rasi().IsSthira(); }
bool dual(const TkxPlanet& p) { return p.House().Rasi().IsUbhaya(); }

}  // namespace

// Asks IsSevenSeries for the eight houses that are not kendras; the kendras 1, 4, 7 and 10 belong
// to NavaYoga, KutaYoga, ChhatraYoga and ChapaYoga. Houses 2, 5, 8 and 11 give one logic key,
// houses 3, 6, 9 and 12 the other, and a hit in the second loop would replace one from the first.
TkxYogaResult TkxYoga::ArdhaChandraYoga() {
    TkxYogaResult r;
    for (int h : {2, 5, 8, 11})
        if (IsSevenSeries(h)) {
            r.setPresent("rArdhaChandra", "rArdhaChandraPan", "YOGARDHA");
            break;
        }
    for (int h : {3, 6, 9, 12})
        if (IsSevenSeries(h)) {
            r.setPresent("rArdhaChandra", "rArdhaChandraApo", "YOGARDHA");
            break;
        }
    return r;
}

// Both loops are needed: the first keeps the planets out of even houses, the second rejects an
// empty odd house. Seven planets over six filled houses leave exactly one house with two.
TkxYogaResult TkxYoga::ChandraYoga() {
    TkxYogaResult r;
    for (int b = 1; b <= 7; ++b)
        if (house(b) % 2 == 0) return r;
    for (int h = 1; h <= 11; h += 2)
        if (planetsInHouse(h) == 0) return r;
    r.setPresent("rChandraYog", "rChandraExp", "YOGCHAND");
    return r;
}

// Two separate rules share this result: the exchange of L4 and L10 with an exalted lagna lord, and
// the series from house 10.
TkxYogaResult TkxYoga::ChapaYoga() {
    TkxYogaResult r;
    int lord4 = lordOf(4), lord10 = lordOf(10);
    if (lord4 != lord10 && planet(lordOf(1)).IsExalted() && house(lord4) == 10 && house(lord10) == 4)
        r.setPresent("rChapa", "rChapaExp", "YOGCHAPA");
    // When the exchange already holds, its name and code stay and the series only adds a second
    // logic line; setPresent here would wipe the first finding.
    if (IsSevenSeries(10)) {
        if (r.isPresent)
            r.appendLogic("rChapa2Exp");
        else
            r.setPresent("rChapa2", "rChapa2Exp", "YOGCHAPA2");
    }
    return r;
}

// The four kendras must all be occupied, but the remaining planets may stand anywhere. MangalaYoga
// asks the reverse: all seven planets in kendras, even if some kendra is empty.
TkxYogaResult TkxYoga::ChattussagaraYoga() {
    TkxYogaResult r;
    for (int h : {1, 4, 7, 10})
        if (planetsInHouse(h) == 0) return r;
    r.setPresent("rChathussagar", "rChathussagarExp", "YOGCHATHU");
    return r;
}

TkxYogaResult TkxYoga::ChhatraYoga() {
    TkxYogaResult r;
    if (IsSevenSeries(7)) r.setPresent("rChhatra", "rChhatraExp", "YOGCHHATRA");
    return r;
}

// DandaYoga, IshuYoga, SaktiYoga and YupaYoga share the test IsSevenInFourSeries, asked for houses
// 10, 4, 7 and 1.
TkxYogaResult TkxYoga::DandaYoga() {
    TkxYogaResult r;
    if (IsSevenInFourSeries(10)) r.setPresent("rDanda", "rDandaExp", "YOGDANDA");
    return r;
}

TkxYogaResult TkxYoga::IshuYoga() {
    TkxYogaResult r;
    if (IsSevenInFourSeries(4)) r.setPresent("rIshu", "rIshuExp", "YOGISHU");
    return r;
}

TkxYogaResult TkxYoga::KutaYoga() {
    TkxYogaResult r;
    if (IsSevenSeries(4)) r.setPresent("rKuta", "rKutaExp", "YOGKUTA");
    return r;
}

TkxYogaResult TkxYoga::MangalaYoga() {
    TkxYogaResult r;
    bool all = true;
    for (int b = 1; b <= 7; ++b) all = inKendra(b) && all;
    if (all) r.setPresent("rMangala", "rMangalaExp", "YOGMANGAL");
    return r;
}

// A sign is either movable, fixed or dual, so at most one of RajjuYoga, MusalaYoga and NalaYoga
// can hold in a chart.
TkxYogaResult TkxYoga::MusalaYoga() {
    TkxYogaResult r;
    bool all = true;
    for (int b = 1; b <= 7; ++b) all = fixedSign(planet(b)) && all;
    if (all) r.setPresent("rMusala", "rMusalaExp", "YOGMUSALA");
    return r;
}

TkxYogaResult TkxYoga::NalaYoga() {
    TkxYogaResult r;
    bool all = true;
    for (int b = 1; b <= 7; ++b) all = dual(planet(b)) && all;
    if (all) r.setPresent("rNala", "rNalaExp", "YOGNALA");
    return r;
}

TkxYogaResult TkxYoga::NavaYoga() {
    TkxYogaResult r;
    if (IsSevenSeries(1)) r.setPresent("rNava", "rNavaExp", "YOGNAVA");
    return r;
}

TkxYogaResult TkxYoga::RajjuYoga() {
    TkxYogaResult r;
    bool all = true;
    for (int b = 1; b <= 7; ++b) all = movable(planet(b)) && all;
    if (all) r.setPresent("rRajju", "rRajjuExp", "YOGRAJJU");
    return r;
}

TkxYogaResult TkxYoga::SaktiYoga() {
    TkxYogaResult r;
    if (IsSevenInFourSeries(7)) r.setPresent("rSakti", "rSaktiExp", "YOGSAKTI");
    return r;
}

// The even-house counterpart of ChandraYoga, with the same two conditions; one planet in an odd
// house is enough to rule it out.
TkxYogaResult TkxYoga::SamaduraYoga() {
    TkxYogaResult r;
    for (int b = 1; b <= 7; ++b)
        if (house(b) % 2 == 1) return r;
    for (int h = 2; h <= 12; h += 2)
        if (planetsInHouse(h) == 0) return r;
    r.setPresent("rSamadura", "rSamaduraExp", "YOGSAMAD");
    return r;
}

TkxYogaResult TkxYoga::YupaYoga() {
    TkxYogaResult r;
    if (IsSevenInFourSeries(1)) r.setPresent("rYupa", "rYupaExp", "YOGYUPA");
    return r;
}

}  // namespace hv
