// The request against a loopback service.
#include "promoview/PromoFetch.h"

#include <gtest/gtest.h>

#include "promoview/PromoStart.h"
#include "tests/foundation/LoopbackServer.h"
#include "tests/promoview/ConfigFolder.h"

using namespace hv::promoview;
using hv::test::ConfigFolder;
using hv::test::LoopbackServer;
using hv::test::RawPort;

namespace {

const FetchLimits kShort{1, 2, 64 * 1024};

std::string config(const std::string& apiUri) {
    return "[Config]\r\nAPI_URI=" + apiUri +
           "\r\nPROD_GROUP=HV Lite\r\nCURRENT_AD=0\r\nAD_FREQUENCY=0\r\nSHOW_AD=1\r\nSHOW_AD_AFTERSWOPEN=3\r\n";
}

StartResult run() {
    return startPromotion(PromoArguments::from({"HoravelLiteENG", "4", "", "False"}),
                          [](const std::string& a) { return httpGetText(a, kShort); },
                          [] { return std::pair<int, int>(1024, 768); });
}

}  // namespace

TEST(PromoFetch, TheRequestCarriesTheEncodedValuesAndAsksNoCache) {
    LoopbackServer server(200, "KXADDATA:3,https://ads.invalid/p,0,300,200");
    ConfigFolder folder(config(server.url("/ads/ad.php")));
    StartResult r = run();
    EXPECT_EQ(r.kind, StartResult::Show) << r.message;
    ASSERT_EQ(server.requests().size(), 1u);
    const auto request = server.requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/ads/ad.php?pg=HV+Lite&pid=HoravelLiteENG");
    EXPECT_EQ(request.headers.find("User-Agent")->second, "HoravelLite-promoview/1.0");
    EXPECT_EQ(request.headers.find("Cache-Control")->second, "no-cache");
    EXPECT_NE(folder.text().find("CURRENT_AD=3\r\n"), std::string::npos);
}

TEST(PromoFetch, NoReplyWritesNothing) {
    LoopbackServer failing(500, "KXADDATA:3,https://ads.invalid/p,0,300,200");
    RawPort refused(false), silent(true);
    for (const std::string& uri : {failing.url("/ad.php"), refused.url("/ad.php"), silent.url("/ad.php")}) {
        ConfigFolder folder(config(uri));
        StartResult r = run();
        EXPECT_EQ(r.kind, StartResult::Nothing) << uri << ": " << r.message;
        EXPECT_EQ(folder.text(), config(uri)) << uri;
    }
}

TEST(PromoFetch, TheBodyIsBoundedAndReadAsPiecesCutAtNul) {
    LoopbackServer big(200, std::string(64 * 1024 + 1, 'x'));
    EXPECT_EQ(httpGetText(big.url("/"), kShort), "");
    LoopbackServer exact(200, std::string(64 * 1024, 'x'));
    EXPECT_EQ(httpGetText(exact.url("/"), kShort).size(), 64u * 1024);
    LoopbackServer nul(200, std::string("KXADDATA:1\0junk", 15) + std::string(1100, 'y'));
    EXPECT_EQ(httpGetText(nul.url("/"), kShort), "KXADDATA:1" + std::string(1100 - 1025 + 15, 'y'));
}
