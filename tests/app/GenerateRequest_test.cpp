// The Generate road's cores: the typed place record, the chart-style table, the request from the
// form and the start of the paryantar listing, and the chart style stored in Settings.dat.
#include "app/GenerateRequest.h"

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "foundation/KxStateFiles.h"
#include "foundation/KxTextFiles.h"
#include "foundation/SettingsDefaults.h"
#include "foundation/SettingsFile.h"
#include "tests/support/Sandbox.h"

namespace hv {
namespace {

FormSnapshot kochi() {
    FormSnapshot f;
    f.name = "Ravi";
    f.yearItem = "1975";
    f.monthIndex = 2;
    f.dayIndex = 8;
    f.hourIndex = 7;
    f.minuteIndex = 5;
    f.secondIndex = 30;
    f.am = false;
    f.place = " Kochi ";
    f.zoneItem = "05:30E  Indian Standard Time";
    f.longDegreeItem = "076";
    f.longMinuteItem = "16";
    f.latDegreeItem = "09";
    f.latMinuteItem = "58";
    f.correctionIndex = 2;
    return f;
}

TEST(GenerateRequest, TypedPlaceIsThePlaceFileForm) {
    EXPECT_EQ(GenerateRequest::typedPlace(kochi()), (std::array<std::string, 4>{"Kochi", "05:30E", "076.16E", "09.58N"}));
    FormSnapshot f = kochi();
    f.east = false, f.north = false, f.longDegreeItem = "5", f.latDegreeItem = "3", f.zoneItem = "00:00E  Greenwich";
    EXPECT_EQ(GenerateRequest::typedPlace(f), (std::array<std::string, 4>{"Kochi", "00:00E", "005.16W", "03.58S"}));
    f.zoneItem = "05:3";
    EXPECT_THROW(GenerateRequest::typedPlace(f), IndexError);  // the place check reports it
}

TEST(GenerateRequest, ChartStyleTable) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"Kerala", 1}, {"South Indian", 2}, {"North Indian", 3}, {"Bengali", 4}, {"Srilanka", 5},
        {"Select Horoscope Style", std::nullopt}, {"kerala", std::nullopt}, {"", std::nullopt}, {"East Indian", std::nullopt}};
    for (const auto& [item, code] : cases) EXPECT_EQ(GenerateRequest::chartCode(item), code) << item;
}

TEST(GenerateRequest, RequestFollowsTheFormAndTheRecord) {
    HoravelSettings s = SettingsDefaults::record("ENG");
    s.Chart = 5;
    s.Ayanamsa = 4;
    s.AyanamsaPrecision = 50;
    const VendralInput in = GenerateRequest::request(kochi(), "English", s);
    EXPECT_EQ(in.Name, "Ravi");
    EXPECT_EQ(in.ParentsName, "");
    EXPECT_EQ(in.Gender, "M");
    EXPECT_EQ(in.ChartStyle, 5);
    EXPECT_EQ(in.ReportLanguage, "ENG");
    EXPECT_EQ(in.ReportType, "REP");
    EXPECT_EQ(in.AyanamsaSetting, "4");
    EXPECT_EQ(in.AyanamsaPrecision, 50.0);
    EXPECT_EQ((std::vector<int>{in.BirthDay, in.BirthMonth, in.BirthYear, in.BirthHour, in.BirthMinute, in.BirthSecond}),
              (std::vector<int>{9, 3, 1975, 19, 5, 30}));  // PM on a 12-hour list adds 12
    EXPECT_EQ((std::vector<int>{in.TimeZoneHour, in.TimeZoneMin, in.LongDegree, in.LongMinute, in.LatDegree, in.LatMinute}),
              (std::vector<int>{5, 30, 76, 16, 9, 58}));
    EXPECT_EQ(in.TimeZoneDir + in.LongDirection + in.LatDirection, "EEN");
    EXPECT_EQ(in.TimeCorrection, 2);
    EXPECT_EQ(in.Place, " Kochi ");
    EXPECT_EQ(in.DasaBaseYear, s.DasaBaseYear);
    EXPECT_EQ(in.ClockType, s.ClockType);
    EXPECT_EQ(in.FavourablePeriodMarriageReqInYears, s.FavourablePeriodInYears);

    FormSnapshot day = kochi();
    day.hourCount = 24, day.hourIndex = 15, day.am = true, day.male = false;
    const VendralInput d = GenerateRequest::request(day, "Malayalam", s);
    EXPECT_EQ(d.BirthHour, 15);
    EXPECT_EQ(d.Gender, "F");
    EXPECT_EQ(d.ReportLanguage, "MAL");
}

TEST(GenerateRequest, PariyandharStartsNowOrYearsAfterBirth) {
    HoravelSettings s;
    VendralInput in = GenerateRequest::request(kochi(), "English", s);
    const Calendar now(2026, 11, 31, 10, 15, 0, 0, GenerateRequest::reportZone());
    EXPECT_EQ(GenerateRequest::pariyandharStart(in, s, now).getTimeInMillis(), now.getTimeInMillis());
    s.PariyandharIncYear = 10;
    const Calendar start = GenerateRequest::pariyandharStart(in, s, now);
    EXPECT_EQ(start.getTimeInMillis(), Calendar(1985, 2, 9, 19, 5, 30, 0, GenerateRequest::reportZone()).getTimeInMillis());
    EXPECT_EQ(start.getTimeZone().offsetMinutes(), 330);
}

class StoredStyle : public ::testing::Test {
protected:
    test::Sandbox box;
    EntrySettings settings;
    void SetUp() override {
        settings.saveSettings();
        settings.loadSettings();
    }
    std::vector<std::string> lines() const { return KxTextFiles::readFileIntoList(SettingsFile::path(), 1); }
};

TEST_F(StoredStyle, SrilankaGoesIntoTheRecordAndItsLine) {
    settings.FillFormForLanguage = "ENG";
    GenerateRequest::storeChartStyle(settings, "Srilanka");
    EXPECT_EQ(settings.horavelSettings["ENG"].Chart, 5);
    EXPECT_EQ(KxStateFiles::getSettingsForLanguage("ENG").Chart, 5);
    GenerateRequest::storeChartStyle(settings, "Select Horoscope Style");  // keeps the style
    EXPECT_EQ(KxStateFiles::getSettingsForLanguage("ENG").Chart, 5);
}

TEST_F(StoredStyle, AFileWithoutTheLanguagesLineGetsItAppended) {
    std::vector<std::string> kept;
    for (const std::string& l : lines())
        if (l.rfind("TAM", 0) != 0) kept.push_back(l);
    SettingsFile::writeLines(kept);
    ASSERT_EQ(KxStateFiles::getSettingsForLanguage("TAM").Chart, 0);
    settings.FillFormForLanguage = "TAM";
    GenerateRequest::storeChartStyle(settings, "North Indian");
    EXPECT_EQ(lines().size(), kept.size() + 1);
    EXPECT_EQ(KxStateFiles::getSettingsForLanguage("TAM").Chart, 3);
    EXPECT_EQ(KxStateFiles::getSettingsForLanguage("TAM").DasaBaseYear, settings.horavelSettings["TAM"].DasaBaseYear);

    settings.horavelSettings.erase("TAM");
    EXPECT_THROW(GenerateRequest::storeChartStyle(settings, "Kerala"), MissingObjectError);
}

}  // namespace
}  // namespace hv
