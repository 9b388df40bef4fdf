/*
 * Builds the chart engine's input from the birth options, which the commands read through one
 * shared set of names and one usage text. Each text is first checked for its exact shape, then
 * converted, then range-checked, and only then stored, so a malformed value ends in
 * BenchUsageError before any input is returned. The date check stands apart from the birth record
 * so that other date options can use it too.
 */
#include "bench/BirthOptions.h"

#include <cctype>

#include "astro/chart/TkxGetNirayanaParam.h"
#include "foundation/Calendar.h"
#include "foundation/JavaText.h"

namespace hv::bench {

namespace {

// Signs and spaces fail here, as does an empty text. The unsigned char matters because isdigit is
// undefined for negative values.
bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!std::isdigit(c)) return false;
    return true;
}

// Splits "a<sep>b<sep>c" into whole numbers of the given digit counts.
std::vector<int> numbers(const std::string& text, char sep, const std::vector<size_t>& digits, const std::string& what) {
    std::vector<int> out;
    size_t pos = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        // The last part takes the rest of the text, so a surplus separator or trailing character
        // fails the length test. For "1990-05-17" the parts end at 4, 7 and 10.
        size_t end = i + 1 < digits.size() ? text.find(sep, pos) : text.size();
        if (end == std::string::npos) throw BenchUsageError(what);
        std::string part = text.substr(pos, end - pos);
        // The exact length keeps leading zeros mandatory and the number small enough for parseInt.
        if (part.size() != digits[i] || !allDigits(part)) throw BenchUsageError(what);
        out.push_back(parseInt(part));
        pos = end + 1;
    }
    return out;
}

void checkRange(int v, int low, int high, const std::string& what) {
    if (v < low || v > high) throw BenchUsageError(what);
}

// "10N01" or "076E16": degrees, the side letter, two-digit minutes.
void angle(const std::string& text, const char* sides, int maxDegrees, int& degrees, int& minutes, std::string& side,
           const std::string& what) {
    // In "10N01" the letter is at 2 and the size is 5, so exactly two characters follow it. A
    // position of 0 would mean no degrees.
    size_t at = text.find_first_of(sides);
    if (at == std::string::npos || at == 0 || at + 3 != text.size()) throw BenchUsageError(what);
    std::string d = text.substr(0, at), m = text.substr(at + 1);
    if (d.size() > 3 || !allDigits(d) || !allDigits(m)) throw BenchUsageError(what);
    degrees = parseInt(d);
    minutes = parseInt(m);
    side = std::string(1, text[at]);
    checkRange(minutes, 0, 59, what);
    checkRange(degrees, 0, maxDegrees, what);
    // The limit itself is allowed only with zero minutes: 90N00 passes, 90N01 does not.
    if (degrees == maxDegrees && minutes > 0) throw BenchUsageError(what);
}

}  // namespace

const std::set<std::string>& birthOptionNames() {
    // Built on the first call and then shared; a command copies the set before adding its own
    // names.
    static const std::set<std::string> names = {"date", "time", "zone", "tcorr", "lat", "lon",
                                                "gender", "ayanamsa", "user-base-year", "user-rate"};
    return names;
}

std::string birthUsage() {
    return "--date YYYY-MM-DD --time HH:MM:SS --zone +HH:MM|-HH:MM [--tcorr 0..3] --lat DDN|SMM --lon DDDE|WMM "
           "[--gender M|F] [--ayanamsa 0..5] "
           "[--user-base-year -9999..9999 --user-rate -1000..1000 (arc-seconds a year)]";
}

std::vector<int> dateOption(const BenchOptions& o, const std::string& name) {
    const std::string error = "--" + name + " must be YYYY-MM-DD, a real calendar date";
    std::vector<int> date = numbers(o.required(name), '-', {4, 2, 2}, error);
    checkRange(date[1], 1, 12, error);
    // The month is checked first because the length of the month depends on it; 1990-02-30 is
    // refused here.
    checkRange(date[2], 1, Calendar::daysInMonth(date[0], date[1]), error);
    return date;
}

TkxJCoreInput birthInputFrom(const BenchOptions& o) {
    TkxJCoreInput in;
    PersonalData& p = in.BirthDet.person;

    const std::vector<int> date = dateOption(o, "date");
    p.BirthYear = date[0], p.BirthMonth = date[1], p.BirthDay = date[2];

    const std::string timeError = "--time must be HH:MM:SS on a 24-hour clock";
    std::vector<int> time = numbers(o.required("time"), ':', {2, 2, 2}, timeError);
    checkRange(time[0], 0, 23, timeError);
    checkRange(time[1], 0, 59, timeError);
    checkRange(time[2], 0, 59, timeError);
    p.BirthHour = time[0], p.BirthMinute = time[1], p.BirthSecond = time[2];

    const std::string zoneError = "--zone must be +HH:MM (east) or -HH:MM (west), at most 12 hours";
    const std::string& zone = o.required("zone");
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-')) throw BenchUsageError(zoneError);
    // The sign is cut off and kept only as the direction, so hours and minutes are stored
    // unsigned: -05:30 becomes 5, 30 and W.
    std::vector<int> hm = numbers(zone.substr(1), ':', {2, 2}, zoneError);
    checkRange(hm[1], 0, 59, zoneError);
    // The limit applies to the total in minutes: 12:00 gives 720 and passes, 12:01 gives 721 and
    // fails.
    checkRange(hm[0] * 60 + hm[1], 0, 12 * 60, zoneError);
    p.TimeZoneHour = hm[0], p.TimeZoneMin = hm[1];
    p.TimeZoneDir = std::string(1, zone[0] == '+' ? 'E' : 'W');

    p.TimeCorrection = o.getInt("tcorr", 0, 0, 3);
    angle(o.required("lat"), "NS", 90, p.LatDegree, p.LatMinute, p.LatDirection,
          "--lat must be degrees, N or S and two-digit minutes, such as 10N01");
    angle(o.required("lon"), "EW", 180, p.LongDegree, p.LongMinute, p.LongDirection,
          "--lon must be degrees, E or W and two-digit minutes, such as 076E16");

    std::string gender = o.get("gender", "M");
    if (gender != "M" && gender != "F") throw BenchUsageError("--gender must be M or F");
    p.Gender = gender;

    int type = o.getInt("ayanamsa", 0, 0, 5);
    in.Ayanamsa = std::to_string(type);
    // Only type 4 insists on both values; for the other types they may be absent and fall back to
    // 0, but a given value must still parse.
    if (type == 4 && (!o.has("user-base-year") || !o.has("user-rate")))
        throw BenchUsageError("--ayanamsa 4 needs --user-base-year and --user-rate");
    in.UserDefAyanamsaBaseYear = o.getInt("user-base-year", 0, -9999, 9999);
    in.UserDefAyanamsaPrecision = o.getDouble("user-rate", 0);
    // Base year and rate are judged together here, after their separate checks; an empty text
    // means the pair is accepted.
    if (type == 4)
        if (const std::string e = userAyanamsaRangeError(in.UserDefAyanamsaBaseYear, in.UserDefAyanamsaPrecision);
            !e.empty())
            throw BenchUsageError(e);

    // No option changes these three settings, so they are the same for each record built here.
    in.BirthDet.SunriseMethod = 1;
    in.BirthDet.GulikadiMethod = 1;
    in.DasaBaseYear = 365.25;
    return in;
}

}  // namespace hv::bench
