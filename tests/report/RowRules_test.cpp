// What a row means once the report resolves it and pours it into its template: the row types,
// message arguments, commented-out lines, optional pieces and the blank-line clean-up.
#include <gtest/gtest.h>

#include "foundation/KXUtils.h"
#include "tests/report/ReportTestSupport.h"

namespace hv {
namespace {

using test::ReportTest;

// Builds a row from the fields these cases need. The last argument carries the message arguments
// of an ME row; Ref and Style keep their defaults.
VendralOutput row(std::string key, std::string type, std::string value, std::string extp = "") {
    VendralOutput r;
    r.Key = std::move(key);
    r.Type = std::move(type);
    r.Value = std::move(value);
    r.Extp = std::move(extp);
    return r;
}

// One case: the rows are resolved for the language, poured into templ, and the result must equal
// html exactly, line ends included.
struct RowCase {
    const char* what;
    std::string language;
    std::vector<VendralOutput> rows;
    std::string templ;
    std::string html;
};

// Message arguments are split at commas, and & marks a resource key: 12,&rZodiac[3] fills two
// slots and gives 12 years in Gemini. A # joins pieces into one argument, so 5#&rPlanet[5] gives 5
// Mars for the first slot and leaves the second {dash} standing. Rows are filled in order, so a
// value may name the key of a later row.
TEST_F(ReportTest, RowsResolveAndFillTheirTemplates) {
    const RowCase cases[] = {
        {"a #cmt row comments its line out instead of filling it", "ENG",
         {row("[X_A]", "RW", "#cmt"), row("[X_B]", "CM", "#cmt")},
         "<p>[X_A]</p>\r\n<p>[X_B] //:piece://</p>\r\n<p>kept</p>\r\n",
         "'#cmtopen<p>[X_A]</p>'#cmtclose\r\n'#cmtopen<p>[X_B] piece</p>'#cmtclose\r\n<p>kept</p>\r\n"},
        {"joined resource keys read as a list", "ENG", {row("[X_H]", "RC", "rPosition[1],rPosition[2]")},
         "<p>[X_H]</p>\r\n", "<p>First house, Second house</p>\r\n"},
        {"message slots take a number and a sign", "ENG", {row("[X_M]", "ME", "rAge", "12,&rZodiac[3]")},
         "<p>[X_M]</p>\r\n", "<p>12 years in Gemini</p>\r\n"},
        {"a message argument of pieces joined by #", "ENG", {row("[X_M]", "ME", "{dash} and {dash}", "5#&rPlanet[5]")},
         "<p>[X_M]</p>\r\n", "<p>5 Mars and {dash}</p>\r\n"},
        {"a CM row removes the optional piece of its key", "ENG",
         {row("[X_C]", "CM", ""), row("[X_D]", "RW", "v")}, "<td>//:<b>[X_C]</b>://[X_D]</td>\r\n", "<td>v</td>\r\n"},
        {"without the CM row only the markers go", "ENG", {row("[X_C]", "RW", "c"), row("[X_D]", "RW", "v")},
         "<td>//:<b>[X_C]</b>://[X_D]</td>\r\n", "<td><b>c</b>v</td>\r\n"},
        {"runs of blank lines shrink to one", "ENG", {}, "a\r\n\r\n  \r\n\r\nb\r\n", "a\r\n\r\nb\r\n"},
        {"a value may bring in a key of a later row", "ENG", {row("[X_A]", "RW", "[X_B]!"), row("[X_B]", "RW", "b")},
         "<p>[X_A]</p>\r\n", "<p>b!</p>\r\n"},
        {"the regional date of birth is hidden in English", "ENG",
         {row("[PERS_RegDateofBirth]", "RC", "rRegDate")}, "<p>[PERS_RegDateofBirth]</p>\r\n",
         "'#cmtopen<p>[PERS_RegDateofBirth]</p>'#cmtclose\r\n"},
        {"and shown, bytes unchanged, in Malayalam", "MAL", {row("[PERS_RegDateofBirth]", "RC", "rRegDate")},
         "<p>[PERS_RegDateofBirth]</p>\r\n", "<p>കൊല്ലവർഷം 1155</p>\r\n"},
        {"viewer mark-up passes through", "ENG", {row("[X_T]", "RW", "{s}{f20}{lred}click{r}.")}, "<p>[X_T]</p>\r\n",
         "<p>{s}{f20}{lred}click{r}.</p>\r\n"},
    };
    for (const RowCase& c : cases) {
        KXUtils kxutil;
        // A copy, because resolving changes the rows in place and the cases are const.
        std::vector<VendralOutput> rows = c.rows;
        // Resolving must come before filling: ReplaceContent puts in the values as it finds them,
        // so without this step a resource key such as rPosition[1] would not have become its text.
        kxutil.VendralOutputArray(rows, c.language, 1, "REP");
        EXPECT_EQ(KxResources::ReplaceContent(rows, {c.templ}, "REP"), c.html) << c.what;
    }
}

// Commenting out belongs to the REP type. With HTM the same row neither wraps the line nor puts
// #cmt in place of the key.
TEST_F(ReportTest, CommentedLinesStayAsTheyAreOutsideTheReport) {
    const std::vector<VendralOutput> rows{row("[X_A]", "RW", "#cmt")};
    EXPECT_EQ(KxResources::ReplaceContent(rows, {"<p>[X_A]</p>\r\n"}, "HTM"), "<p>[X_A]</p>\r\n");
}

}  // namespace
}  // namespace hv
