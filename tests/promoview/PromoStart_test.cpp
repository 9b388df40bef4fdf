// One run of the pop-up without its window, with a fake service and a per-user folder of its own.
#include "promoview/PromoStart.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "foundation/UserFolders.h"
#include "promoview/AdsmConfig.h"
#include "tests/promoview/ConfigFolder.h"
#include "tests/support/ScopedEnv.h"

using namespace hv::promoview;
using hv::test::ConfigFolder;

namespace {

const std::string kConfig =
    "; shipped\r\n[Config]\r\nAPI_URI=http://ads.invalid/ad.php\r\nPROD_GROUP=HV Lite&1\r\nCURRENT_AD=6\r\n"
    "AD_FREQUENCY=4\r\nSHOW_AD=1\r\nSHOW_AD_AFTERSWOPEN=3\r\n[Keep]\r\nx=y\r\n";

struct FakeService {
    explicit FakeService(std::string r = "") : reply(std::move(r)) {}
    std::string reply;
    std::vector<std::string> asked;
    Fetcher fetcher() {
        return [this](const std::string& address) {
            asked.push_back(address);
            return reply;
        };
    }
};

ScreenSize screen(int w = 1024, int h = 768) {
    return [=] { return std::pair<int, int>(w, h); };
}

StartResult start(FakeService& service, std::vector<std::string> args = {"HoravelLiteENG", "4", "id 1&2", "False"}) {
    return startPromotion(PromoArguments::from(args), service.fetcher(), screen());
}

}  // namespace

TEST(PromoStart, ADuePromotionIsRecordedAndShown) {
    ConfigFolder file(kConfig);
    FakeService service{"\r\nKXADDATA:7,https://ads.invalid/p7.html,0,640,400\r\n"};
    StartResult r = start(service);
    ASSERT_EQ(r.kind, StartResult::Show) << r.message;
    ASSERT_EQ(service.asked.size(), 1u);
    EXPECT_EQ(service.asked[0], "http://ads.invalid/ad.php?pg=HV+Lite%261&pid=HoravelLiteENG");
    EXPECT_EQ(r.plan.pageUrl, "https://ads.invalid/p7.html?hvlid=id+1%262");
    EXPECT_EQ(r.plan.width, 640);
    EXPECT_EQ(r.plan.height, 400);
    EXPECT_EQ(r.plan.number, 7);
    EXPECT_TRUE(r.plan.offersOptOut);
    std::string expected = kConfig;
    expected.replace(expected.find("CURRENT_AD=6"), 12, "CURRENT_AD=7");
    expected.replace(expected.find("AD_FREQUENCY=4"), 14, "AD_FREQUENCY=1");
    EXPECT_EQ(file.text(), expected);

    // Closing with the opt-out button, then with Close.
    ASSERT_TRUE(recordClose(r.plan, true));
    EXPECT_EQ(readConfig(file.path()).showAd, "0");
    ASSERT_TRUE(recordClose(r.plan, false));
    EXPECT_EQ(readConfig(file.path()).showAd, "1");
    EXPECT_NE(file.text().find("[Keep]\r\nx=y\r\n"), std::string::npos);
}

TEST(PromoStart, TheModeDecidesTheButtonAndTheWritesOnClose) {
    struct Case {
        std::vector<std::string> args;
        bool optOut, writes;
    };
    const std::vector<Case> cases{
        {{"HoravelLiteENG", "4", "", "False"}, true, true},
        {{"HoravelLiteENG", "4", ""}, false, true},
        {{"HoravelLiteENG", "4", "", "True"}, false, false},
    };
    for (const Case& c : cases) {
        ConfigFolder file(kConfig);
        FakeService service{"KXADDATA:7,https://ads.invalid/p,0,300,200"};
        StartResult r = start(service, c.args);
        ASSERT_EQ(r.kind, StartResult::Show) << r.message;
        // An empty identifier still sends the key.
        EXPECT_EQ(r.plan.pageUrl, "https://ads.invalid/p?hvlid=");
        EXPECT_EQ(r.plan.offersOptOut, c.optOut);
        const std::string afterShowing = file.text();
        ASSERT_TRUE(recordClose(r.plan, true));
        EXPECT_EQ(file.text() != afterShowing, c.writes);
    }
}

