/*
 * Checks the small state files kept in the user folder, together with decoding of the language
 * mask. Most tests write a file's exact bytes into a sandbox, call the reader or flag writer, then
 * compare the result or the bytes left on disk. A recording sink catches reported messages, so a
 * test can also tell a quiet default from a reported failure.
 */
#include "foundation/KxStateFiles.h"

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "tests/support/Sandbox.h"

using namespace hv;
using K = KxStateFiles;
using V = std::vector<std::string>;

namespace {
// GoogleTest builds a new fixture for each test, so files and recorded messages never carry over
// between tests. Within one test both accumulate.
struct StateFiles : ::testing::Test {
    test::Sandbox box;
    ScopedRecordingSink rec;
    // With two arguments this writes the bytes as given; the one-argument overload reads them
    // back.
    void userFile(const std::string& name, const std::string& bytes) { box.write("user/" + name, bytes); }
    std::string userFile(const std::string& name) { return box.read("user/" + name); }
};
}  // namespace

TEST_F(StateFiles, LanguageNamesOfAMask) {
    struct Case {
        std::string mask;
        V names;
    } cases[] = {
        {"1023", {"English", "Malayalam", "Tamil", "Hindi", "Telugu", "Kannada", "Marathi", "Bengali", "Oriya"}},
        {"6", {"English", "Malayalam"}},
        {"1", {"English"}},
        {"", {"English"}},
        {"  ", {"English"}},
        {"0", {"English"}},
        {"1022", {"English", "Malayalam", "Tamil", "Telugu", "Kannada", "Marathi", "Gujarati", "Hindi", "Bengali"}},
        {"384", {"Gujarati", "Hindi"}},
    };
    // The names follow the mask's bits: 6 is 2 + 4, English and Malayalam, and 384 is 128 + 256,
    // Gujarati and Hindi. 1023 is a case of its own, with Oriya and without Gujarati. A mask that
    // selects no name, such as 0 or 1, gives English.
    for (const auto& c : cases) EXPECT_EQ(K::getLanguage(c.mask), c.names) << c.mask;
    // A wholly blank mask means English, but a blank before a digit is a number error because the
    // text is not trimmed.
    EXPECT_THROW(K::getLanguage("x6"), NumberFormatError);
    EXPECT_THROW(K::getLanguage(" 6"), NumberFormatError);
}

TEST_F(StateFiles, SoftwareOpenCountIsPlainOnDisk) {
    struct Case {
        std::string plain;
        int count;
    } cases[] = {
        {"SW_OPEN,12", 12},
        {"SW_OPEN,3\r\nSW_OPEN,7", 7},
        {"sw_open,3", 3},
        {"SW_OPEN,5\r\n", 5},
        {"SW_OPEN,abc", 0},
        {"SW_OPEN,4\r\nSW_OPEN,x\r\nSW_OPEN,9", 4},  // a failure ends the scan
        {"SW_OPEN", 0},
        {"SW_OPENED", 0},
        {"", 0},
    };
    // The last readable count wins, so 3 then 7 gives 7, while 4, x, 9 stays at 4.
    for (const auto& c : cases) {
        userFile("SWOPCNT.DAT", c.plain);
        EXPECT_EQ(K::GetAppOpenedCount(), c.count) << c.plain;
    }
    std::remove((box.user() + "SWOPCNT.DAT").c_str());
    EXPECT_EQ(K::GetAppOpenedCount(), 0);
    EXPECT_TRUE(rec->entries().empty());

    // The main window's writer: the line scrambled, then written with the scrambling write.
    KxTextFiles::writeFileFromString(KxTextFiles::Scramble("SW_OPEN,41"), box.user() + "SWOPCNT.DAT", false, true);
    // Scrambling twice restores the text, which is why the file holds plain bytes that the reader
    // takes without unscrambling.
    EXPECT_EQ(userFile("SWOPCNT.DAT"), "SW_OPEN,41");
    EXPECT_EQ(K::GetAppOpenedCount(), 41);
}

TEST_F(StateFiles, VersionAndHistoryLines) {
    // An absent file reads as one empty line, not as an empty list.
    EXPECT_EQ(K::GetAppVersionInfo(), V{""});
    EXPECT_EQ(K::GetUserHistoryFile(), V{""});
    userFile("version.info", "1.1.1.0\r\n2.0\r\n3.0\r\n4.5\r\n");
    userFile("userhistory.log", "3,0\r\n\r\n 1 \r\n0");
    EXPECT_EQ(K::GetAppVersionInfo(), (V{"1.1.1.0", "2.0", "3.0", "4.5"}));
    EXPECT_EQ(K::GetUserHistoryFile(), (V{"3,0", "", " 1 ", "0"}));
    EXPECT_TRUE(rec->entries().empty());
}

