/*
 * Pins the exact advertising links built from a language, a user type and files in the user
 * folder. The fixture stores an installation id, which comes back as hvlid, and single tests add a
 * client code or an interface language. The form with a language and a type, the form with a
 * language alone and the form without arguments lead to different pages. Because whole strings are
 * compared, the order of the query parameters is fixed too.
 */
#include "foundation/FullEditionLinks.h"

#include <gtest/gtest.h>

#include "foundation/DllHash.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/kxConstants.h"
#include "tests/support/Sandbox.h"

using namespace hv;

namespace {
struct Links : ::testing::Test {
    test::Sandbox box;
    ScopedRecordingSink rec;
    std::string site = kxConstants::kxWebsite() + "/";
    // The first line, id-42, is the part that the links carry; it must be on disk before a link is
    // asked for.
    void SetUp() override { box.write("user/install.info", "id-42\r\n2026-12-31\r\nNotEntered"); }
};
}  // namespace

TEST_F(Links, ByLanguageAndUserType) {
    // Also the fallback: unknown language XYZ with type 7 and MAL with type 4 both end here.
    const std::string eng0 = site + "professional/horoscope-software-with-remedies.php?cmpCode=HVLITE_Dataentry&hvlid=id-42";
    // For KAN the type decides the parameters: 0 leaves out cmpCode, 3 leaves out hvlid, and 1
    // carries both. The "#" part names the language where the page has one.
    struct Case {
        std::string language;
        int type;
        std::string link;
    } cases[] = {
        {"ENG", 0, eng0},
        {"XYZ", 7, eng0},
        {"eng", 0, eng0},
        {"ENG", 2, eng0},
        {"HIN", 1, site + "business/hindi-kundli-software-with-remedies.php?cmpCode=HVLITE_Dataentry&hvlid=id-42#hindi"},
        {"BEN", 3, site + "business/horoscope-software-with-remedies.php?cmpCode=HVLITE_Dataentry&hvlid=id-42"},
        {"ORI", 0, site + "business/oriya-astrology-software-with-remedies.php?cmpCode=HVLITE_Dataentry&hvlid=id-42#oriya"},
        {"KAN", 0, site + "business/kannada-astrology-software-with-remedies.php?&hvlid=id-42#kannada"},
        {"KAN", 1, site + "business/kannada-astrology-software-with-remedies.php?cmpCode=HVLITE_Dataentry&hvlid=id-42#kannada"},
        {"KAN", 3, site + "business/kannada-astrology-software-with-remedies.php?cmpCode=HVLITE_Dataentry#kannada"},
        {"MAL", 4, eng0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FullEditionLinks::getDefaultAdLink(c.language, c.type), c.link) << c.language << c.type;
    EXPECT_EQ(kxConstants::getDefaultAdLink("ENG", 0), eng0);
}

TEST_F(Links, CarryTheClientCode) {
    // The client code goes in before hvlid, and after cmpCode where that is present.
    box.write("user/DLClient.xml", "<DLClient><Client>C9</Client></DLClient>");
    EXPECT_EQ(FullEditionLinks::getDefaultAdLink("TAM", 2),
              site + "business/tamil-astrology-software-with-remedies.php?cmpCode=HVLITE_Dataentry&dclnt=C9&hvlid=id-42#tamil");
    EXPECT_EQ(FullEditionLinks::getDefaultAdLink("KAN", 0),
              site + "business/kannada-astrology-software-with-remedies.php?&dclnt=C9&hvlid=id-42#kannada");
    // The single-language form starts its query with the client code.
    EXPECT_EQ(FullEditionLinks::getDefaultAdLink("MAL"),
              site + "bureau-astrology/orvantis-horavel-horoscope-malayalam.php?dclnt=C9&hvlid=id-42");
    EXPECT_EQ(FullEditionLinks::getDefaultAdLink("HIN"),
              site + "professional/horoscope-software-with-remedies.php?dclnt=C9&hvlid=id-42");
}

TEST_F(Links, SingleLanguageFormForTheInterfaceLanguage) {
    // The settings are stored scrambled, so the test has to scramble the language code as well.
    box.write("user/Settings.dat", KxTextFiles::Scramble("TAM\r\n"));
    EXPECT_EQ(FullEditionLinks::getDefaultAdLink(), site + "bureau-astrology/orvantis-horavel-horoscope-tamil.php&hvlid=id-42");
    // With the settings gone the next call gives the general page, which shows that the language
    // is read again on each call. The missing file is not reported.
    std::remove((box.user() + "Settings.dat").c_str());
    EXPECT_EQ(FullEditionLinks::getDefaultAdLink(), site + "professional/horoscope-software-with-remedies.php&hvlid=id-42");
    EXPECT_TRUE(rec->entries().empty());
}

TEST_F(Links, LanguageList) {
    // Vector equality fixes the order of the names as well as the set.
    EXPECT_EQ(DllHash::getlangArray(), (std::vector<std::string>{"English", "Malayalam", "Tamil", "Hindi", "Telugu",
                                                                  "Kannada", "Marathi", "Bengali", "Oriya"}));
}
