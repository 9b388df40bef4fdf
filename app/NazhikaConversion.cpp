#include "app/NazhikaConversion.h"

namespace hv {

std::string nazhikaToHour(NazhikaReference reference, int hours, int minutes, int nazhika, int vinazhika) {
    const int vm = (vinazhika * 24) / 60 + ((vinazhika * 24) % 60 >= 30 ? 1 : 0);
    const int offset = nazhika * 24 + vm;
    const bool after = reference == NazhikaReference::AfterSunrise || reference == NazhikaReference::AfterSunset;
    int t = hours * 60 + minutes + (after ? offset : -offset);
    // The day part in three steps of 720 minutes, by the reference.
    static const char* const kParts[4][3] = {
        {"AM", "PM (Previous night)", "AM (Previous day)"},
        {"AM", "PM", "AM  (Next day morning)"},
        {"PM", "AM", "PM (Previous night)"},
        {"PM", "AM (Next day morning)", "PM  (Next day evening)"},
    };
    const auto& parts = kParts[static_cast<int>(reference)];
    int step = 0;
    if (after) {
        while (step < 2 && t >= 720) {
            t -= 720;
            ++step;
        }
    } else {
        while (step < 2 && t < 0) {
            t += 720;
            ++step;
        }
    }
    const int shownHour = t / 60 == 0 ? 12 : t / 60;
    return "\nConverted Time " + std::to_string(shownHour) + " Hrs. " + std::to_string(t % 60) + " Mins. " + parts[step];
}

}  // namespace hv