TEST_F(StateFiles, DownloadClientCode) {
    EXPECT_EQ(K::GetDownloadedClientCode("Single"), "");
    EXPECT_EQ(K::GetDownloadedClientCode("Multiple"), "");
    userFile("DLClient.xml", "<?xml version=\"1.0\"?>\r\n<DLClient>\r\n<Client>ABC</Client>\r\n</DLClient>");
    EXPECT_EQ(K::GetDownloadedClientCode("Single"), "?dclnt=ABC");
    EXPECT_EQ(K::GetDownloadedClientCode("Multiple"), "&dclnt=ABC");
    // Only the exact spelling "Single" gives "?"; other text gives "&".
    EXPECT_EQ(K::GetDownloadedClientCode("single"), "&dclnt=ABC");
    // A file without the element gives the key with an empty code.
    userFile("DLClient.xml", "<DLClient></DLClient>");
    EXPECT_EQ(K::GetDownloadedClientCode("Single"), "?dclnt=");
    EXPECT_TRUE(rec->entries().empty());
}

TEST_F(StateFiles, UserTypeFromTheFlags) {
    struct Case {
        std::string file;
        int type;
    } cases[] = {
        {"1,0\r\n0,1\r\n0,0\r\n", 2},  // the server flag of type 2 comes before the client flag of type 1
        {"1,0", 1},
        {"0,0\r\n0,0\r\n1,0", 3},
        {"0,0\r\n0,0\r\n0,1", 3},
        {"0,0\r\n0,0\r\n0,0\r\n", 0},
        {"x,y\r\n1", 2},
        {"", 0},
    };
    // Row n belongs to user type n, with the client flag before the comma and the server flag
    // after it. In the x,y case row 1 has no readable flag, and the lone 1 in row 2 is a client
    // flag, giving 2.
    for (const auto& c : cases) {
        userFile("usertype.info", c.file);
        EXPECT_EQ(K::GetUserType(), c.type) << c.file;
    }
    userFile("usertype.info", "1,0");
    EXPECT_EQ(K::IsServerUserTypeSet(1), 0);
    EXPECT_EQ(K::IsClientUserTypeSet(1), 1);
    EXPECT_EQ(K::IsClientUserTypeSet(3), 0);
    EXPECT_EQ(K::IsClientUserTypeSet(0), 0);
    std::remove((box.user() + "usertype.info").c_str());
    EXPECT_EQ(K::GetUserType(), 0);
    EXPECT_TRUE(rec->entries().empty());
}

TEST_F(StateFiles, FlagWritersRewriteThePlainFile) {
    // No file: type 1 has its (empty) line, type 2 has none.
    K::SetClientUserType(1);
    // The empty line's client field is replaced, so the new file holds just the flag, with no
    // comma.
    EXPECT_EQ(userFile("usertype.info"), "1");
    EXPECT_TRUE(rec->criticals().empty());
    std::remove((box.user() + "usertype.info").c_str());
    K::SetClientUserType(2);
    EXPECT_FALSE(box.exists("user/usertype.info"));
    ASSERT_EQ(rec->criticals().size(), 1u);
    EXPECT_EQ(rec->criticals()[0], "Index 1 out of bounds for length 1");

    userFile("usertype.info", "0,0\r\n0,0\r\n0,0\r\n");
    K::SetServerUserType(2);
    K::SetClientUserType(3);
    EXPECT_EQ(userFile("usertype.info"), "0,0\r\n0,1\r\n1,0\r\n");
    K::ReSetServerUserType(2);
    K::ReSetClientUserType(3);
    EXPECT_EQ(userFile("usertype.info"), "0,0\r\n0,0\r\n0,0\r\n");
    EXPECT_EQ(rec->criticals().size(), 1u);

    // Only the flag's bytes change: a leading blank line (user type 1's row) and blanks stay, so
    // the flag stays on its own user type.
    userFile("usertype.info", "\r\n 0,0 \r\n0,0\r\n\r\n");
    K::SetServerUserType(2);
    // The server field runs to the line end, so "0 " becomes "1", while the blank before the
    // client flag stays.
    EXPECT_EQ(userFile("usertype.info"), "\r\n 0,1\r\n0,0\r\n\r\n");
    EXPECT_EQ(K::GetUserType(), 2);
    K::SetClientUserType(3);
    EXPECT_EQ(userFile("usertype.info"), "\r\n 0,1\r\n1,0\r\n\r\n");
    EXPECT_EQ(rec->criticals().size(), 1u);

    // A line without the server field: reported, the file as it was.
    userFile("usertype.info", "1\r\n0,0");
    // Row 1 has no comma, hence no second field to replace.
    K::SetServerUserType(1);
    EXPECT_EQ(userFile("usertype.info"), "1\r\n0,0");
    EXPECT_EQ(rec->criticals().size(), 2u);
}

TEST_F(StateFiles, AnUnreadableUserTypeFileIsNotReplaced) {
    // A folder in the file's place cannot be read (for root as well) and must stay.
    std::filesystem::create_directories(box.user() + "usertype.info");
    // Unlike an absent file, which is created, an unreadable one is reported and nothing is
    // written.
    K::SetClientUserType(1);
    EXPECT_TRUE(std::filesystem::is_directory(box.user() + "usertype.info"));
    EXPECT_EQ(rec->criticals().size(), 1u);
}
