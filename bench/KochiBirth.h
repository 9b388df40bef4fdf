#pragma once
// The birth record the benchmarks compute: 1990-05-17 06:30 IST at 10N01, 076E16, ayanamsa type 0
// (the same record as the README's bench command).
#include "astro/chart/TkxJCoreInput.h"

namespace hv::bench {

inline TkxJCoreInput kochi() {
    TkxJCoreInput in;
    in.Ayanamsa = "0";
    PersonalData& p = in.BirthDet.person;
    p.BirthYear = 1990, p.BirthMonth = 5, p.BirthDay = 17, p.BirthHour = 6, p.BirthMinute = 30;
    p.TimeZoneHour = 5, p.TimeZoneMin = 30, p.TimeZoneDir = "E";
    p.LatDegree = 10, p.LatMinute = 1, p.LatDirection = "N";
    p.LongDegree = 76, p.LongMinute = 16, p.LongDirection = "E";
    return in;
}

}  // namespace hv::bench
