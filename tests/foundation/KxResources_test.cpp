#include "foundation/KxResources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/Errors.h"
#include "foundation/KXUtils.h"
#include "foundation/Messages.h"
#include "tests/support/ResourceFixture.h"

using namespace hv;

namespace {

RCList parse(const std::vector<std::string>& lines) { return KxResources::parseRCLines(lines); }

}  // namespace

TEST(KxResourcesRC, LineSyntax) {
    struct Case {
        std::string line;
        bool entry;
        std::string key, value;
    } cases[] = {
        {"   rSun , \"Sun, the king\"", true, "RSUN ", "Sun, the king"},
        {"rMoon,Moon", true, "RMOON", "Moon"},
        {"// rSkip,a comment with a comma", false, "", ""},
        {"/* rSkip,opens a comment", false, "", ""},
        {"rSkip,closes a comment */", false, "", ""},
        {"A line without a comma", false, "", ""},
        {"rQuote,\"", true, "RQUOTE", "\""},
        {"rTwoQuotes,\"\"", true, "RTWOQUOTES", ""},
        {"rInner,a \"quoted\" word, and more", true, "RINNER", "a \"quoted\" word, and more"},
        {"rEmpty,", true, "REMPTY", ""},
    };
    for (const Case& c : cases) {
        RCList list = parse({c.line});
        if (!c.entry) {
            EXPECT_TRUE(list.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(list.size(), 1u) << c.line;
        EXPECT_EQ(list[0][0], c.key) << c.line;
        EXPECT_EQ(list[0][1], c.value) << c.line;
    }
    // A line between the comment markers that has a comma is an entry.
    EXPECT_EQ(parse({"/* a,b", "rInside,in", "c,d */"}).size(), 1u);
}

TEST(KxResourcesRC, TagLookup) {
    const RCList list = parse({"  rSun , Surya", "rMoon,Chandra", "rMoon,Second", "rEmpty,"});
    EXPECT_EQ(KxResources::getRCString(list, "  rsun "), "Surya");
    EXPECT_EQ(KxResources::getRCString(list, "RMOON"), "Chandra");  // the first duplicate wins
    EXPECT_EQ(KxResources::getRCStringFromList(list, "rMoon"), "Chandra");

    // Blank tags and RBLANK are quietly empty, even in an empty list.
    for (const char* tag : {"", "   ", "rBlank", " RBLANK "}) {
        EXPECT_EQ(KxResources::getRCString({}, tag), "") << tag;
        EXPECT_EQ(KxResources::getRCStringFromList({}, tag), "") << tag;
    }

    // A missing tag and an empty value are both missing: reported on standard error, or raised.
    for (const char* tag : {" rNone", "rEmpty"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(KxResources::getRCString(list, tag), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "RcTagException: RCTag \"" + std::string(tag) + "\" Missing\n");
        try {
            KxResources::getRCStringFromList(list, tag);
            ADD_FAILURE() << "no RCException for " << tag;
        } catch (const RCException& e) {
            EXPECT_EQ(e.error, "RcTagException: RCTag \"" + std::string(tag) + "\" Missing");
        }
    }

    // The indexed table keeps the same rules, also for a first entry with an empty value.
    const RCTable table = RCTable::of(parse({"rEmpty,", "rEmpty,later", "  rSun , Surya", "rMoon,Chandra", "RMOON,Second"}));
    testing::internal::CaptureStderr();
    for (const char* tag : {"  rsun ", "RMOON", "rEmpty", " rNone", "", "rBlank"})
        EXPECT_EQ(KxResources::getRCStringIndexed(table, tag), KxResources::getRCString(table.entries(), tag)) << tag;
    testing::internal::GetCapturedStderr();
}

TEST(KxResourcesRC, MultiCommaString) {
    const RCList list = parse({"a,Alpha", "b,Beta"});
    testing::internal::CaptureStderr();
    EXPECT_EQ(KxResources::getMultiRCCommaString(list, "a;b", ";"), "Alpha,Beta");
    EXPECT_EQ(KxResources::getMultiRCCommaString(list, "a; ;b", ";\\s*"), "Alpha");  // stops at a blank piece
    EXPECT_EQ(KxResources::getMultiRCCommaString(list, "a,zz,b", ","), "Alpha,,Beta");
    EXPECT_EQ(KxResources::getMultiRCCommaString(list, "", ","), "");
    testing::internal::GetCapturedStderr();
}

TEST(KxResourcesFiles, ResourceFilesOfALanguage) {
    test::Sandbox box;
    test::installReportFixture(box);
    ScopedRecordingSink rec;
    KXUtils u;
    // The RC readers trim the language and use it upper-cased.
    const RCList eng = u.getRCDataArray(" eng ");
    ASSERT_EQ(eng.size(), 13u);
    EXPECT_EQ(eng[0], (RCEntry{"RSUN ", "Sun, the king"}));
    EXPECT_EQ(eng[2], (RCEntry{"RINSIDE", "inside the comment block"}));
    EXPECT_EQ(KxResources::getRCString(eng, "rPlanet[3]"), "Mercury");
    EXPECT_EQ(u.getRCDataArrayFromFile("JOSTYL.KER", "ENG"), (RCList{{"RMOON", "Kerala Moon"}}));
    EXPECT_EQ(u.getRCValueFromFile(box.data() + "STYLE/STYLE_REP.RC", "cl_red"), "<font color=red>:</font>");
    EXPECT_TRUE(rec->entries().empty());

    // A missing file is reported and reads as an empty list.
    EXPECT_TRUE(u.getRCDataArray("TAM").empty());
    ASSERT_EQ(rec->criticals().size(), 1u);
    EXPECT_NE(rec->criticals()[0].find("LANG/TAM/HRVLTAM.RC"), std::string::npos);
}

TEST(KxResourcesFiles, DataFileBlocksAndTheNeutralFallback) {
    test::Sandbox box;
    test::installReportFixture(box);
    ScopedRecordingSink rec;
    KXUtils u;

    // An absent .MAT falls back to the .NAT file, whose name the entries carry.
    const DataBlockList mat = u.getDataFileArrayList("JODASA.MAT", "eng");
    EXPECT_EQ(mat, (DataBlockList{{"", "JODASA.NAT"}, {"\r\nDASAINTRO\r\nNeutral dasa text\r\n", "JODASA.NAT"}}));
    testing::internal::CaptureStderr();
    EXPECT_EQ(KxResources::getDataStringByPointer(mat, "DASAINTRO", "JODASA.MAT"), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "DataPointerException: Pointer \"DASAINTRO\" not found\n");
    EXPECT_EQ(KxResources::getDataStringByPointer(mat, "DASAINTRO", ""), "\r\nNeutral dasa text\r\n");
    EXPECT_EQ(KxResources::getDataStringByPointer(mat, "DASAINTRO", "JODASA.NAT"), "\r\nNeutral dasa text\r\n");

    // A present .FAT is read as named.
    const DataBlockList fat = u.getDataFileArrayList("JODASA.FAT", "ENG");
    EXPECT_EQ(KxResources::getDataStringByPointer(fat, "DASAINTRO", "JODASA.FAT"), "\r\nFemale dasa text\r\n");
    EXPECT_TRUE(rec->entries().empty());

    // Only .FAT and .MAT fall back; a missing file gives one empty block and is reported.
    EXPECT_EQ(u.getDataFileArrayList("JODASA.DAT", "ENG"), (DataBlockList{{"", "JODASA.DAT"}}));
    // The data-file reader does not trim the language: the folder " ENG" does not exist.
    EXPECT_EQ(u.getDataFileArrayList("JODASA.DAT", " eng"), (DataBlockList{{"", "JODASA.DAT"}}));
    EXPECT_EQ(rec->criticals().size(), 2u);
}

TEST(KxResourcesFiles, BlocksEndWithTheirSeparator) {
    test::Sandbox box;
    box.write("program/DATA/LANG/ENG/TWO.DAT", KxTextFiles::Scramble("first****second****"));
    KXUtils u;
    EXPECT_EQ(u.getDataFileArrayList("TWO.DAT", "ENG"), (DataBlockList{{"first", "TWO.DAT"}, {"second", "TWO.DAT"}}));
}

TEST(KxResourcesFiles, PointerStraightFromTheFile) {
    test::Sandbox box;
    test::installReportFixture(box);
    ScopedRecordingSink rec;
    KXUtils u;
    const std::string file = box.data() + "LANG/ENG/JOGBIT.DAT";
    EXPECT_EQ(u.getDataStringFromFile("KXPOINTER-B", file), "\r\nText of B\r\n");
    EXPECT_EQ(u.getDataStringFromFile("POINTER-A", file), "\r\nText of A\r\n");
    EXPECT_EQ(u.getDataStringFromFile("NOPOINTER", file), "");  // silently
    EXPECT_TRUE(rec->entries().empty());
    EXPECT_EQ(u.getDataStringFromFile("KXPOINTER-B", box.data() + "LANG/ENG/NONE.DAT"), "");
    EXPECT_EQ(rec->criticals().size(), 1u);
}

TEST(KxResourcesFiles, TemplateSections) {
    test::Sandbox box;
    test::installReportFixture(box);
    KXUtils u;
    const TemplateMap map = u.getTemplateFileArrayList("TEMPLATES.REP");
    EXPECT_EQ(map.size(), 4u);
    // The name is the first non-blank line; the text starts right after that line.
    ASSERT_TRUE(map.count("PERSONAL"));
    EXPECT_TRUE(startsWith(map.at("PERSONAL"), "<h1>[PERS_Heading]</h1>\r\n<p>[PERS_Sun]"));
    EXPECT_TRUE(endsWith(map.at("PERSONAL"), "{r}</p>\r\n\r\n"));
    // A later section of the same name replaces the earlier one.
    EXPECT_EQ(map.at("DASA"), "<p>[DASA_Text]</p>\r\n");
    // Text before the first separator is a section too; a last piece without a line end is only
    // a name.
    EXPECT_EQ(map.at("A line before the first separator"), "");
    EXPECT_EQ(map.at("LONELY"), "");
}

TEST(KxResourcesFiles, EachFileIsReadOncePerProcessUntilItChanges) {
    test::Sandbox box;
    test::installReportFixture(box);
    ScopedRecordingSink rec;
    const std::string rc = box.data() + "LANG/ENG/HRVLENG.RC";
    const std::string data = box.data() + "LANG/ENG/JOGBIT.DAT";
    KXUtils u;
    const RCList before = u.getRCDataArray("ENG");
    const DataBlockList blocks = u.getDataFileArrayList("JOGBIT.DAT", "ENG");
    const TemplateMap sections = u.getTemplateFileArrayList("TEMPLATES.REP");
    EXPECT_EQ(u.getDataStringFromFile("KXPOINTER-A", data), "\r\nText of A\r\n");

    // Another object shares what the first one read.
    KXUtils other;
    EXPECT_EQ(KxResources::rcTable(rc), KxResources::rcTable(rc));
    EXPECT_EQ(other.getRCDataArray("ENG"), before);
    EXPECT_EQ(other.getDataFileArrayList("JOGBIT.DAT", "ENG"), blocks);
    EXPECT_EQ(other.getTemplateFileArrayList("TEMPLATES.REP"), sections);
    EXPECT_TRUE(rec->entries().empty());

    // An edited file is read again, by every object; so is a pointer's text.
    box.write("program/DATA/LANG/ENG/HRVLENG.RC", KxTextFiles::Scramble("rSun,Edited\n"));
    box.write("program/DATA/LANG/ENG/JOGBIT.DAT", KxTextFiles::Scramble("KXPOINTER-A new\n"));
    EXPECT_EQ(KxResources::getRCString(u.getRCDataArray("ENG"), "rSun"), "Edited");
    EXPECT_EQ(other.getDataStringFromFile("KXPOINTER-A", data), " new\n");

    // A removed file is not served from the cache: the read fails and is reported.
    std::filesystem::remove_all(box.data());
    EXPECT_TRUE(other.getRCDataArray("ENG").empty());
    EXPECT_EQ(rec->criticals().size(), 1u);
}

TEST(KxResourcesFiles, AFailedReadIsTriedAgain) {
    test::Sandbox box;
    ScopedRecordingSink rec;
    KXUtils u;
    EXPECT_EQ(u.getDataStringFromFile("P", box.data() + "LATE.DAT"), "");
    EXPECT_EQ(u.getDataStringFromFile("P", box.data() + "LATE.DAT"), "");
    EXPECT_EQ(rec->criticals().size(), 2u);  // reported at each read, as without the cache
    box.write("program/DATA/LATE.DAT", KxTextFiles::Scramble("P late"));
    EXPECT_EQ(u.getDataStringFromFile("P", box.data() + "LATE.DAT"), " late");
}
