#include "foundation/Url.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <regex>

#include "foundation/HttpClient.h"
#include "foundation/Messages.h"
#include "tests/foundation/LoopbackServer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScopedEnv.h"

using namespace hv;
using hv::test::LoopbackServer;
using hv::test::RawPort;
using hv::test::ScopedEnv;

namespace {

// No proxy from the environment, short bounds for the failure cases.
class UrlTest : public ::testing::Test {
protected:
    void SetUp() override { HttpClient::setTimeouts(2000, 3000); }
    void TearDown() override { HttpClient::setTimeouts(15000, 60000); }
    hv::test::Sandbox sandbox;
    ScopedEnv noProxy{{"http_proxy", nullptr}, {"https_proxy", nullptr}, {"HTTPS_PROXY", nullptr},
                      {"all_proxy", nullptr},  {"ALL_PROXY", nullptr},   {"no_proxy", nullptr},
                      {"NO_PROXY", nullptr}};
};

}  // namespace

TEST_F(UrlTest, GetSendsTheQueryAsGivenAndEndsEveryLineWithCrLf) {
    LoopbackServer server(200, "first\nsecond\r\nthird\rlast");
    std::string target = "/horavel_lite/update/updatelist.php?lang=ENG&serial=ab%20c&email=a%40b.c&dclnt=";
    EXPECT_EQ(Url::getURL(server.url(target)), "first\r\nsecond\r\nthird\r\nlast\r\n");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].target, target);
}

TEST_F(UrlTest, EveryNetworkFailureGivesZero) {
    LoopbackServer notFound(404, "missing");
    LoopbackServer serverError(500, "broken");
    RawPort refused(false);
    RawPort silent(true);
    HttpClient::setTimeouts(500, 800);
    for (const std::string& url : {notFound.url("/x"), serverError.url("/x"), refused.url("/x"), silent.url("/x"),
                                   std::string("not a url"), std::string("file:///etc/passwd")})
        EXPECT_EQ(Url::getURL(url), "0") << url;
    EXPECT_EQ(Url::getHtmlContent(refused.url()), "");
    EXPECT_EQ(Url::getURL(LoopbackServer(200, "").url()), "");
}

TEST_F(UrlTest, SavedProxyIsUsedAndAnEmptyIpMeansDirect) {
    LoopbackServer proxy(200, "via proxy");
    LoopbackServer target(200, "direct");
    sandbox.write("user/proxy.ini", "[Proxy]\r\n ip = 127.0.0.1 \r\n port = " + std::to_string(proxy.port()));
    EXPECT_EQ(Url::getURL("http://updates.example.invalid/list.php?a=1"), "via proxy\r\n");
    ASSERT_EQ(proxy.requests().size(), 1u);
    EXPECT_EQ(proxy.requests()[0].target, "http://updates.example.invalid/list.php?a=1");

    // A refused proxy is a failure, not a hang.
    RawPort refused(false);
    sandbox.write("user/proxy.ini", "[Proxy]\r\n ip = 127.0.0.1 \r\n port = " + std::to_string(refused.port()));
    EXPECT_EQ(Url::getURL(target.url("/a")), "0");

    // An empty ip overrides a proxy of the environment.
    ScopedEnv env{{"http_proxy", ("http://127.0.0.1:" + std::to_string(refused.port())).c_str()}};
    sandbox.write("user/proxy.ini", "[Proxy]\r\n ip =  \r\n port = ");
    EXPECT_EQ(Url::getURL(target.url("/b")), "direct\r\n");
    // Without proxy.ini the environment's proxy applies.
    Url::deleteProxy();
    EXPECT_FALSE(sandbox.exists("user/proxy.ini"));
    EXPECT_EQ(Url::getURL(target.url("/c")), "0");
}

TEST_F(UrlTest, ProxyDetectionAndItsFile) {
    ScopedRecordingSink sink;
    EXPECT_EQ(Url::getProxy(), (std::array<std::string, 3>{"0", "", ""}));
    ASSERT_TRUE(Url::saveProxy());
    EXPECT_EQ(sandbox.read("user/proxy.ini"), "[Proxy]\r\n ip =  \r\n port = ");
    {
        ScopedEnv env{{"https_proxy", "http://user:secret@proxy.local:3128/"}, {"http_proxy", "http://proxy.local:3128"}};
        EXPECT_EQ(Url::getProxy(), (std::array<std::string, 3>{"1", "proxy.local", "3128"}));
        ASSERT_TRUE(Url::saveProxy());
        EXPECT_EQ(sandbox.read("user/proxy.ini"), "[Proxy]\r\n ip = proxy.local \r\n port = 3128");
        EXPECT_EQ(sandbox.read("user/proxy.ini").find("secret"), std::string::npos);
    }
    {
        ScopedEnv env{{"https_proxy", "proxy.local:3128"}, {"http_proxy", "proxy.local:3128"}, {"no_proxy", "*"}};
        EXPECT_EQ(Url::getProxy()[0], "0");
    }
    {
        ScopedEnv env{{"https_proxy", "proxy.local:port"}, {"http_proxy", "proxy.local:port"}};
        EXPECT_EQ(Url::getProxy()[0], "0");
        EXPECT_EQ(sink->criticals().size(), 1u);
    }
    // A folder in the way of proxy.ini: the write fails and is reported.
    std::filesystem::remove(sandbox.user() + "proxy.ini");
    std::filesystem::create_directories(sandbox.user() + "proxy.ini");
    EXPECT_FALSE(Url::saveProxy());
    EXPECT_EQ(sink->criticals().size(), 2u);
}

TEST(UrlText, EncodeAndEmailCheck) {
    EXPECT_EQ(Url::UrlEncode(" a b  c "), "%20a%20b%20%20c%20");
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {{"a.b_c-d@mail.example.com", true}, {"x@y.in", true},   {"x@y", false},
                 {"x@@y.com", false},                 {"x y@z.com", false}, {"x@y.c", false},
                 {"@y.com", false},                   {"x@y.com.", false}};
    for (const auto& c : cases) EXPECT_EQ(Url::emailValidate(c.text), c.valid) << c.text;
}

// The check accepts exactly what the address pattern matches (compared with a regular-expression
// match on every short text over the characters that matter), and long invalid texts that made
// the backtracking match run for seconds or overflow its stack are refused at once.
TEST(UrlText, EmailCheckIsThePatternWithoutBacktracking) {
    const std::regex pattern("[A-Za-z0-9_.-]+@([A-Za-z0-9-]+\\.)+([A-Za-z0-9]{2,4})+");
    const std::string alphabet = "a1-._@ ";
    std::vector<std::string> texts{""};
    for (int length = 1; length <= 6; ++length) {
        std::vector<std::string> longer;
        for (const std::string& t : texts)
            if (t.size() == static_cast<size_t>(length - 1))
                for (char c : alphabet) longer.push_back(t + c);
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    for (const std::string& t : texts) ASSERT_EQ(Url::emailValidate(t), std::regex_match(t, pattern)) << t;
    EXPECT_TRUE(Url::emailValidate("a@b-c.d-e.fghij"));
    EXPECT_FALSE(Url::emailValidate("a@" + std::string(60, 'a') + "!"));
    EXPECT_FALSE(Url::emailValidate("a@" + std::string(100000, 'a') + "."));
    EXPECT_TRUE(Url::emailValidate(std::string(100000, 'a') + "@b.cd"));
}
