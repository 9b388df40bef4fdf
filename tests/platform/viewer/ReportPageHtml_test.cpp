// The report file turned into the viewer's page: commented lines, viewer mark-up, fonts, head and
// charts.
#include <gtest/gtest.h>

#include "platform/viewer/HtmlText.h"
#include "platform/viewer/ReportFonts.h"
#include "platform/viewer/ReportPageHtml.h"
#include "platform/viewer/ViewerMarkup.h"
#include "tests/platform/viewer/SvgGeometry.h"

using namespace hv::viewer;

TEST(ReportPageHtml, CommentedLinesAreHidden) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a'#cmtopen<tr><td>[PERS_RegDateofBirth]</td></tr>'#cmtcloseb", "ab"},
        {"'#cmtopenx'#cmtclose\r\n'#cmtopeny'#cmtclose\r\nz", "\r\n\r\nz"},
        {"no marks", "no marks"},
        // An opening marker without its closing one goes alone; the rest stays.
        {"a'#cmtopen<b>kept</b>", "a<b>kept</b>"},
        {"a'#cmtclose b", "a'#cmtclose b"},
        // A line commented out by several rows is wrapped once per row.
        {"a'#cmtopen'#cmtopen'#cmtopen<tr>x</tr>'#cmtclose'#cmtclose'#cmtcloseb", "ab"},
        {"'#cmtopen'#cmtopenx'#cmtclose'#cmtclose\r\n'#cmtopeny'#cmtclose z", "\r\n z"},
    };
    for (const auto& c : cases) EXPECT_EQ(hideCommentedLines(c.in), c.out) << c.in;
}

TEST(ReportPageHtml, MarkupBecomesLinksAndStyles) {
    const std::string link = "https://example.invalid/page.php?cmpCode=X&hvlid=1";
    const std::string a = "<a class=\"kxlink ";
    const std::string href = "\" href=\"https://example.invalid/page.php?cmpCode=X&amp;hvlid=1\">";
    const struct {
        const char* in;
        std::string out;
    } cases[] = {
        {"Lite. {s}{f19}{lblu}Click here{r} Please.", "Lite. " + a + "kx-f19 kx-lblu" + href + "Click here</a> Please."},
        {"<p>{s}{f20}{lred}click here and avail{r}.</p>",
         "<p>" + a + "kx-f20 kx-lred" + href + "click here and avail</a>.</p>"},
        // The offer of the Kuja dosha section has no closing token: it ends with its text.
        {"<td>{lkuja}Click here to get your report</td>", "<td>" + a + "kx-lkuja" + href + "Click here to get your report</a></td>"},
        // A phrase left open at a tag is closed there, so the page keeps its structure.
        {"{s}{f20}open<b>bold</b>", a.substr(0, a.size() - 1) + " kx-f20" + href + "open</a><b>bold</b>"},
        // Size and colour without {s} are styles only.
        {"{f20}{lred}red{r} plain", "<span class=\"kx-f20 kx-lred\">red</span> plain"},
        {"stray {r} token", "stray  token"},
        {"{x} and {s", "{x} and {s"},
        // Script, style and comments are left alone.
        {"<style>p{s}{r}</style><!-- {s} --><script>a='{r}'</script>", "<style>p{s}{r}</style><!-- {s} --><script>a='{r}'</script>"},
        {"<a title=\"{s}\">x</a>", "<a title=\"{s}\">x</a>"},
    };
    for (const auto& c : cases) EXPECT_EQ(renderViewerMarkup(c.in, link), c.out) << c.in;
}

