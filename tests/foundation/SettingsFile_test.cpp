#include "foundation/SettingsFile.h"

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KxStateFiles.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/SettingsDefaults.h"
#include "tests/support/Sandbox.h"

using namespace hv;

namespace {
struct SettingsFileTest : ::testing::Test {
    test::Sandbox box;
    ScopedRecordingSink rec;
    // Stores the plain text under the main scramble, as the program keeps Settings.dat.
    void store(const std::string& plain) { box.write("user/Settings.dat", KxTextFiles::Scramble(plain)); }
    std::string stored() { return KxTextFiles::Scramble(box.read("user/Settings.dat")); }
};

HoravelSettings varied() {
    HoravelSettings r;
    r.AyanamsaName = "My Own ";
    r.Ayanamsa = 4;
    r.AyanamsaBaseYear = 285;
    r.AyanamsaPrecision = 51;
    r.Chart = 3;
    r.ClockType = "24";
    r.PariyandharReqInYears = 99;
    r.DasaBaseYear = 360.0;
    r.FavourablePeriodInYears = 60;
    r.GulikadiGroup = 2;
    r.MercuryBeneficMethodForBhavaBala = 2;
    r.SunriseMethod = 2;
    r.PariyandharIncYear = 80;
    r.CalendarType = -1;
    r.BhavaType = 1;
    return r;
}

const char* kMal = "MAL,Choose Ayanamsa,0,0,0,1,12,25,365.25,30,1,1,1,0,1,2";
}  // namespace

TEST_F(SettingsFileTest, LineWriterAndReaderRoundTripEveryFieldOfEveryLanguage) {
    for (const std::string& code : SettingsDefaults::languages()) {
        for (const HoravelSettings& r : {SettingsDefaults::record(code), varied()}) {
            const std::string line = SettingsFile::buildLine(code, r);
            EXPECT_EQ(split(line, ",").size(), 16u) << line;
            EXPECT_EQ(SettingsFile::parseLine(line), r) << line;
        }
    }
    EXPECT_EQ(SettingsFile::buildLine("Malayalam", SettingsDefaults::record("MAL")), kMal);
    EXPECT_EQ(SettingsFile::buildLine("tam", varied()), "TAM,My Own ,4,285,51,3,24,99,360.0,60,2,2,2,80,-1,1");
}

TEST_F(SettingsFileTest, ReaderRejectsShortAndMalformedLines) {
    // Fifteen fields (no bhava method): the index error of the missing field.
    try {
        SettingsFile::parseLine("ENG,Choose Ayanamsa,0,0,0,1,12,25,365.25,30,1,1,1,0,-1");
        FAIL() << "a 15-field line was accepted";
    } catch (const IndexError& e) {
        EXPECT_STREQ(e.what(), "Index 15 out of bounds for length 15");
    }
    EXPECT_THROW(SettingsFile::parseLine("ENG,Choose Ayanamsa,x,0,0,1,12,25,365.25,30,1,1,1,0,-1,2"), NumberFormatError);
    EXPECT_THROW(SettingsFile::parseLine("ENG,A,0,0,0,1,12,25,abc,30,1,1,1,0,-1,2"), NumberFormatError);
    // Numbers are read after trimming, the two texts verbatim; "360" reads as a decimal.
    HoravelSettings r = SettingsFile::parseLine("ENG, A ,0, 1 ,0,1, 24 ,25, 360 ,30,1,1,1,0,-1, 2 ");
    EXPECT_EQ(r.AyanamsaName, " A ");
    EXPECT_EQ(r.ClockType, " 24 ");
    EXPECT_EQ(r.AyanamsaBaseYear, 1);
    EXPECT_EQ(r.DasaBaseYear, 360.0);
    EXPECT_EQ(r.BhavaType, 2);
}

