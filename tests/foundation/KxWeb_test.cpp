#include "foundation/KxWeb.h"

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "foundation/Messages.h"
#include "tests/platform/system/ScriptFixture.h"
#include "tests/support/Sandbox.h"

using namespace hv;
using hv::test::ScriptFolder;

TEST(KxWebBase64, EncodesWithPaddingAndDecodesBack) {
    struct Case {
        std::string bytes, text;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foobar", "Zm9vYmFy"},
                 {std::string("\xff\x00\xfe", 3), "/wD+"}};
    for (const auto& c : cases) {
        EXPECT_EQ(KxWeb::encode(c.bytes), c.text);
        EXPECT_EQ(KxWeb::decode(c.text), c.bytes);
    }
    EXPECT_EQ(KxWeb::encode("foobar", 4), "Zm9vYg==");
    EXPECT_EQ(KxWeb::decode("===="), "");
}

TEST(KxWebBase64, RejectsMalformedInput) {
    for (const char* text : {"Zg", "Zm9", "Zm9vY"}) {
        try {
            KxWeb::decode(text);
            ADD_FAILURE() << text;
        } catch (const InvalidArgumentError& e) {
            EXPECT_STREQ(e.what(), "Length of Base64 encoded input string is not a multiple of 4.");
        }
    }
    for (const char* text : {"Zm9v\nYmF", "Zm=v", "Z===", "Zm9 ", "Zm9\xc3"}) {
        try {
            KxWeb::decode(text);
            ADD_FAILURE() << text;
        } catch (const InvalidArgumentError& e) {
            EXPECT_STREQ(e.what(), "Illegal character in Base64 encoded data.");
        }
    }
}

TEST(KxWebUrls, FileNameIsTheLastPiece) {
    EXPECT_EQ(KxWeb::fileNameFromUrl("http://host/dir/file.zip"), "file.zip");
    EXPECT_EQ(KxWeb::fileNameFromUrl("http://host/dir/sub/"), "sub");
    EXPECT_EQ(KxWeb::fileNameFromUrl("http://host/a?x=1/2"), "2");
    EXPECT_EQ(KxWeb::fileNameFromUrl(""), "");
    EXPECT_THROW(KxWeb::fileNameFromUrl("///"), IndexError);
    EXPECT_TRUE(KxWeb::getBinaryURLContent("http://host/x").empty());
}

TEST(KxWebBrowse, TheBrowserOfOptionsXmlGetsTheAddressAsOneArgument) {
    hv::test::Sandbox sandbox;
    ScopedRecordingSink sink;
    ScriptFolder dir;
    const std::string browser = dir.recorder("browser", dir.root() + "/browser.log");
    sandbox.write("user/options.xml", "<options><browser>" + browser + "</browser><x>1</x></options>");
    const std::string address = "https://example.invalid/review?cmpCode=HVLITE_Dataentry&dclnt=\"a\";b";
    KxWeb::browseUrl(address);
    std::string log = ScriptFolder::awaitFile(dir.root() + "/browser.log");
    EXPECT_NE(log.find("\narg=" + address + "\n"), std::string::npos) << log;
    EXPECT_TRUE(sink->entries().empty());
}

TEST(KxWebBrowse, WithoutAUsableBrowserTheDesktopOpenerGetsTheAddress) {
    hv::test::Sandbox sandbox;
    ScopedRecordingSink sink;
    ScriptFolder dir;
    dir.recorder("xdg-open", dir.root() + "/xdg.log");
    const char* oldPath = ::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", (dir.root() + ":" + savedPath).c_str(), 1);
    const std::string address = "https://example.invalid/q?q=Kochi&country=India";
    for (const std::string& options :
         {std::string(), std::string("<options><browser></browser></options>"), std::string("<other/>"),
          "<options><browser>" + dir.root() + "/absent</browser></options>"}) {
        std::filesystem::remove(sandbox.user() + "options.xml");
        if (!options.empty()) sandbox.write("user/options.xml", options);
        std::filesystem::remove(dir.root() + "/xdg.log");
        KxWeb::browseUrl(address);
        std::string log = ScriptFolder::awaitFile(dir.root() + "/xdg.log");
        EXPECT_NE(log.find("\narg=" + address + "\n"), std::string::npos) << options;
    }
    EXPECT_TRUE(sink->entries().empty());

    // No opener at all: the start failure goes to the "Error" box.
    ::setenv("PATH", dir.root().c_str(), 1);
    std::filesystem::remove(dir.root() + "/xdg-open");
    KxWeb::browseUrl(address);
    ::setenv("PATH", savedPath.c_str(), 1);
    ASSERT_EQ(sink->entries().size(), 1u);
    EXPECT_EQ(sink->entries()[0].title, "Error");
}
