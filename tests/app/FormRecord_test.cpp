/*
 * Tests the one-line record of the birth form in both directions. write turns a FormSnapshot of
 * item texts and indexes into 19 comma-separated fields; load parses such a line and passes the
 * values to a FormTarget. FormModel is that target here, holding plain values instead of widgets.
 * The directions are not exact mirrors: an apostrophe is written but dropped on reading, and the
 * name comes back with a blank after it.
 */
#include "app/FormRecord.h"

#include <gtest/gtest.h>

#include "app/FormLists.h"
#include "foundation/JavaText.h"

namespace hv {
namespace {

// The form as plain values: what the record's reading sets, call by call.
struct FormModel : FormTarget {
    std::string name, year, day, place, zone = "05:30E  Indian Standard Time", correction = "Standard Time";
    bool male = true, am = true, east = true, north = true;
    int month = 0, hour = 0, minute = 0, second = 0, hours = 12;
    int longDeg = 0, longMin = 0, latDeg = 0, latMin = 0;
    // Counts the setter calls, so a refused record can be shown to have touched nothing, even with
    // a value equal to the old one.
    int calls = 0;

    void setName(const std::string& v) override { name = v, ++calls; }
    void setMale(bool v) override { male = v, ++calls; }
    void selectYear(const std::string& v) override { year = v, ++calls; }
    void setMonthIndex(int v) override { month = v, ++calls; }
    void selectDay(const std::string& v) override { day = v, ++calls; }
    void setMinuteIndex(int v) override { minute = v, ++calls; }
    void setSecondIndex(int v) override { second = v, ++calls; }
    void setAm(bool v) override { am = v, ++calls; }
    bool isPm() const override { return !am; }
    int hourCount() const override { return hours; }
    void setHourIndex(int v) override { hour = v, ++calls; }
    void setPlace(const std::string& v) override { place = v, ++calls; }
    // The first zone containing the key wins. Without a match the zone stays, but the call still
    // counts.
    void selectZoneContaining(const std::string& key) override {
        for (const std::string& z : FormLists::timeZones())
            if (contains(z, key)) {
                zone = z;
                break;
            }
        ++calls;
    }
    void setLongitude(int d, int m, bool e) override { longDeg = d, longMin = m, east = e, ++calls; }
    void setLatitude(int d, int m, bool n) override { latDeg = d, latMin = m, north = n, ++calls; }
    void selectCorrection(const std::string& v) override { correction = v, ++calls; }
};

// The base form for the cases below. Indexes count from 0, so month 2 is written as 3 and day 8 as
// 9. Sex, AM and the two sides are not set here; the expected record relies on the defaults of
// FormSnapshot for them.
FormSnapshot ravi() {
    FormSnapshot f;
    f.name = "Ravi";
    f.yearItem = "1975";
    f.monthIndex = 2;
    f.dayIndex = 8;
    f.hourIndex = 7;
    f.minuteIndex = 5;
    f.place = "Kochi";
    f.zoneItem = "05:30E  Indian Standard Time";
    f.longDegreeItem = "076", f.longMinuteItem = "16";
    f.latDegreeItem = "09", f.latMinuteItem = "58";
    f.correctionItem = "Standard Time";
    return f;
}

// East is written with a minus, for the zone (05:30E gives -05.30) as for the longitude (76
// degrees 16 east gives -076.16), while north is a plus. The 4 after KAN is the length of the
// name.
const char* kRavi =
    "\"R3\",\"1001\",\"Ravi\",\"MALE\",\"1975\",\"3\",\"9\",\"07.05.00\",\"AM\",\"Kochi\",\"-05.30\",\"-076.16\","
    "\"+09.58\",\"KAN\",4,\"\",\"\",\"Standard Time\",0";

TEST(FormRecord, TheExampleRecordBothWays) {
    EXPECT_EQ(FormRecord::write(ravi()), kRavi);

    FormModel form;
    ASSERT_TRUE(FormRecord::load(kRavi, form));
    EXPECT_EQ(form.name, "Ravi ");
    EXPECT_TRUE(form.male);
    EXPECT_EQ(form.year, "1975");
    EXPECT_EQ(form.month, 2);
    EXPECT_EQ(form.day, "09");
    EXPECT_EQ(form.hour, 7);
    EXPECT_EQ(form.minute, 5);
    EXPECT_TRUE(form.am);
    EXPECT_EQ(form.place, "Kochi");
    EXPECT_EQ(form.zone, "05:30E  Indian Standard Time");
    EXPECT_EQ(form.longDeg, 76);
    EXPECT_EQ(form.longMin, 16);
    EXPECT_TRUE(form.east);
    EXPECT_EQ(form.latDeg, 9);
    EXPECT_EQ(form.latMin, 58);
    EXPECT_TRUE(form.north);
    EXPECT_EQ(form.correction, "Standard Time");
}

TEST(FormRecord, WrittenFields) {
    struct Case {
        const char* what;
        void (*change)(FormSnapshot&);
        int field;              // 0-based
        const char* expected;   // the field as written
    };
    // Index 15 of the 24-hour list is written as 15 - 12 = 03 with PM, although the case leaves
    // the am flag alone. The name's length is taken before trimming: two blanks and four letters
    // make 6.
    const Case cases[] = {
        {"leading blanks are trimmed but counted", [](FormSnapshot& f) { f.name = "  Ravi"; }, 2, "\"Ravi\""},
        {"length of the untrimmed name", [](FormSnapshot& f) { f.name = "  Ravi"; }, 14, "6"},
        {"War Time is written as 1", [](FormSnapshot& f) { f.correctionIndex = 3, f.correctionItem = "War Time"; }, 18, "1"},
        {"War Time keeps its name", [](FormSnapshot& f) { f.correctionIndex = 3, f.correctionItem = "War Time"; }, 17, "\"War Time\""},
        {"24-hour index 15 is 03", [](FormSnapshot& f) { f.hourCount = 24, f.hourIndex = 15; }, 7, "\"03.05.00\""},
        {"24-hour index 15 is PM", [](FormSnapshot& f) { f.hourCount = 24, f.hourIndex = 15; }, 8, "\"PM\""},
        {"an apostrophe is written", [](FormSnapshot& f) { f.name = "D'Souza"; }, 2, "\"D'Souza\""},
        {"comma and quote are left out", [](FormSnapshot& f) { f.name = "Ravi, \"K\""; }, 2, "\"Ravi K\""},
        {"west and south", [](FormSnapshot& f) { f.east = false, f.north = false; }, 11, "\"+076.16\""},
        {"south latitude", [](FormSnapshot& f) { f.north = false; }, 12, "\"-09.58\""},
        {"western zone", [](FormSnapshot& f) { f.zoneItem = "05:00W  Eastern Time"; }, 10, "\"+05.00\""},
        {"female and PM", [](FormSnapshot& f) { f.male = false, f.am = false; }, 3, "\"FEMALE\""},
    };
    for (const Case& c : cases) {
        FormSnapshot f = ravi();
        c.change(f);
        // A plain split works because write leaves commas out of the name; one that slipped
        // through would make a twentieth field. The pieces keep their quotes, hence the quotes in
        // the expected texts.
        const std::vector<std::string> fields = split(FormRecord::write(f), ",");
        ASSERT_EQ(fields.size(), 19u) << c.what;
        EXPECT_EQ(fields[c.field], c.expected) << c.what;
    }
}

TEST(FormRecord, ReadingBack) {
    {  // A 24-hour list: 03 PM selects index 15; War Time is found by its name.
        FormSnapshot f = ravi();
        f.hourCount = 24, f.hourIndex = 15, f.correctionIndex = 3, f.correctionItem = "War Time";
        FormModel form;
        // Must be set before load, because the index depends on the list's length: 03 PM is 3 + 12
        // = 15 here.
        form.hours = 24;
        ASSERT_TRUE(FormRecord::load(FormRecord::write(f), form));
        EXPECT_EQ(form.hour, 15);
        EXPECT_FALSE(form.am);
        EXPECT_EQ(form.correction, "War Time");
    }
    {  // An apostrophe is removed on reading; an hour of 12 is the list's first entry.
        FormModel form;
        std::string r = replaceAll(kRavi, "Ravi", "D'Souza");
        r = replaceAll(r, "07.05.00", "12.05.00");
        ASSERT_TRUE(FormRecord::load(r, form));
        EXPECT_EQ(form.name, "DSouza ");
        EXPECT_EQ(form.hour, 0);
    }
    {  // 16 fields: everything but the correction.
        FormModel form;
        // Differs from the model's default, so a call to selectCorrection with that default would
        // show.
        form.correction = "Double summer time";
        // Fields without quotes are read too. The sixteenth, X, joins the name after a blank.
        ASSERT_TRUE(FormRecord::load("R3,1001,Ravi,MALE,1975,3,9,07.05.00,AM,Kochi,-05.30,-076.16,+09.58,KAN,4,X", form));
        EXPECT_EQ(form.name, "Ravi X");
        EXPECT_EQ(form.correction, "Double summer time");
    }
}

TEST(FormRecord, ARecordThatDoesNotParseChangesNothing) {
    const std::vector<std::string> fields = split(kRavi, ",");
    // Despite its name, drop is the number of fields kept: without(15) leaves 15, one short of the
    // 16 that the test above accepts.
    auto without = [&](size_t drop) {
        std::vector<std::string> f(fields.begin(), fields.begin() + drop);
        return join(f, ",");
    };
    // Apart from the cut and the empty record, each text spoils one field: a month that is no
    // number or beyond 12, a time, longitude or zone without its points, a latitude of 95 degrees.
    // The faulty latitude stands behind good fields, so load has to check them all before its
    // first setter call.
    for (const std::string& bad : {without(15), std::string(""), replaceAll(kRavi, "\"3\"", "\"x\""),
                                   replaceAll(kRavi, "\"3\"", "\"13\""), replaceAll(kRavi, "07.05.00", "0705"),
                                   replaceAll(kRavi, "-076.16", "-07616"), replaceAll(kRavi, "+09.58", "+95.58"),
                                   replaceAll(kRavi, "-05.30", "-5")}) {
        FormModel form;
        EXPECT_FALSE(FormRecord::load(bad, form)) << bad;
        EXPECT_EQ(form.calls, 0) << bad;
    }
}

}  // namespace
}  // namespace hv