TEST_F(SettingsFileTest, RecordOfALanguage) {
    store("ENG");
    EXPECT_EQ(KxStateFiles::getSettingsForLanguage("ENG"), HoravelSettings());

    // The last matching line wins; the code is upper-cased, the lines compare as stored.
    store("ENG\r\nTAM,First,1,0,0,2,12,25,365.25,30,1,1,1,0,1,2\r\n"
          "tam,Lower,5,0,0,5,12,25,365.25,30,1,1,1,0,1,2\r\n"
          "  TAM,Second ,0,0,0,4,24,25,360.0,30,1,1,1,0,1,1  \n");
    const HoravelSettings tam = KxStateFiles::getSettingsForLanguage("tamil");
    EXPECT_EQ(tam.AyanamsaName, "Second ");
    EXPECT_EQ(tam.Ayanamsa, 0);
    EXPECT_EQ(tam.Chart, 4);
    EXPECT_EQ(tam.DasaBaseYear, 360.0);
    EXPECT_EQ(tam.BhavaType, 1);
    EXPECT_EQ(KxStateFiles::getSettingsForLanguage("HIN"), HoravelSettings());

    // A short line of the language is an error in the file, raised to the caller.
    store("ENG\r\nMAL,Choose Ayanamsa,0,0,0,1,12,25,365.25,30,1,1,1,0,1");
    EXPECT_THROW(KxStateFiles::getSettingsForLanguage("MAL"), IndexError);
    store("ENG\r\nMA\r\n");
    EXPECT_THROW(KxStateFiles::getSettingsForLanguage("MAL"), IndexError);
    EXPECT_THROW(KxStateFiles::getSettingsForLanguage("M"), IndexError);
    EXPECT_TRUE(rec->criticals().empty());
}

TEST_F(SettingsFileTest, MissingFile) {
    EXPECT_EQ(KxStateFiles::getDefaultLanguageFromSettingsFile(), "ENG");
    EXPECT_TRUE(rec->entries().empty());
    EXPECT_EQ(KxStateFiles::getSettingsForLanguage("ENG"), HoravelSettings());
    EXPECT_EQ(rec->criticals().size(), 1u);
}

TEST_F(SettingsFileTest, InterfaceLanguage) {
    struct Case {
        std::string plain, language;
    } cases[] = {
        {"MAL\r\nENG,x", "MAL"}, {"TAM", "TAM"}, {"T", "ENG"}, {"", "ENG"}, {" HIN \r\n", " HIN "}, {"\r\n\r\n", "ENG"},
    };
    for (const auto& c : cases) {
        store(c.plain);
        EXPECT_EQ(KxStateFiles::getDefaultLanguageFromSettingsFile(), c.language) << c.plain;
    }
}

TEST_F(SettingsFileTest, ReplacingALineKeepsTheOthers) {
    store(std::string("ENG\r\nENG,Choose Ayanamsa,0,0,0,1,12,25,365.25,30,1,1,1,0,-1,2\r\n") + kMal +
          "\r\nMAL,old\r\n mal,lower ");
    HoravelSettings r = SettingsDefaults::record("MAL");
    r.Chart = 3;
    r.DasaBaseYear = 360;
    const std::string line = SettingsFile::buildLine("MAL", r);
    ASSERT_TRUE(SettingsFile::replaceLanguageLine("MAL", line, std::string("TAM")));
    EXPECT_EQ(stored(), "TAM\r\nENG,Choose Ayanamsa,0,0,0,1,12,25,365.25,30,1,1,1,0,-1,2\r\n" + line + "\r\n" + line +
                            "\r\nmal,lower");
    EXPECT_EQ(split(line, ",")[5], "3");
    EXPECT_EQ(split(line, ",")[8], "360.0");

    // A language without a line: the lines stay, the file is still written.
    ASSERT_TRUE(SettingsFile::replaceLanguageLine("ORI", "ORI,x"));
    EXPECT_EQ(split(stored(), "\r\n").size(), 5u);
    EXPECT_TRUE(rec->criticals().empty());
}

TEST_F(SettingsFileTest, AFileThatGaveNoLinesIsNeverRewritten) {
    EXPECT_FALSE(SettingsFile::replaceLanguageLine("MAL", kMal));
    EXPECT_FALSE(box.exists("user/Settings.dat"));
    store("");
    EXPECT_FALSE(SettingsFile::replaceLanguageLine("MAL", kMal, std::string("ENG")));
    EXPECT_EQ(box.read("user/Settings.dat"), "");
}
