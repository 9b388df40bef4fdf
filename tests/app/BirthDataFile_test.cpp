// The birth-data file: the save name rule, byte-for-byte reading of UTF-8 records and older
// ISO-8859-1 files.
#include "app/BirthDataFile.h"

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "tests/support/Sandbox.h"

namespace hv {
namespace {

// The extension is looked for with its exact case and anywhere in the path: "/u/a.KXL.old" stays
// as it is, while "/u/ravi.kxl" gains a second extension.
TEST(BirthDataFile, SaveNames) {
    const std::pair<const char*, const char*> cases[] = {{"/u/ravi", "/u/ravi.KXL"},
                                                         {"/u/ravi.KXL", "/u/ravi.KXL"},
                                                         {"/u/ravi.kxl", "/u/ravi.kxl.KXL"},
                                                         {"/u/a.KXL.old", "/u/a.KXL.old"},
                                                         {"/u/ravi.Kxl", "/u/ravi.Kxl.KXL"}};
    for (const auto& [chosen, path] : cases) EXPECT_EQ(BirthDataFile::savePath(chosen), path);
}

// The choice falls on the whole input, not byte by byte. In the fourth case the last byte E9 is no
// UTF-8, so the valid pair C3 A9 before it is also read as two Latin-1 characters and becomes C3
// 83 C2 A9.
TEST(BirthDataFile, DecodesUtf8AsItIsAndOtherBytesAsLatin1) {
    const std::pair<std::string, std::string> cases[] = {
        {"Ravi", "Ravi"},
        {"\xE0\xB4\xB0\xE0\xB4\xB5\xE0\xB4\xBF", "\xE0\xB4\xB0\xE0\xB4\xB5\xE0\xB4\xBF"},  // Malayalam
        {"Jos\xE9", "Jos\xC3\xA9"},
        {"\xC3\xA9t\xE9", "\xC3\x83\xC2\xA9t\xC3\xA9"},  // one bad byte: the whole file is Latin-1
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                // an overlong form is no UTF-8
        {"\xE0\xB4", "\xC3\xA0\xC2\xB4"},                // cut short
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(BirthDataFile::decode(bytes), text);
}

TEST(BirthDataFile, WritesAndReadsBytes) {
    test::Sandbox box;
    const std::string path = box.user() + "ravi.KXL";
    const std::string record = "\"R3\",\"1001\",\"\xE0\xB4\xB0\xE0\xB4\xB5\xE0\xB4\xBF\",\"MALE\"";
    BirthDataFile::write(path, record);
    EXPECT_EQ(box.read("user/ravi.KXL"), record);
    // The file keeps its quotes, as the check before shows; read is what removes them.
    EXPECT_EQ(BirthDataFile::read(path), "R3,1001,\xE0\xB4\xB0\xE0\xB4\xB5\xE0\xB4\xBF,MALE");
    EXPECT_THROW(BirthDataFile::read(box.user() + "missing.KXL"), IoError);
    // A missing parent folder is an error; write does not create it.
    EXPECT_THROW(BirthDataFile::write(box.user() + "no/such/folder.KXL", record), IoError);
}

}  // namespace
}  // namespace hv
