#include "foundation/UploadImage.h"

#include <gtest/gtest.h>

#include "foundation/HttpClient.h"
#include "tests/foundation/LoopbackServer.h"
#include "tests/support/Sandbox.h"

using namespace hv;
using hv::test::LoopbackServer;
using hv::test::RawPort;

namespace {

const std::string kHead =
    "-----------------------------4664151417711\r\n"
    "Content-Disposition: form-data; name=\"uploadedfile\"; filename=\"screen.gif\"\r\n"
    "Content-Type: image/gif\r\n"
    "\r\n";
const std::string kTail = "\r\n-----------------------------4664151417711--\r\n";

std::string bytesOfLength(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 7 + 3);
    return s;
}

}  // namespace

TEST(UploadImage, SendsOneMultipartPostWithTheFileAndTheCallersQuery) {
    hv::test::Sandbox sandbox;
    LoopbackServer server(200, "received");
    // The error window's query: the serial and the form-encoded error text.
    const std::string target = "/horavel_lite/error/post_error.php?serial=1b4e28ba-2fa1&error=Index+3+%26+more%21";
    for (size_t size : {size_t{0}, size_t{2500}}) {
        std::string picture = bytesOfLength(size);
        sandbox.write("tmp/screen.gif", picture);
        UploadImage upload;
        EXPECT_TRUE(upload.httpConn(sandbox.temp() + "screen.gif", server.url(target)));
        const auto request = server.requests().back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, target);
        ASSERT_EQ(request.files.size(), 1u);
        const auto& part = request.files.begin()->second;
        EXPECT_EQ(request.files.begin()->first, "uploadedfile");
        EXPECT_EQ(part.filename, "screen.gif");
        EXPECT_EQ(part.content_type, "image/gif");
        EXPECT_EQ(part.content, picture);
        auto header = [&](const char* name) { return request.headers.find(name)->second; };
        EXPECT_EQ(header("Content-Type"), "multipart/form-data; boundary=---------------------------4664151417711");
        // With the parsed part, the length pins the head and the tail byte for byte.
        EXPECT_EQ(header("Content-Length"), std::to_string(kHead.size() + size + kTail.size()));
    }
}

TEST(UploadImage, FailuresAreReportedAsFailures) {
    hv::test::Sandbox sandbox;
    HttpClient::setTimeouts(500, 800);
    sandbox.write("tmp/screen.gif", "GIF89a");
    const std::string file = sandbox.temp() + "screen.gif";
    LoopbackServer refusing(500, "no");
    RawPort closed(false);
    RawPort silent(true);
    UploadImage upload;
    EXPECT_FALSE(upload.httpConn(file, refusing.url("/error/post_error.php")));
    EXPECT_FALSE(upload.httpConn(file, closed.url("/error/post_error.php")));
    EXPECT_FALSE(upload.httpConn(file, silent.url("/error/post_error.php")));
    // A missing file sends nothing.
    LoopbackServer server;
    EXPECT_FALSE(upload.httpConn(sandbox.temp() + "absent.gif", server.url("/e")));
    EXPECT_TRUE(server.requests().empty());
    HttpClient::setTimeouts(15000, 60000);
}
