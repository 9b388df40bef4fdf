// The bench program's birth options: what they become, and the clear refusal of bad values.
#include "bench/BirthOptions.h"

#include <gtest/gtest.h>

namespace hv::bench {
namespace {

// Turns command-line style argument lists into a birth record and checks either the resulting
// fields or the refusal by BenchUsageError. The base list is complete and valid; with() changes or
// adds one option, and parse() sends the list through BenchOptions and birthInputFrom. A refused
// list therefore differs from an accepted one in the option under test. Names and values alternate
// in the lists, and the helpers rely on that.
std::vector<std::string> base() {
    return {"--date", "1990-05-17", "--time", "06:30:00", "--zone", "+05:30", "--lat", "10N01", "--lon", "076E16"};
}

TkxJCoreInput parse(std::vector<std::string> args) { return birthInputFrom(BenchOptions(args, birthOptionNames())); }

// Replaces the value when the option is already present and appends the pair otherwise. Appending
// every time would give, for example, two --date options, which is refused as a repeat whatever
// the value.
std::vector<std::string> with(const std::string& name, const std::string& value) {
    std::vector<std::string> args = base();
    for (size_t i = 0; i < args.size(); i += 2)
        if (args[i] == name) {
            args[i + 1] = value;
            return args;
        }
    args.push_back(name);
    args.push_back(value);
    return args;
}

TEST(BirthOptions, TheRecordAsEntered) {
    TkxJCoreInput in = parse(with("--tcorr", "1"));
    const PersonalData& p = in.BirthDet.person;
    EXPECT_EQ(p.BirthYear, 1990);
    EXPECT_EQ(p.BirthMonth, 5);
    EXPECT_EQ(p.BirthDay, 17);
    EXPECT_EQ(p.BirthHour, 6);
    EXPECT_EQ(p.BirthMinute, 30);
    EXPECT_EQ(p.TimeZoneHour, 5);
    EXPECT_EQ(p.TimeZoneMin, 30);
    EXPECT_EQ(p.TimeZoneDir, "E");
    EXPECT_EQ(p.TimeCorrection, 1);
    EXPECT_EQ(p.LatDegree, 10);
    EXPECT_EQ(p.LatMinute, 1);
    EXPECT_EQ(p.LatDirection, "N");
    EXPECT_EQ(p.LongDegree, 76);
    EXPECT_EQ(p.LongMinute, 16);
    EXPECT_EQ(p.LongDirection, "E");
    EXPECT_EQ(p.Gender, "M");
    // Neither gender nor ayanamsa was passed, so this line and the one before it pin the defaults,
    // M and 0.
    EXPECT_EQ(in.Ayanamsa, "0");

    TkxJCoreInput west = parse(with("--zone", "-03:00"));
    // The sign of the zone becomes a direction: plus is E, minus is W.
    EXPECT_EQ(west.BirthDet.person.TimeZoneDir, "W");
    EXPECT_EQ(parse(with("--lat", "33S52")).BirthDet.person.LatDirection, "S");
    EXPECT_EQ(parse(with("--lon", "058W22")).BirthDet.person.LongDegree, 58);

    std::vector<std::string> user = with("--ayanamsa", "4");
    user.insert(user.end(), {"--user-base-year", "285", "--user-rate", "50.2388475"});
    TkxJCoreInput u = parse(user);
    EXPECT_EQ(u.Ayanamsa, "4");
    EXPECT_EQ(u.UserDefAyanamsaBaseYear, 285);
    EXPECT_DOUBLE_EQ(u.UserDefAyanamsaPrecision, 50.2388475);
}

TEST(BirthOptions, BadValuesAreRefused) {
    // Some values are well formed but impossible: 30 February, or 90N30, whose degrees are allowed
    // but whose minutes pass the pole. Ayanamsa 4 is a valid choice, refused here because its base
    // year and rate are not given.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"--date", "1990-5-17"},  {"--date", "1990-02-30"}, {"--date", "1990-13-01"}, {"--date", "x"},
        {"--time", "24:00:00"},   {"--time", "06:30"},      {"--time", "06:60:00"},   {"--zone", "05:30"},
        {"--zone", "+13:00"},     {"--zone", "+05:60"},     {"--tcorr", "4"},         {"--tcorr", "one"},
        {"--lat", "91N00"},       {"--lat", "10X01"},       {"--lat", "10N1"},        {"--lat", "90N30"},
        {"--lon", "181E00"},      {"--lon", "076E"},        {"--gender", "X"},        {"--ayanamsa", "6"},
        {"--ayanamsa", "4"},      {"--user-rate", "abc"},   {"--colour", "red"},
    };
    for (const auto& [name, value] : bad) EXPECT_THROW(parse(with(name, value)), BenchUsageError) << name << " " << value;

    std::vector<std::string> missing = base();
    // Drops the first two entries, --date and its value, so --date has to stay first in base().
    missing.erase(missing.begin(), missing.begin() + 2);
    EXPECT_THROW(parse(missing), BenchUsageError);
    std::vector<std::string> twice = base();
    twice.insert(twice.end(), {"--date", "1990-05-18"});
    EXPECT_THROW(parse(twice), BenchUsageError);
    std::vector<std::string> dangling = base();
    dangling.push_back("--gender");
    EXPECT_THROW(parse(dangling), BenchUsageError);

    // The user-defined ayanamsa's values lie in their documented range.
    for (const auto& [year, rate] : std::vector<std::pair<std::string, std::string>>{
             {"-9999", "2e305"}, {"285", "1000.5"}, {"285", "-1001"}, {"10000", "50"}}) {
        // Both user values are supplied, so a refusal comes from the range and not from a missing
        // option. In each pair one value is out of range: the rate in the first three, the year in
        // the last.
        std::vector<std::string> user = with("--ayanamsa", "4");
        user.insert(user.end(), {"--user-base-year", year, "--user-rate", rate});
        EXPECT_THROW(parse(user), BenchUsageError) << year << " " << rate;
    }
    // The lower limits themselves, -9999 and -1000, are accepted, which also shows that the year
    // -9999 was not what failed above.
    std::vector<std::string> edge = with("--ayanamsa", "4");
    edge.insert(edge.end(), {"--user-base-year", "-9999", "--user-rate", "-1000"});
    EXPECT_NO_THROW(parse(edge));
}

}  // namespace
}  // namespace hv::bench
