// The shipped report templates and the viewer follow one form of the chart element: the header's
// chart data and the three chart sections of data/TPL/TEMPLATES.REP, filled as the report fills
// them, become three drawings with every body in its place.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "platform/viewer/ReportPageHtml.h"
#include "tests/platform/viewer/SvgGeometry.h"

using namespace hv::viewer;

namespace {

// Section name -> template text; sections are a name line, the HTML, then a line "****".
std::map<std::string, std::string> readTemplates(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::map<std::string, std::string> sections;
    std::string line, name, body;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "****") {
            if (!first && !name.empty()) sections[name] = body;
            first = false;
            name.clear();
            body.clear();
        } else if (!first && name.empty()) {
            name = line;
        } else if (!first) {
            body += line + "\n";
        }
    }
    return sections;
}

std::vector<std::string> svgsOf(const std::string& page) {
    std::vector<std::string> out;
    for (size_t s = page.find("<svg"); s != std::string::npos; s = page.find("<svg", s + 1))
        out.push_back(page.substr(s, page.find("</svg>", s) + 6 - s));
    return out;
}

}  // namespace

TEST(ShippedTemplates, ChartSectionsBecomeDrawingsWithEveryBody) {
    const auto sections = readTemplates(std::string(HV_SOURCE_DIR) + "/data/TPL/TEMPLATES.REP");
    for (const char* name : {"HEADER", "RASINAVAMSACHARTS", "BHAVACHART", "SUDARSHANACHAKRA"})
        if (!sections.count(name)) GTEST_SKIP() << "the templates hold no section " << name;
    std::string page = sections.at("HEADER") + sections.at("RASINAVAMSACHARTS") + sections.at("BHAVACHART") +
                       sections.at("SUDARSHANACHAKRA") + "</body></html>";
    // Filled as the report fills it: the style's drawing name, short names, longitudes with marks,
    // every body's sign (body b in sign b, the ascendant in sign 10), the optional markers gone.
    page = std::regex_replace(page, std::regex("\\[HEDR_ChartStyle\\]"), "csNorthAntique");
    page = std::regex_replace(page, std::regex("\\[HEDR_(\\w+)Short\\]"), "S-$1");
    page = std::regex_replace(page, std::regex("<HEDR_(\\w+)Long>"), "12:00:00?");
    page = std::regex_replace(page, std::regex("//:|://"), "");
    std::smatch m;
    const std::regex sign("data-sign=\"<[A-Z]+_[A-Za-z]+>\"");
    std::string filled;
    std::string rest = page;
    while (std::regex_search(rest, m, sign)) {
        filled += m.prefix();
        // The body number stands just before: data-body="B" data-sign=...
        const std::string before = filled.substr(filled.rfind("data-body=\"") + 11);
        const int body = std::stoi(before);
        filled += "data-sign=\"" + std::to_string(body == 11 ? 12 : body) + "\"";
        rest = m.suffix();
    }
    filled += rest;
    const auto svgs = svgsOf(prepareReportPage(filled, {}));
    ASSERT_EQ(svgs.size(), 3u);
    const size_t expected[3] = {11, 11, 33};
    for (size_t i = 0; i < svgs.size(); ++i) {
        const auto chart = hv::test::readSvgChart(svgs[i]);
        ASSERT_TRUE(chart.wellFormed) << chart.error;
        // A name too long for its cell is listed under the chart.
        ASSERT_EQ(chart.labels.size() + chart.listed.size(), expected[i]) << "chart " << i;
        for (const auto& l : chart.labels) {
            EXPECT_EQ(l.sign, l.body == 11 ? 12 : l.body);
            EXPECT_EQ(l.text.substr(0, 2), "S-");
            EXPECT_EQ(l.marks, "R") << "body " << l.body;
        }
        for (const auto& l : chart.listed) {
            EXPECT_EQ(l.sign, l.body == 11 ? 12 : l.body);
            EXPECT_EQ(l.text.substr(0, 2), "S-");
        }
        if (i < 2) {
            // The North Indian house 1 holds the ascendant's sign 10.
            EXPECT_EQ(chart.house(1)->sign, 10);
        }
    }
}