TEST(ReportPageHtml, ReportFontsAreMappedToInstalledFonts) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"<font face=\"Times New Roman\">Times New Roman</font>", "<font face=\"Liberation Serif\">Times New Roman</font>"},
        {"<style>body{font-family:'KX-Font-Mal1';font-size:12pt}</style>",
         "<style>body{font-family:'Noto Sans Malayalam';font-size:12pt}</style>"},
        {"<p style=\"font-family: arial, tahoma\">x</p>", "<p style=\"font-family: Liberation Sans, DejaVu Sans\">x</p>"},
        {"<font face=\"KX-Web-Hin1\">", "<font face=\"Noto Sans Devanagari\">"},
        {"<font face=\"Arial Unicode MS\">", "<font face=\"Liberation Sans\">"},
        {"<font face=\"Arialish\">", "<font face=\"Arialish\">"},
    };
    for (const auto& c : cases) EXPECT_EQ(mapReportFonts(c.in), c.out) << c.in;
    const struct {
        const char* report;
        const char* installed;
    } fonts[] = {{"KX-Font-Tam1", "Noto Sans Tamil"}, {"KX-Font-Hin1", "Noto Sans Devanagari"},
                 {"KX-Web-Tel1", "Noto Sans Telugu"}, {"KX-Font-KanW", "Noto Sans Kannada"},
                 {"KX-Font-Ben1", "Noto Sans Bengali"}, {"KX-Font-Ori1", "Noto Sans Oriya"},
                 {"Tahoma", "DejaVu Sans"},           {"Other", "Other"}};
    for (const auto& f : fonts) EXPECT_EQ(installedFontFor(f.report), f.installed);
}

TEST(ReportPageHtml, HeadDeclaresCharsetBaseAndStyles) {
    const std::string withHead = declareHead("<html><head><title>t</title></head><body>x</body></html>", "file:///r/a.tmp");
    EXPECT_EQ(withHead.find("<html><head><meta charset=\"utf-8\"><base href=\"file:///r/a.tmp\"><style>"), 0u);
    // A page that names its character set keeps it.
    const std::string named = declareHead("<head><meta charset=\"utf-8\"></head>", "");
    EXPECT_EQ(named.find("<meta charset=\"utf-8\"><meta"), std::string::npos);
    EXPECT_EQ(named.find("<base"), std::string::npos);
    // No head: after <html>, or after the doctype, or at the start.
    EXPECT_EQ(declareHead("<html><body>x", "").find("<html><meta charset"), 0u);
    EXPECT_EQ(declareHead("<!DOCTYPE html><p>x", "").find("<!DOCTYPE html><meta charset"), 0u);
    EXPECT_EQ(declareHead("<p>x", "").find("<meta charset"), 0u);
    // A base address with quotes cannot leave its attribute.
    EXPECT_NE(declareHead("<p>", "file:///a\"b").find("file:///a&quot;b"), std::string::npos);
}

TEST(ReportPageHtml, ChartElementsAreReplacedByDrawingsInTheHeadersStyle) {
    const std::string file =
        "<html><head></head><body>"
        "<div class=\"kxchartdata\" data-style=\"csEastIndian\"><span data-body=\"1\" data-short=\"Ch\" "
        "data-long=\"1:2:3?\"></span><span data-body=\"10\" data-short=\"Lg\" data-long=\"4:5:6\"></span></div>"
        "<h2>Rasi</h2><div class=\"kxchart\" data-kind=\"rasi\"><span data-body=\"1\" data-sign=\"2\"></span>"
        "<span data-body=\"10\" data-sign=\"6\"></span><div class=\"kxcentre\"><div>Star</div></div></div>"
        "<div class=\"kxchart\" data-kind=\"navamsa\"><span>kept</span></div>"
        "'#cmtopen<p>hidden</p>'#cmtclose<p>{s}{f19}{lblu}More{r}</p></body></html>";
    const std::string page = prepareReportPage(file, {"https://e.invalid/x", "file:///tmp/HVCALC1.tmp"});
    EXPECT_EQ(page.find("hidden"), std::string::npos);
    EXPECT_EQ(page.find("data-sign=\"2\"></span>"), std::string::npos);
    EXPECT_NE(page.find("<span>kept</span>"), std::string::npos);  // an unknown kind stays as written
    EXPECT_NE(page.find("<a class=\"kxlink kx-f19 kx-lblu\" href=\"https://e.invalid/x\">More</a>"), std::string::npos);
    const size_t svgStart = page.find("<svg");
    ASSERT_NE(svgStart, std::string::npos);
    const std::string svg = page.substr(svgStart, page.find("</svg>") + 6 - svgStart);
    EXPECT_NE(svg.find("data-style=\"csEastIndian\""), std::string::npos);
    const auto chart = hv::test::readSvgChart(svg);
    ASSERT_TRUE(chart.wellFormed) << chart.error;
    ASSERT_EQ(chart.labels.size(), 2u);
    EXPECT_EQ(chart.labelsOf(1)[0]->text, "ChR");
    EXPECT_TRUE(contains(chart.cell(2)->shape, chart.labelsOf(1)[0]->at));
    EXPECT_TRUE(contains(chart.cell(6)->shape, centroid(chart.ascendant.at(0))));
    EXPECT_EQ(chart.centre, std::vector<std::string>{"Star"});
}

