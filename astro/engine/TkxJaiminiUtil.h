#pragma once
// The Jaimini points of a chart: the yogi point with its star and lords and the avayogi; the
// seven chara karakas by the degrees each body has run in its sign, with the atma karaka, the
// amatya karaka and the karakamsa; the arudha pada of each house.
//
//   TkxJaiminiUtil j(chart);   j.FindYogi();   j.JaiminiKaraka();   j.atmaKaraka();
//
// The chart is the caller's (not copied) and must outlive the object; karakamsa and JaiminiPada
// count its houses from the lagna.
#include <array>
#include <optional>

#include "astro/engine/CalculatorInterfaces.h"
#include "astro/engine/TkxYogi.h"

namespace hv {

class TkxJCore;

class TkxJaiminiUtil final : public IJaiminiUtil {
public:
    using Karakas = std::array<int, 8>;  // slots 1-7 in karaka order; slot 0 stays 0

    explicit TkxJaiminiUtil(TkxJCore& chart);

    // The six yogi getters read the record of the last FindYogi; before it they raise
    // MissingObjectError.
    int AvayogiPlanet() const override;
    int AvayogiStar() const override;
    int DuplicateYogi() const override;
    // Computes a new yogi record, keeps it and returns it.
    TkxYogi FindYogi();
    // Fills the karaka list and returns the list itself.
    const Karakas& JaiminiKaraka();
    Padas JaiminiPada() override;
    int YogiPlanet() const override;
    double YogiPoint() const override;  // degrees
    int YogiStar() const override;
    int amatyaKaraka() const override { return resultKaraka[2]; }
    int atmaKaraka() const override { return resultKaraka[1]; }
    // The navamsa sign of the atma karaka.
    int karakamsa() override;

    double MoonLong = 0;  // sidereal degrees, read once on construction
    double SunLong = 0;

private:
    const TkxYogi& yogi() const;

    TkxJCore& objJCore;
    Karakas resultKaraka{};
    std::optional<TkxYogi> Yogi;
};

}  // namespace hv
