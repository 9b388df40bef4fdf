// Resolving report rows and filling section templates, against the fixture LANG folder.
#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "foundation/KXUtils.h"
#include "foundation/Messages.h"
#include "tests/support/ResourceFixture.h"

using namespace hv;

namespace {

VendralOutput row(std::string key, std::string type, std::string value, std::string ref = "", std::string extp = "",
                  std::string style = "") {
    return VendralOutput{std::move(key), std::move(type), std::move(value), std::move(ref), std::move(extp),
                         std::move(style)};
}

std::vector<VendralOutput> personalRows() {
    return {
        row("[PERS_Heading]", "RC", "rSun"),
        row("[PERS_Sun]", "RC", "rMoon,rPlanet[3]"),
        row("[PERS_RegDateofBirth]", "RC", "rMoon"),
        row("[PERS_Missing]", "RC", "rNoSuchKey"),
        row("[PERS_Dasa]", "DT", "KXPOINTER-A", "JOGBIT.DAT"),
        row("[PERS_Msg]", "ME", "rMsg", "", "&rSun#&rIn,&&rZodiac[1]"),
        row("[PERS_Intro]", "ME", "Born in {dash} of {dash} and {dash}", "", "1990,&rMoon"),
        row("[PERS_Both]", "DT", "KXPOINTER-A,KXPOINTER-B", "JOGBIT.DAT"),
        row("[PERS_Gone]", "CM", "rBlank"),
        row("[PERS_Raw]", "RW", "  42  "),
        row("[PERS_Styled]", "RW", "hot", "", "", "CL_RED"),
        row("[PERS_Hidden]", "RW", "#cmt"),
        row("", "RW", "never placed"),  // a row left empty but for its value
    };
}

class RowResolution : public testing::Test {
protected:
    void SetUp() override { test::installReportFixture(box); }
    std::string personalTemplate() { return KXUtils().getTemplateFileArrayList("TEMPLATES.REP").at("PERSONAL"); }
    test::Sandbox box;
};

}  // namespace

TEST_F(RowResolution, EnglishSectionByteForByte) {
    ScopedRecordingSink rec;
    KXUtils u;
    std::vector<VendralOutput> rows = personalRows();
    testing::internal::CaptureStderr();
    u.VendralOutputArray(rows, "ENG", 1, "REP");
    const std::string diagnostics = testing::internal::GetCapturedStderr();
    EXPECT_EQ(diagnostics, "RcTagException: RCTag \"rNoSuchKey\" Missing\n");

    EXPECT_EQ(rows[1].Value, "Kerala Moon, Mercury");  // the chart-style text wins
    EXPECT_EQ(rows[2].Value, "#cmt_Kerala Moon");     // the date-of-birth rule of English
    EXPECT_EQ(rows[9].Value, "  42  ");               // raw values stay as written

    const std::string text = KXUtils::ReplaceContent(rows, {personalTemplate()}, "REP");
    EXPECT_EQ(text,
              "<h1>Sun, the king</h1>\r\n"
              "<p>Kerala Moon, Mercury and Kerala Moon, Mercury</p>\r\n"
              "'#cmtopen<p>[PERS_RegDateofBirth]</p>'#cmtclose\r\n"
              "\r\n"
              "<p>Text of A</p>\r\n"
              "<p>Sun, the king in is in Mesha sign</p>\r\n"
              "<p>Born in 1990 of Kerala Moon and {dash}</p>\r\n"
              "<p>Text of A\r\n,\r\nText of B</p>\r\n"
              " <td>42</td> <td><font color=red>hot</font></td>\r\n"
              "'#cmtopen<p>[PERS_Hidden]</p>'#cmtclose\r\n"
              "<p>{s}{f19}{lblu}upgrade{r}</p>\r\n"
              "\r\n");
    EXPECT_TRUE(rec->entries().empty());
}

