/*
 * Copies a birth record field by field into the engine's input struct and adds the settings it
 * takes from elsewhere: ayanamsa, dasa year length and gender.
 */
#pragma once
// Flat engine inputs for the facade tests, from the chart tests' birth records.
#include <string>

#include "astro/engine/TAstroEngineInput.h"
#include "tests/astro/chart/ChartFixtures.h"

namespace hv::test {

inline TAstroEngineInput engineInputFor(const Birth& b, const std::string& ayanamsa = "0") {
    TAstroEngineInput in;
    in.BirthDay = b.day;
    in.BirthMonth = b.month;
    in.BirthYear = b.year;
    in.BirthHour = b.hour;
    in.BirthMinute = b.minute;
    in.BirthSecond = b.second;
    // The sign lives in the direction letter: a zone of +5:30 is 5, 30 and "E".
    in.TimeZoneHour = b.zoneHour;
    in.TimeZoneMin = b.zoneMinute;
    in.TimeZoneDir = b.zoneDir;
    in.TimeCorrection = b.timeCorrection;
    in.LongDegree = b.lonDegree;
    in.LongMinute = b.lonMinute;
    in.LongDirection = b.lonDir;
    in.LatDegree = b.latDegree;
    in.LatMinute = b.latMinute;
    in.LatDirection = b.latDir;
    in.Place = b.label;
    in.AyanamsaSetting = ayanamsa;
    // Fixed for every birth, so dasa dates expected from these inputs must assume a 365.25-day
    // year.
    in.DasaBaseYear = 365.25;
    in.Gender = "M";
    return in;
}

}  // namespace hv::test
