// Conjunction yogas: two or more of the seven planets Moon to Saturn in one house counted from
// the lagna. Rahu, Ketu and the upagrahas never count.
#include <string>

#include "astro/engine/TkxYoga.h"

namespace hv {

TkxGrahaYogaResult TkxYoga::GrahaYoga() {
    static constexpr const char* kNames[8] = {"", "", "rDwigrahaYoga", "rTrigrahaYoga", "rChaturgrahaYoga",
                                              "rPanchagrahaYoga", "rShashtagrahaYoga", "rSaptagrahaYoga"};
    TkxGrahaYogaResult result;
    for (int n = 1; n <= 12; ++n) {
        std::string digits;
        for (int b = 1; b <= 7; ++b)
            if (house(b) == n) digits += static_cast<char>('0' + b);
        const int k = static_cast<int>(digits.size());
        if (k < 2) continue;
        std::string planets;
        for (char d : digits) planets += (planets.empty() ? "" : "@") + planetKey(d - '0');
        TkxYogaResult& r = result.GrahaYoga[n];
        r.isPresent = true;
        r.Name = kNames[k];
        r.appendLogic("rGrahaYogaNote", {numberKey(k)});
        r.appendLogic("rConjuctionNote", {planets, positionKey(n)});
        r.Description = "KXPOINTER[" + digits + "]";
    }
    return result;
}

}  // namespace hv