TEST_F(RowResolution, OtherLanguagesAndStyles) {
    KXUtils u;
    // Malayalam: the style file JOSTYL.DAT, and the date of birth is placed.
    std::vector<VendralOutput> mal = {row("[PERS_RegDateofBirth]", "RC", "rMoon"), row("[PERS_Heading]", "RC", "rSun")};
    u.VendralOutputArray(mal, "MAL", 1, "REP");
    EXPECT_EQ(mal[0].Value, "Chandran");
    EXPECT_EQ(mal[1].Value, "Suryan");

    // English chart style 2 reads JOSTYL.SOU; skipJostyle leaves the style texts out.
    std::vector<VendralOutput> eng = {row("[X]", "RC", "rMoon")};
    u.VendralOutputArray(eng, "ENG", 2, "REP");
    EXPECT_EQ(eng[0].Value, "South Moon");
    u.skipJostyle = true;
    eng = {row("[X]", "RC", "rMoon")};
    u.VendralOutputArray(eng, "ENG", 0, "REP");  // no style name is built
    EXPECT_EQ(eng[0].Value, "Moon");
    u.skipJostyle = false;

    // A chart style without a name cannot name the English style file.
    for (int style : {0, 6, -1}) {
        eng = {row("[X]", "RC", "rMoon")};
        EXPECT_THROW(u.VendralOutputArray(eng, "ENG", style, "REP"), IndexError) << style;
    }

    // A "DT" row reads its Ref as named: a missing .MAT does not fall back here.
    ScopedRecordingSink rec;
    std::vector<VendralOutput> dt = {row("[X]", "DT", "DASAINTRO", "JODASA.MAT"),
                                     row("[Y]", "DT", "DASAINTRO", "JODASA.FAT")};
    u.VendralOutputArray(dt, "ENG", 1, "REP");
    EXPECT_EQ(dt[0].Value, "");
    EXPECT_EQ(dt[1].Value, "\r\nFemale dasa text\r\n");
    EXPECT_EQ(rec->criticals().size(), 1u);

    // An absent array comes back absent.
    EXPECT_EQ(u.VendralOutputArray(nullptr, "ENG", 1, "REP"), nullptr);
}

// Each comma piece is replaced where it stands, once: a key that begins another key, or a resolved
// text holding a later key, changes nothing else, and the value grows only by what the pieces add.
TEST_F(RowResolution, CommaPiecesAreReplacedWhereTheyStand) {
    KXUtils u;
    std::string many = "rKey1";
    for (int i = 0; i < 21; ++i) many += ",rKey1";
    std::vector<VendralOutput> rows = {row("[A]", "RC", "rKey1,rKey12"), row("[B]", "RC", "rKey12,,rKey1,"),
                                       row("[C]", "RC", many)};
    u.VendralOutputArray(rows, "ENG", 1, "REP");
    // A list of names has a blank after each comma; empty pieces keep their bare commas.
    EXPECT_EQ(rows[0].Value, "one, twelve");
    EXPECT_EQ(rows[1].Value, "twelve,, one,");
    EXPECT_EQ(rows[2].Value.size(), 22 * 3 + 21u * 2);
}

TEST_F(RowResolution, Styles) {
    KXUtils u;
    EXPECT_EQ(u.DoStyle("  hot ", "CL_RED", "REP"), "<font color=red>hot</font>");
    EXPECT_EQ(u.DoStyle("x", "cl_plain", "REP"), "<b>x");  // "null" is an empty suffix
    testing::internal::CaptureStderr();
    for (const char* style : {"CL_BROKEN", "CL_NONE"}) EXPECT_THROW(u.DoStyle("x", style, "REP"), IndexError) << style;
    // The failure ends the resolution and reaches its caller.
    std::vector<VendralOutput> rows = {row("[X]", "RW", "x", "", "", "CL_NONE")};
    EXPECT_THROW(u.VendralOutputArray(rows, "ENG", 1, "REP"), IndexError);
    testing::internal::GetCapturedStderr();
}