TEST(PromoStart, NothingIsShownOrWrittenWithoutASoundDuePromotion) {
    struct Case {
        const char* what;
        std::string reply;
        StartResult::Kind kind;
        const char* opens = "4";
    };
    const std::vector<Case> cases{
        {"no reply", "", StartResult::Nothing},
        {"an error page", "<html>500</html>", StartResult::Nothing},
        {"text before the marker", "ok KXADDATA:7,https://a/p,0,300,200", StartResult::Nothing},
        {"not due (same promotion, too few opens)", "KXADDATA:6,https://a/p,0,300,200", StartResult::Nothing, "3"},
        {"address not http", "KXADDATA:7,javascript:alert(1),0,300,200", StartResult::Nothing},
        {"address with a blank moves the fields", "KXADDATA:7,https://a/my page,0,300,200", StartResult::ErrorBox},
        {"width 0", "KXADDATA:7,https://a/p,0,0,200", StartResult::Nothing},
        {"height beyond the screen", "KXADDATA:7,https://a/p,0,300,769", StartResult::Nothing},
        {"width no number", "KXADDATA:7,https://a/p,0,wide,200", StartResult::ErrorBox},
        {"height missing", "KXADDATA:7,https://a/p,0,300", StartResult::ErrorBox},
        {"number no number", "KXADDATA:seven,https://a/p,0,300,200", StartResult::ErrorBox},
        {"two fields", "KXADDATA:7,https://a/p", StartResult::ErrorBox},
    };
    for (const Case& c : cases) {
        ConfigFolder file(kConfig);
        FakeService service{c.reply};
        StartResult r = start(service, {"HoravelLiteENG", c.opens, ""});
        EXPECT_EQ(r.kind, c.kind) << c.what << ": " << r.message;
        EXPECT_EQ(file.text(), kConfig) << c.what;
    }
}

TEST(PromoStart, TheConfigurationIsFoundOnlyInAFolderOfTheApplicationDataFolder) {
    for (const char* id : {"", "ENG", "..ENG", ".ENG", "a/bENG", "a\\bENG", "../HoravelLiteENG"}) {
        std::string refusal;
        EXPECT_EQ(configPath(id, refusal), std::nullopt) << id;
        EXPECT_FALSE(refusal.empty());
        FakeService service;
        StartResult r = start(service, {id, "4", "", "False"});
        EXPECT_EQ(r.kind, StartResult::ErrorBox) << id;
        EXPECT_TRUE(service.asked.empty());
    }
    std::string refusal;
    EXPECT_EQ(configPath("HoravelLiteENG", refusal), hv::paths::namedUserFolder("HoravelLite") + "adsm.conf");
    hv::test::ScopedEnv appData{{"APPDATA", "/appdata"}};
    EXPECT_EQ(configPath("OtherAppTAM", refusal), "/appdata/OtherApp/adsm.conf");
}

TEST(PromoStart, AMissingConfigurationShowsTheBoxAndAsksNothing) {
    ConfigFolder none;
    FakeService service{"KXADDATA:7,https://a/p,0,300,200"};
    StartResult r = start(service);
    EXPECT_EQ(r.kind, StartResult::ErrorBox);
    EXPECT_EQ(r.message, std::string("Missing Application Config File :\rRequired file \"adsm.conf\" is currupted or "
                                     "missing in the application path."));
    EXPECT_TRUE(service.asked.empty());
    EXPECT_FALSE(std::filesystem::exists(none.path()));
}

TEST(PromoStart, AServiceAddressThatIsNoWebAddressIsNotAsked) {
    ConfigFolder file("[Config]\r\nAPI_URI=file:///etc/passwd\r\n");
    FakeService service{"KXADDATA:7,https://a/p,0,300,200"};
    EXPECT_EQ(start(service).kind, StartResult::Nothing);
    EXPECT_TRUE(service.asked.empty());
}

TEST(PromoStart, TheShippedConfigurationShowsANewPromotionFromTheFourthOpening) {
    std::ifstream in(std::string(HV_TEST_PROGRAM_DIR) + "/defaults/adsm.conf", std::ios::binary);
    ASSERT_TRUE(in) << "the program folder ships defaults/adsm.conf";
    const std::string shipped((std::istreambuf_iterator<char>(in)), {});
    for (const char* opens : {"3", "4"}) {
        ConfigFolder file(shipped);
        FakeService service{"KXADDATA:1,https://ads.invalid/p1,0,300,200"};
        StartResult r = start(service, {"HoravelLiteENG", opens, "", "False"});
        EXPECT_EQ(r.kind, std::string(opens) == "4" ? StartResult::Show : StartResult::Nothing) << opens;
        ASSERT_EQ(service.asked.size(), 1u);
        EXPECT_EQ(service.asked[0].rfind("https://", 0), 0u) << service.asked[0];
    }
}
