// The error report: its address and the upload to a loopback server.
#include "app/ErrorReport.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/FileBytes.h"
#include "foundation/InstallInfo.h"
#include "foundation/Messages.h"
#include "tests/foundation/LoopbackServer.h"
#include "tests/support/Sandbox.h"

namespace hv {
namespace {

// Points HORAVEL_SERVER_URL at a loopback server for each test. The members are constructed before
// SetUp runs, so the server can already give its address there. The variable belongs to the whole
// process and is therefore removed again in TearDown.
class ErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("HORAVEL_SERVER_URL", server.url("").c_str(), 1); }
    void TearDown() override { unsetenv("HORAVEL_SERVER_URL"); }
    test::LoopbackServer server;
    test::Sandbox box;
    ScopedRecordingSink sink;
};

TEST_F(ErrorReportTest, Address) {
    const std::string page = server.url("/horavel_lite/error/post_error.php");
    // The text is form-encoded: a blank becomes +, CR LF becomes %0D%0A and & becomes %26, so an &
    // in the error cannot start a new parameter. An empty serial keeps its place in the query.
    EXPECT_EQ(ErrorReport::address("", "Line 1\r\nA & B"), page + "?serial=&error=Line+1%0D%0AA+%26+B");
    EXPECT_EQ(ErrorReport::address("ab-12", "x=1?"), page + "?serial=ab-12&error=x%3D1%3F");
}

TEST_F(ErrorReportTest, UploadsThePictureWithTheQuery) {
    InstallInfo::ensure();
    files::writeAll(ErrorReport::picturePath(), "GIF89a-picture");
    UploadImage upload;
    ASSERT_TRUE(ErrorReport::send("Line 1\r\nA & B", upload));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/horavel_lite/error/post_error.php?serial=" + InstallInfo::installationId() +
                                      "&error=Line+1%0D%0AA+%26+B");
    ASSERT_EQ(requests[0].files.count("uploadedfile"), 1u);
    const auto& part = requests[0].files.find("uploadedfile")->second;
    EXPECT_EQ(part.filename, "screen.gif");
    EXPECT_EQ(part.content_type, "image/gif");
    EXPECT_EQ(part.content, "GIF89a-picture");
    EXPECT_TRUE(sink->entries().empty());
}

TEST_F(ErrorReportTest, AFailedUploadIsSaid) {
    files::writeAll(ErrorReport::picturePath(), "GIF89a");
    test::RawPort refused(false);
    // Replaces the address from SetUp. The picture exists here, so the failure comes from the
    // connection and not from a missing file.
    setenv("HORAVEL_SERVER_URL", ("http://127.0.0.1:" + std::to_string(refused.port())).c_str(), 1);
    UploadImage upload;
    EXPECT_FALSE(ErrorReport::send("boom", upload));
    ASSERT_EQ(sink->entries().size(), 1u);
    EXPECT_EQ(sink->entries()[0].text, ErrorReport::kFailed);
}

TEST_F(ErrorReportTest, NoPictureSendsNothing) {
    UploadImage upload;
    // No picture was written in this test: send has to give up before any request, yet still leave
    // one entry for the user.
    EXPECT_FALSE(ErrorReport::send("boom", upload));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(sink->entries().size(), 1u);
}

}  // namespace
}  // namespace hv