TEST(ReplaceContent, JoiningLines) {
    struct Case {
        std::string templ, expected;
    } cases[] = {
        {"", ""},
        {"a\r\n\r\n\r\nb", "a\r\n\r\nb\r\n"},   // a run of blank lines shrinks to its last
        {"a\r\n\r\nb\r\n\r\n", "a\r\n\r\nb\r\n\r\n"},  // a blank last line stays
        {"a\rb\nc\r\n", "a\r\nb\r\nc\r\n"},       // CR, LF and CR LF all end a line
        {"a\r\n//::// \r\n\r\nb", "a\r\n\r\nb\r\n"},  // a line of markers only counts as blank
    };
    for (const Case& c : cases) EXPECT_EQ(KXUtils::ReplaceContent({}, {c.templ}, "REP"), c.expected) << c.templ;
    // Several templates are read one after the other.
    EXPECT_EQ(KXUtils::ReplaceContent({}, {"a", "b\r\n"}, "REP"), "a\r\nb\r\n");
}

TEST(ReplaceContent, RowsOnLines) {
    const std::vector<std::string> templ = {"<[K]> [K]\r\n[C]\r\n//:[B1]:// [A] //:[B2]://"};
    // Every occurrence of a key is replaced, and later rows see what earlier rows wrote.
    EXPECT_EQ(KXUtils::ReplaceContent({{"[K]", "RW", " v[A] "}, {"[A]", "RW", "a"}}, templ, "REP"),
              "<va> va\r\n[C]\r\n[B1] a [B2]\r\n");
    // A "CM" row removes its block with both markers; the other block loses only its markers.
    EXPECT_EQ(KXUtils::ReplaceContent({{"[B2]", "cm ", ""}}, templ, "REP"), "<[K]> [K]\r\n[C]\r\n[B1] [A] \r\n");
    // "#cmt" in any case comments the line out in a "REP" report and leaves it alone otherwise.
    EXPECT_EQ(KXUtils::ReplaceContent({{"[C]", "RC", " x#CMT"}}, templ, "REP"),
              "<[K]> [K]\r\n'#cmtopen[C]'#cmtclose\r\n[B1] [A] [B2]\r\n");
    EXPECT_EQ(KXUtils::ReplaceContent({{"[C]", "RW", "#cmt"}}, templ, "TXT"), "<[K]> [K]\r\n[C]\r\n[B1] [A] [B2]\r\n");
    // A row without a key places nothing and comments nothing out.
    for (const VendralOutput& empty : {VendralOutput{"", "RW", "x"}, VendralOutput{" ", "RW", "#cmt"},
                                       VendralOutput{"", "CM", ""}, VendralOutput{}})
        EXPECT_EQ(KXUtils::ReplaceContent({empty}, templ, "REP"), "<[K]> [K]\r\n[C]\r\n[B1] [A] [B2]\r\n");
}

TEST(RowOperations, RemoveCommentBlock) {
    struct Case {
        std::string line, key, expected;
    } cases[] = {
        {"a //:b [K] c:// d", "[K]", "a  d"},
        {"//:x://[K]", "[K]", "[K]"},                       // the block closes before the key: the key stays
        {"//:x:// //:[K]:// //:x://", "[K]", "//:x://  //:x://"},  // the last block opening before the key
        {"//:x:// [K] //:x://", "[K]", " [K] "},             // every copy of the removed block goes
        {"no block [K]", "[K]", "no block [K]"},
        {"[K] //:x://", "[K]", "[K] //:x://"},
        {"//:open [K] never closed", "[K]", "//:open [K] never closed"},
        {"missing key", "[K]", "missing key"},
    };
    for (const Case& c : cases) EXPECT_EQ(KXUtils::removeCommentBlock(c.line, c.key), c.expected) << c.line;
}

