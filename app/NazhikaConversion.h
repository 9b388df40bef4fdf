#pragma once
// The nazhika converter's rule: a count of nazhikas (24 minutes) and vinazhikas (24 seconds, rounded
// to whole minutes) before or after a 12-hour sunrise or sunset time, as a 12-hour clock time with
// its day part. The hour after midnight and after noon reads 12, not 0.
#include <string>

namespace hv {

enum class NazhikaReference { BeforeSunrise, AfterSunrise, BeforeSunset, AfterSunset };

// "\nConverted Time <h> Hrs. <m> Mins. <day part>".
std::string nazhikaToHour(NazhikaReference reference, int hours, int minutes, int nazhika, int vinazhika);

}  // namespace hv
