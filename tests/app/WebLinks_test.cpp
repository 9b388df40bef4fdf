#include "app/WebLinks.h"

#include <gtest/gtest.h>

#include "../support/Sandbox.h"
#include "../support/ScopedEnv.h"
#include "foundation/KxTextFiles.h"

using namespace hv;

namespace {
struct Site {
    test::Sandbox box;
    std::string appData = box.root() + "/appdata";
    test::ScopedEnv env{{"HORAVEL_SERVER_URL", "http://maker.test"},
                        {"HORAVEL_CAMPAIGN_URL", "http://match.test"},
                        {"APPDATA", appData.c_str()}};
    Site() {
        box.write("user/install.info", "ID-1\r\n2026-01-02\r\nNotEntered");
        box.write("user/version.info", "1.1.1.0\r\n2\r\n3\r\n4");
    }
};
const std::string kPage = "http://maker.test/professional/horoscope-software-with-remedies.php";
}  // namespace

TEST(WebLinks, AddressesWithAndWithoutClientCode) {
    for (bool client : {false, true}) {
        Site s;
        if (client) s.box.write("user/DLClient.xml", "<DLClient><Client>ABC</Client></DLClient>");
        const std::string c = client ? "dclnt=ABC" : "";
        EXPECT_EQ(WebLinks::offerAddress(false), kPage + (client ? "?" + c : ""));
        EXPECT_EQ(WebLinks::offerAddress(true), kPage + "?cmpCode=HVLITE_Singlepage" + (client ? "&" + c : ""));
        EXPECT_EQ(WebLinks::knowMoreAddress(kPage), kPage + "?hvlid=ID-1");
        EXPECT_EQ(WebLinks::knowMoreAddress(kPage + "?a=1"), kPage + "?a=1&hvlid=ID-1");
        EXPECT_EQ(WebLinks::likeUsAddress(), "http://maker.test/hvlite_fb/likeus.php?" + c + "&hvlid=ID-1");
        EXPECT_EQ(WebLinks::soulmateAddress(),
                  "http://match.test/astro-campaign/freehoroscopematch.php?" + c + "&hvlid=ID-1");
        EXPECT_EQ(WebLinks::reviewAddress(), "http://maker.test/horavel_lite/review_req.php?serial=ID-1&lang=ENG"
                                             "&ver=1.1.1.0&rdate=2026-01-02&rdate=2026-01-02" +
                                                 (client ? "&" + c : ""));
    }
}

TEST(WebLinks, ReviewLanguageIsLineZeroOfSettings) {
    Site s;
    s.box.write("user/Settings.dat", KxTextFiles::Scramble("MAL\r\nrest"));
    EXPECT_NE(WebLinks::reviewAddress().find("&lang=MAL&"), std::string::npos);
    s.box.write("user/Settings.dat", KxTextFiles::Scramble("M"));
    EXPECT_NE(WebLinks::reviewAddress().find("&lang=ENG&"), std::string::npos);
}

TEST(WebLinks, LikeUsMarkerIsWrittenOnce) {
    Site s;
    WebLinks::writeLikeUsMarker();
    const std::string first = s.box.read("appdata/{9E8BD24C-7A8E-4AB5-BAD5-5EC1BB272FFF}/fblib.dll");
    EXPECT_FALSE(first.empty());
    s.box.write("appdata/{9E8BD24C-7A8E-4AB5-BAD5-5EC1BB272FFF}/fblib.dll", "kept");
    WebLinks::writeLikeUsMarker();
    EXPECT_EQ(s.box.read("appdata/{9E8BD24C-7A8E-4AB5-BAD5-5EC1BB272FFF}/fblib.dll"), "kept");
}

TEST(WebLinks, MatchXmlOfAFixtureForm) {
    MatchForm f;
    f.installationId = "";
    f.name = "A&B <C>";
    f.male = false;
    f.day = "05";
    f.monthIndex = 2;
    f.year = "1990";
    f.minute = "07";
    f.second = "00";
    f.longDegree = "7";
    f.longMinute = "5";
    f.latDegree = "8";
    f.latMinute = "29";
    f.longDirection = "east";
    f.latDirection = "North";
    f.zone = "05:30E  India";
    f.language = "Malayalam";
    f.chartStyle = 2;
    f.email = "NotEntered";
    f.correction = 1;
    f.city = "KOCHI";
    struct Case {
        int index, count;
        bool pm;
        const char* hr;
    } hours[] = {{0, 12, true, "12"}, {0, 12, false, "0"}, {13, 24, true, "13"}, {11, 12, true, "23"}};
    for (const Case& h : hours) {
        f.hourIndex = h.index;
        f.hourCount = h.count;
        f.pm = h.pm;
        EXPECT_EQ(WebLinks::matchXml(f),
                  std::string("<BIRTHDATA><DT><HVID></HVID><NAME>A&amp;B &lt;C&gt;</NAME><GENDER>F</GENDER><DAY>5</DAY>"
                              "<MONTH>3</MONTH><YEAR>1990</YEAR><HR>") +
                      h.hr +
                      "</HR><MIN>7</MIN><SEC>0</SEC><LONG>007.05</LONG><LAT>08.29</LAT><LONGDIR>E</LONGDIR>"
                      "<LATDIR>N</LATDIR><TZONE>05:30</TZONE><TZONEDIR>E</TZONEDIR><LANG>MAL</LANG><CHSTYLE>2"
                      "</CHSTYLE><EMAIL>NotEntered</EMAIL><TCORR>1</TCORR><CNTRY></CNTRY><STATE></STATE>"
                      "<CITY>KOCHI</CITY></DT></BIRTHDATA>");
    }
    Site s;
    EXPECT_EQ(WebLinks::matchAddress("<A>x y&</A>"),
              "http://match.test/astro-campaign/freehoroscopematch.php?hvlitereq=%3CA%3Ex+y%26%3C%2FA%3E&hvlid=ID-1");
    f.day = "x";
    EXPECT_THROW(WebLinks::matchXml(f), std::exception);
}