TEST(ReportPageHtml, PageWithoutHeaderDrawsTheFixedSignSquareWithEnglishNames) {
    const std::string page = prepareReportPage(
        "<div class=\"kxchart\" data-kind=\"bhava\"><span data-body=\"7\" data-sign=\"11\"></span></div>", {});
    const size_t s = page.find("<svg");
    ASSERT_NE(s, std::string::npos);
    const auto chart = hv::test::readSvgChart(page.substr(s, page.find("</svg>") + 6 - s));
    EXPECT_EQ(chart.labelsOf(7).at(0)->text, "Sa");
    EXPECT_NE(page.find("data-style=\"csSouthIndian\""), std::string::npos);
}

// An element never closed ends at the end of its line: a chart element left open is drawn from
// what its line holds and the text after it stays on the page.
TEST(ReportPageHtml, AnUnclosedElementEndsWithItsLine) {
    const std::string page = prepareReportPage(
        "<div class=\"kxchart\" data-kind=\"rasi\"><span data-body=\"1\" data-sign=\"3\">Mo\r\n"
        "<p>The rest of the page</p><div class=\"kxchart\" data-kind=\"bhava\"><span data-body=\"7\" "
        "data-sign=\"11\"></span></div>\r\n<p>End</p>",
        {});
    EXPECT_NE(page.find("<p>The rest of the page</p>"), std::string::npos) << page;
    EXPECT_NE(page.find("<p>End</p>"), std::string::npos);
    EXPECT_NE(page.find("data-kind=\"rasi\"><svg"), std::string::npos);
    EXPECT_NE(page.find("data-kind=\"bhava\"><svg"), std::string::npos);
    Tag open;
    const std::string html = "<b>x\n<i>y</i></b>";
    ASSERT_TRUE(readTag(html, 0, open));
    EXPECT_EQ(elementEnd(html, open), html.size());
    ASSERT_TRUE(readTag(html, 5, open));
    EXPECT_EQ(std::string(innerHtml(html, open)), "y");
    ASSERT_TRUE(readTag("<b>x\n<i>y</b>", 0, open));
    EXPECT_EQ(elementEnd("<b>x\n<i>y</b>", open), 13u);
    ASSERT_TRUE(readTag("<i>y\n</b>", 0, open));
    EXPECT_EQ(elementEnd("<i>y\n</b>", open), 4u);
}

// Unterminated tags and markers in bulk (which took quadratic time) pass through as text, and a
// "<" inside a tag means the tag was none.
TEST(ReportPageHtml, UnterminatedTagsAndMarkersPassAsText) {
    std::string run;
    for (int i = 0; i < 100000; ++i) run += "<a";
    const std::string page = prepareReportPage(run + "'#cmtopen" + run + "<p>{s}x{r}</p>", {});
    EXPECT_NE(page.find(run + run + "<p><a class=\"kxlink\""), std::string::npos);
    Tag tag;
    EXPECT_FALSE(readTag("<a <b>", 0, tag));
    EXPECT_FALSE(readTag("<a x=1<b>", 0, tag));
    EXPECT_TRUE(readTag("<a title=\"1<2\">", 0, tag));
    EXPECT_EQ(tag.get("title"), "1<2");
    std::string markers;
    for (int i = 0; i < 50000; ++i) markers += "'#cmtopen";
    EXPECT_EQ(hideCommentedLines(markers + "x'#cmtclose y"), " y");
    EXPECT_EQ(hideCommentedLines("a'#cmtopen'#cmtopenb'#cmtclose c"), "a c");
}