TEST(RowOperations, ReplaceME) {
    const RCList rc = KXUtils::parseRCLines({"rMars,  Kuja ", "rIn,in", "rA,A{dash}"});
    struct Case {
        std::string message, args, marker, expected;
    } cases[] = {
        {"{dash}, {dash} and {dash}", "1,2", "", "1, 2 and {dash}"},         // a slot without an argument stays
        {"{dash} {dash}", "1,2,3,4", "{dash}", "1 2"},                       // extra arguments are dropped
        {"[{dash}]", "&rMars", "", "[Kuja]"},
        {"[{dash}]", "&&rMars", "", "[Kuja]"},                               // two "&" work like one
        {"[{dash}]", "rMars", "", "[rMars]"},                                // without "&" the key is literal
        {"[{dash}]", "&rMars#&rIn#Mesha", "", "[Kuja in Mesha]"},
        {"[{dash}]", "#&rMars", "", "[Kuja]"},
        {"[{dash}]", "3#&rIn", "", "[3 in]"},
        {"[{dash}]", "#&rMars#(#&rIn#)#Mesha", "", "[Kuja (in) Mesha]"},  // no blank inside brackets
        {"[{dash}]", "", "", "[]"},                                          // an empty list is one empty argument
        {"[%] [%]", "x,y", "%", "[x] [y]"},
        {"{dash}{dash}", "&rA,b", "", "Ab{dash}"},  // each argument fills the first slot left, its own too
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KXUtils::ReplaceME(c.message, c.args, rc, c.marker), c.expected) << c.message << " / " << c.args;
        if (c.marker.empty()) {
            EXPECT_EQ(KXUtils::ReplaceME(c.message, c.args, rc), c.expected);
        }
    }
}

TEST(RowOperations, SmallHelpers) {
    EXPECT_EQ(KXUtils::ReplaceFirstOccurrance("x", "y", "axbx"), "aybx");
    EXPECT_EQ(KXUtils::ReplaceFirstOccurrance("z", "y", "axbx"), "axbx");
    EXPECT_EQ(KXUtils::ReplaceFirstOccurrance("", "y", "ab"), "yab");
    // values[0] is never used; the first blank value ends the filling.
    EXPECT_EQ(KXUtils::ReplaceDash({"skip", "1", "2", " ", "4"}, "#", "# # # #"), "1 2 # #");
    EXPECT_EQ(KXUtils::ReplaceDash({}, "#", "#"), "#");

    const std::vector<VendralOutput> a = {{"a1"}, {"a2"}}, b = {{"b1"}, {"b2"}, {"b3"}};
    std::vector<std::string> keys;
    for (const VendralOutput& r : KXUtils::VendralOutputArrayMerge(a, b)) keys.push_back(r.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a1", "a2", "b1", "b2", "b3"}));
    EXPECT_EQ(KXUtils::VendralOutputArrayMerge({}, b).size(), 3u);
}

TEST(RowOperations, CharOffsets) {
    EXPECT_EQ(KXUtils::GetCharOffsetX(85, "KAN"), -7);
    EXPECT_EQ(KXUtils::GetCharOffsetX(0, "BEN"), 1);
    EXPECT_EQ(KXUtils::GetCharOffsetX(60, "MAL"), -2);  // the Telugu table
    EXPECT_EQ(KXUtils::GetCharOffsetX(60, "TEL"), -2);
    EXPECT_EQ(KXUtils::GetCharOffsetX(2, "HIN"), -2);
    EXPECT_EQ(KXUtils::GetCharOffsetY(36, "KAN"), 5);
    EXPECT_EQ(KXUtils::GetCharOffsetY(36, "HIN"), 0);
    for (int code : {-1, 256}) {
        EXPECT_THROW(KXUtils::GetCharOffsetX(code, "KAN"), IndexError);
        EXPECT_THROW(KXUtils::GetCharOffsetY(code, "TEL"), IndexError);
    }
    EXPECT_THROW(KXUtils::GetCharOffsetY(0, "MAL"), IndexError);
}
