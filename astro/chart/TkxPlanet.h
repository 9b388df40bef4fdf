#pragma once
// The view through which calculators and report sections question one body of a chart: place,
// dignity, aspects and associations, relationships, combustion and the divisional charts. Every
// answer is computed from the chart's shared records at the time of the call.
#include <vector>

#include "astro/chart/TkxPlanetRef.h"

namespace hv {

class TkxHouse;
class TkxStar;

class TkxPlanet {
public:
    // Body numbers 1 Moon, 2 Sun, 3 Mercury, 4 Venus, 5 Mars, 6 Jupiter, 7 Saturn, 8 Rahu,
    // 9 Ketu, 10 Lagna, 11 Gulika.
    TkxPlanet(PlanetRefs planetRef, int planet) : planetRef_(std::move(planetRef)), value_(planet) {}

    int Avastha() const;  // 1-5
    // 3 for the same body, else permanent + temporary (-2 .. 2).
    int FiveFoldRelationshipWith(int planet) const;
    TkxHouse House() const;
    bool IsAspectedByAPlanet(int planet) const;
    bool IsAspectingAHouse(int house) const;
    bool IsAspectingAPlanet(int planet) const;
    bool IsAssociatedByAPlanet(int planet) const;
    bool IsAssociatingAHouse(int house) const;
    bool IsAssociatingAPlanet(int planet) const;
    bool IsBanga() const;  // debilitation cancelled
    bool IsBenefic() const;
    bool IsCombust() const;
    bool IsDebilitated() const;
    bool IsExalted() const;
    bool IsHavingViseshalDrishtiOn(int planet) const;
    bool IsHavingViseshalDrishtiOnHouse(int house) const;
    bool IsInKendra() const;
    bool IsInKendraOrTrikona() const;
    bool IsInMoolaTrikona() const;
    bool IsInMoolaTrikonaRasi() const;
    bool IsInOwnHouse() const;
    bool IsInTrikona() const;
    bool IsInVargottama() const;
    bool IsJoiningAPlanet(int planet) const;
    bool IsMalefic() const;
    bool IsOnViseshalDrishtiOf(int planet) const;
    bool IsPeakDebilitated() const;
    bool IsPeakExalted() const;
    bool IsRetrograde() const;
    // Bodies 1-7 only (the weak-sign table); others raise IndexError.
    bool IsWeakInRasi() const;
    // Bodies 1-7 only (the enemy table); others raise IndexError.
    bool IsWithEnemy() const;
    double Longitude() const;
    int PermanentRelationshipWith(int planet) const;  // 1 friend, 0 neutral, -1 enemy, 3 same
    int SapthaVargaBala() const;
    TkxStar Star() const;
    int TemporaryRelationshipWith(int planet) const;  // 1 friend, -1 enemy, 3 same
    int Value() const { return value_; }
    // Sign 1-12 in divisional chart kind 1-16; -1 for a longitude outside [0, 360), -2 for a
    // kind outside 1-16.
    int Varga(int kind) const;
    // Sum of the varga points over the kinds above 0; bodies 0-9 only (others raise
    // IndexError).
    int VargaBala(const std::vector<int>& kinds) const;

    // Arc-minute distances on the circle of 21600 and inclusive sign counts 1-12.
    static double AntiClockwiseAngularDistanceBetweenTwoAstroLongitudes(double a, double b);
    static double ClockwiseAngularDistanceBetweenTwoAstroLongitudes(double a, double b);
    static double MinimumAngularDistanceBetweenTwoAstroLongitudes(double a, double b);
    static int DisplacementBetweenTwoZodiacs(int from, int to);
    static bool DoesAPlanetAspectARasi(int planet, int fromSign, int toSign);
    static bool DoesAPlanetHaveSpecialAspectOnARasi(int planet, int fromSign, int toSign);

private:
    const TkxPlanetRef& ref(int body) const;
    int sign() const;
    int house() const;
    int houseSign(int house) const;
    bool MoonBenefic() const;
    bool MercuryBenefic() const;
    int Tithi() const;

    PlanetRefs planetRef_;
    int value_;
};

}  // namespace hv
