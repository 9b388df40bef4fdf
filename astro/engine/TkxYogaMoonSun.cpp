// Yogas counted from the Moon, the Sun or another planet rather than only from the lagna.
#include <initializer_list>

#include "astro/engine/TkxYoga.h"

namespace hv {

namespace {

// kLagna is not a planet; it lets houseFrom count from the lagna in the same way as from a body.
constexpr int kMoon = 1, kSun = 2, kMercury = 3, kVenus = 4, kMars = 5, kJupiter = 6, kSaturn = 7, kRahu = 8,
              kLagna = 10;

bool oneOf(int value, std::initializer_list<int> set) {
    for (int v : set)
        if (v == value) return true;
    return false;
}

}  // namespace

// All three planets must fall in houses 6 to 8 from the Moon, but they may share a house and none
// of the three houses has to be filled.
TkxYogaResult TkxYoga::AdhiYoga() {
    TkxYogaResult r;
    for (int b : {kJupiter, kVenus, kMercury})
        if (!oneOf(houseFrom(kMoon, b), {6, 7, 8})) return r;
    r.setPresent("rAdhi", "rAdhiExp", "YOGADHI");
    return r;
}

// One planet in house 10 from either reference is enough. The first hit returns, because further
// hits would only set the same keys again.
TkxYogaResult TkxYoga::AmalaYoga() {
    TkxYogaResult r;
    for (int reference : {kLagna, kMoon})
        for (int b : {kJupiter, kMercury, kVenus})
            if (houseFrom(reference, b) == 10) {
                r.setPresent("rAmala", "rAmalaExp", "YOGAMALA");
                return r;
            }
    return r;
}

// The Sun is left out of the list, so the Sun alone in house 12 from the Moon does not make the
// yoga. SunabhaYoga uses the same five planets for house 2.
TkxYogaResult TkxYoga::AnabhaYoga() {
    TkxYogaResult r;
    for (int b : {kMercury, kVenus, kMars, kJupiter, kSaturn})
        if (houseFrom(kMoon, b) == 12) {
            r.setPresent("rAnabha", "rAnabhaExp", "YOGANABHA");
            return r;
        }
    return r;
}

// Holds when planets stand on both sides of the Moon. Only isPresent of the two results is used,
// so their logic lines are not carried over.
TkxYogaResult TkxYoga::DhurudhuraYoga() {
    TkxYogaResult r;
    if (SunabhaYoga().isPresent && AnabhaYoga().isPresent) r.setPresent("rDhuru", "rDhuruExp", "YOGDHURU");
    return r;
}

// The counts chain from body to body and include the starting house. With the Sun in house 1,
// Mercury is in 2, the Moon in 12, and Jupiter in 4 or 8.
TkxYogaResult TkxYoga::BhaskaraYoga() {
    TkxYogaResult r;
    if (houseFrom(kSun, kMercury) == 2 && houseFrom(kMercury, kMoon) == 11 &&
        oneOf(houseFrom(kMoon, kJupiter), {5, 9}))
        r.setPresent("rBhaskara", "rBhaskaraExp", "YOGBHASKARA");
    return r;
}

// With the Moon in house 4, Rahu must be in 5 and the Sun and Mars both in 7.
TkxYogaResult TkxYoga::BudhaYoga() {
    TkxYogaResult r;
    if (house(kJupiter) == 1 && inKendra(kMoon) && houseFrom(kMoon, kRahu) == 2 && houseFrom(kRahu, kSun) == 3 &&
        houseFrom(kRahu, kMars) == 3)
        r.setPresent("rBudha", "rBudhaExp", "YOGBUDHA");
    return r;
}

TkxYogaResult TkxYoga::SunabhaYoga() {
    TkxYogaResult r;
    for (int b : {kMercury, kVenus, kMars, kJupiter, kSaturn})
        if (houseFrom(kMoon, b) == 2) {
            r.setPresent("rSunabha", "rSunabhaExp", "YOGSUNABHA");
            return r;
        }
    return r;
}

TkxYogaResult TkxYoga::KesariYoga() {
    TkxYogaResult r;
    if (inKendraFrom(kMoon, kJupiter)) r.setPresent("rGajaKesari", "rGajaKesariExp", "YOGKESARI");
    return r;
}

// Each planet may qualify from the lagna or from the Moon independently of the other two.
TkxYogaResult TkxYoga::VasumatiYoga() {
    TkxYogaResult r;
    for (int b : {kJupiter, kVenus, kMercury})
        if (!oneOf(houseFrom(kLagna, b), {3, 6, 10, 11}) && !oneOf(houseFrom(kMoon, b), {3, 6, 10, 11})) return r;
    r.setPresent("rVasumathi", "rVasumathiExp", "YOGVASUMA");
    return r;
}

TkxYogaResult TkxYoga::SasiMangalaYoga() {
    TkxYogaResult r;
    if (planet(kMoon).IsJoiningAPlanet(kMars)) r.setPresent("rSasiMangal", "rSasiMangalExp", "YOGSASI");
    return r;
}

TkxYogaResult TkxYoga::KusumaYoga() {
    TkxYogaResult r;
    if (house(kJupiter) == 1 && house(kMoon) == 7 && houseFrom(kMoon, kSun) == 8)
        r.setPresent("rKusuma", "rKusumaExp", "YOGKUSUMA");
    return r;
}

TkxYogaResult TkxYoga::ThriloachanaYoga() {
    TkxYogaResult r;
    int sun = houseFrom(kMoon, kSun);
    // The Sun and Mars must take houses 5 and 9 from the Moon, one each in either order; both in
    // the same house fails.
    bool holds = sun == 5 ? houseFrom(kMoon, kMars) == 9 : sun == 9 && houseFrom(kMoon, kMars) == 5;
    if (holds) r.setPresent("rThrilochan", "rThrilochanExp", "YOGTHRILOCHANA");
    return r;
}

TkxYogaResult TkxYoga::KulavardhanaYoga() {
    TkxYogaResult r;
    int count = 0;
    // A planet may use whichever of the three references suits it and is counted once even if
    // several fit. All five must qualify.
    for (int b : {kMercury, kVenus, kMars, kJupiter, kSaturn})
        if (houseFrom(kLagna, b) == 5 || houseFrom(kMoon, b) == 5 || houseFrom(kSun, b) == 5) ++count;
    if (count == 5) r.setPresent("rKulaVardhan", "rKulaVardhanExp", "YOGKULA");
    return r;
}

TkxYogaResult TkxYoga::MarudYoga() {
    TkxYogaResult r;
    if (oneOf(houseFrom(kVenus, kJupiter), {5, 9}) && houseFrom(kJupiter, kMoon) == 5 && inKendraFrom(kMoon, kSun))
        r.setPresent("rMarud", "rMarudExp", "YOGMARUD");
    return r;
}

}  // namespace hv
