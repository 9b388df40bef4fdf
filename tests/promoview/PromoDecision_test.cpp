/*
 * Checks whether a promotion is due, given the program's arguments, the promotion's fields and the
 * stored counters. The helpers build all three as text, so the tables can hold empty and
 * unreadable values as well as numbers. A promotion with a higher number than CURRENT_AD starts
 * again at frequency 1; otherwise the stored frequency goes up by one for each showing, up to the
 * limit. The remaining tests fix which texts count as numbers.
 */
#include "promoview/PromoDecision.h"

#include <gtest/gtest.h>

using namespace hv::promoview;

namespace {

struct Case {
    const char* what;
    const char* mode;  // nullptr: no fourth argument
    const char* opens;
    std::vector<std::string> fields;
    ConfigValues config;  // API_URI, CURRENT_AD, AD_FREQUENCY, SHOW_AD, PROD_GROUP, SHOW_AD_AFTERSWOPEN
    bool due;
    int frequency;  // the AD_FREQUENCY written when due
};

// Only the four counters differ between cases; the address and group stay the same.
ConfigValues counters(const char* current, const char* frequency, const char* showAd, const char* afterOpens) {
    return {"http://ads.invalid/", current, frequency, showAd, "HVLITE", afterOpens};
}

Decision run(const char* mode, const char* opens, const std::vector<std::string>& fields, const ConfigValues& c) {
    std::vector<std::string> args{"HoravelLiteENG", opens, "id"};
    // Left out altogether when null, so that a call with three arguments is tested and not one
    // with an empty fourth.
    if (mode) args.push_back(mode);
    return decide(PromoArguments::from(args), fields, c);
}

const std::vector<std::string> promo7 = {"7", "http://a/p", "2", "300", "200"};
// A limit of 0 means no limit: a stored frequency of 100 still leads to 101.
const std::vector<std::string> promo7NoLimit = {"7", "http://a/p", "0", "300", "200"};

}  // namespace

TEST(PromoDecision, TheCountersDecideAsTheyAlwaysHave) {
    // The open count must exceed the threshold: with 3 set, 3 opens are too few and 4 are enough.
    // An opt-out (SHOW_AD 0) holds back the same promotion but not a newer one. "True" passes over
    // threshold, limit and opt-out, yet still counts, so 2 becomes 3.
    const std::vector<Case> cases{
        {"newer, opens 1 of threshold 3", "False", "1", promo7, counters("6", "5", "1", "3"), false, 0},
        {"newer, opens 3 of threshold 3", "False", "3", promo7, counters("6", "5", "1", "3"), false, 0},
        {"newer, opens 4 of threshold 3", "False", "4", promo7, counters("6", "5", "1", "3"), true, 1},
        {"newer after an opt-out: shown once", "False", "4", promo7, counters("6", "5", "0", "3"), true, 1},
        {"same after an opt-out", "False", "4", promo7, counters("7", "1", "0", "3"), false, 0},
        {"limit 2, shown once", "False", "9", promo7, counters("7", "1", "1", "3"), true, 2},
        {"limit 2, shown twice", "False", "9", promo7, counters("7", "2", "1", "3"), false, 0},
        {"no limit repeats", "False", "9", promo7NoLimit, counters("7", "100", "1", "3"), true, 101},
        {"no limit, too few opens", "False", "3", promo7NoLimit, counters("7", "100", "1", "3"), false, 0},
        {"older promotion repeats as the same", "False", "9", promo7, counters("8", "1", "1", "3"), true, 2},
        {"forced past the limit", "True", "0", promo7, counters("7", "2", "1", "3"), true, 3},
        {"forced after an opt-out", "True", "0", promo7, counters("7", "2", "0", "99"), true, 3},
        {"forced newer restarts", "True", "0", promo7, counters("6", "9", "0", "99"), true, 1},
        {"no fourth argument decides as False", nullptr, "4", promo7, counters("6", "5", "1", "3"), true, 1},
        {"empty counters count as 0", "False", "1", promo7, counters("", "", "", ""), true, 1},
        {"an unneeded counter is not read", "False", "4", promo7, counters("6", "junk", "junk", "3"), true, 1},
    };
    for (const Case& c : cases) {
        const Decision d = run(c.mode, c.opens, c.fields, c.config);
        EXPECT_EQ(d.due, c.due) << c.what;
        EXPECT_EQ(d.number, 7) << c.what;
        // The frequency means something only when the promotion is due; the 0 in the other rows is
        // a filler and is not compared.
        if (c.due) {
            EXPECT_EQ(d.frequency, c.frequency) << c.what;
        }
    }
}

TEST(PromoDecision, ATextThatMustBeANumberStopsTheRun) {
    struct Bad {
        const char* what;
        const char* opens;
        std::vector<std::string> fields;
        ConfigValues config;
    };
    // Each row spoils one input and keeps the rest usable, so the error can come only from that
    // one. The AD_FREQUENCY row needs CURRENT_AD 7, since for a newer promotion that counter is
    // not read. 4294967296 is 2 to the power 32, too large for 32 bits.
    const std::vector<Bad> cases{
        {"open count", "four", promo7, counters("6", "5", "1", "3")},
        {"empty open count", "", promo7, counters("6", "5", "1", "3")},
        {"promotion number", "4", {"x7", "http://a/p", "2"}, counters("6", "5", "1", "3")},
        {"limit", "4", {"7", "http://a/p", ""}, counters("6", "5", "1", "3")},
        {"too few fields", "4", {"7", "http://a/p"}, counters("6", "5", "1", "3")},
        {"CURRENT_AD", "4", promo7, counters("6.5", "5", "1", "3")},
        {"SHOW_AD_AFTERSWOPEN", "4", promo7, counters("6", "5", "1", "three")},
        {"AD_FREQUENCY of the same promotion", "9", promo7, counters("7", "1e2", "1", "3")},
        {"beyond 32 bits", "4", {"4294967296", "http://a/p", "0"}, counters("6", "5", "1", "3")},
    };
    for (const Bad& c : cases) EXPECT_THROW(run("False", c.opens, c.fields, c.config), NumberError) << c.what;
}

TEST(PromoDecision, NumbersAreDecimalIntegersWithAnOptionalSign) {
    EXPECT_EQ(parseNumber("007", "x"), 7);
    EXPECT_EQ(parseNumber("-3", "x"), -3);
    EXPECT_EQ(parseNumber("+3", "x"), 3);
    // The largest signed 32-bit value is still accepted.
    EXPECT_EQ(parseNumber("2147483647", "x"), 2147483647);
    // Nothing is trimmed or guessed: blanks, a lone or double sign, hexadecimal prefixes and digit
    // separators all throw.
    for (const char* bad : {"", "+", "-", "+-3", " 3", "3 ", "0x10", "$10", "1,0"})
        EXPECT_THROW(parseNumber(bad, "x"), NumberError) << bad;
}
