// The great-person yogas and the other yogas of planets in kendras and trikonas from the lagna.
#include <string>

#include "astro/engine/TkxYoga.h"

namespace hv {

namespace {

constexpr int kMoon = 1, kMercury = 3, kVenus = 4, kMars = 5, kJupiter = 6, kSaturn = 7;

// A planet in a kendra that is exalted (logic key name + "ExpExl") or in its own sign
// (name + "ExpKen"). The yoga's text calls the planet strong, so a combust planet gets a second
// line that says combustion weakens it and the yoga with it.
TkxYogaResult greatPerson(const TkxPlanet& p, const char* name, const char* code) {
    TkxYogaResult r;
    if (!p.IsInKendra()) return r;
    if (p.IsExalted())
        r.setPresent(name, std::string(name) + "ExpExl", code);
    else if (p.IsInOwnHouse())
        r.setPresent(name, std::string(name) + "ExpKen", code);
    if (r.isPresent && p.IsCombust()) r.appendLogic(TkxYoga::kCombustLogic, {planetKey(p.Value())});
    return r;
}

}  // namespace

TkxYogaResult TkxYoga::RuchakaYoga() { return greatPerson(planet(kMars), "rRuchaka", "YOGRUCHAKA"); }
TkxYogaResult TkxYoga::BhadraYoga() { return greatPerson(planet(kMercury), "rBhadra", "YOGBHADRA"); }
TkxYogaResult TkxYoga::HamsaYoga() { return greatPerson(planet(kJupiter), "rHamsa", "YOGHAMSA"); }
TkxYogaResult TkxYoga::MalavyaYoga() { return greatPerson(planet(kVenus), "rMalavya", "YOGMALAVYA"); }
TkxYogaResult TkxYoga::SasaYoga() { return greatPerson(planet(kSaturn), "rSasaMaha", "YOGSASA"); }

TkxYogaResult TkxYoga::RajalakshnaYoga() {
    TkxYogaResult r;
    for (int b : {kMoon, kMercury, kVenus, kJupiter})
        if (!inKendra(b)) return r;
    r.setPresent("rRajaLaksh", "rRajaLakshExp", "YOGRAJALAK");
    return r;
}

TkxYogaResult TkxYoga::SareeraSoukhyaYoga() {
    TkxYogaResult r;
    for (int b : {lordOf(1), kVenus, kJupiter})
        if (!inKendra(b)) return r;
    r.setPresent("rSareeraSoukya", "rSareeraSoukyaExp", "YOGSAREERA");
    return r;
}

TkxYogaResult TkxYoga::SaraswathiYoga() {
    TkxYogaResult r;
    for (int b : {kJupiter, kVenus, kMercury})
        if (!planet(b).IsInKendra() && !planet(b).IsInTrikona()) return r;
    if (Strong(kJupiter) < 50) return r;
    r.setPresent("rSaraswati", "rSaraswatiExp", "YOGSARASWATHI");
    return r;
}

}  // namespace hv
