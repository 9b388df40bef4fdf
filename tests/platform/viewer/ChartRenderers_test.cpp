// Each chart style checked on the drawing itself: every body's label is anchored inside the cell
// of its sign (or, in the styles counted by houses, the house of that sign from the ascendant),
// the cells stand where the style puts them, and the ascendant is marked in its own cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/viewer/ChartRenderer.h"
#include "tests/platform/viewer/SvgGeometry.h"

using namespace hv::viewer;
using hv::test::readSvgChart;
using hv::test::SvgChart;

namespace {

// Bodies 1 to 11 in chosen signs; four of them crowd the ascendant's sign to test the layout.
ChartModel sampleModel(ChartKind kind, ChartStyle style, int ascSign) {
    ChartModel m;
    m.kind = kind;
    m.style = style;
    const int offsets[12] = {0, 3, 0, 0, 11, 6, 9, 2, 5, 11, 0, 7};  // body b: ascendant sign + offset
    for (int b = 1; b <= 11; ++b) {
        ChartBody cb;
        cb.body = b;
        cb.sign = (ascSign - 1 + offsets[b]) % 12 + 1;
        cb.label = defaultShortName(b);
        m.bodies.push_back(cb);
    }
    return m;
}

// Where each style puts the middle of the cell of a sign (fixed styles) or of a house.
hv::viewer::Point southIndianSign(int sign) {
    static const int cr[13][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3},
                                  {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}};
    return {cr[sign][0] * 75 + 37.5, cr[sign][1] * 75 + 37.5};
}
hv::viewer::Point northIndianHouse(int house) {
    static const double p[13][2] = {{0, 0},    {150, 75},  {75, 25},   {25, 75},   {75, 150},  {25, 225}, {75, 275},
                                    {150, 225}, {225, 275}, {275, 225}, {225, 150}, {275, 75}, {225, 25}};
    return {p[house][0], p[house][1]};
}
// Position 1 is the top middle cell, then anticlockwise (East Indian signs, Sri Lankan houses).
hv::viewer::Point cornerGridPosition(int pos) {
    static const double p[13][2] = {{0, 0},     {150, 50},  {70, 25},   {25, 70},  {50, 150},  {25, 230}, {70, 275},
                                    {150, 250}, {230, 275}, {275, 230}, {250, 150}, {275, 70}, {230, 25}};
    return {p[pos][0], p[pos][1]};
}

struct StyleCase {
    const char* name;
    ChartStyle style;
    bool byHouse;
    hv::viewer::Point (*expected)(int);  // of a sign (fixed styles) or a house
};

const StyleCase kStyles[] = {
    {"SouthIndian", ChartStyle::SouthIndian, false, southIndianSign},
    {"NorthIndian", ChartStyle::NorthIndian, true, northIndianHouse},
    {"EastIndian", ChartStyle::EastIndian, false, cornerGridPosition},
    {"SriLankan", ChartStyle::SriLankan, true, cornerGridPosition},
};

}  // namespace

TEST(ChartRenderers, EveryBodyLandsInTheCellOfItsSignAndTheAscendantIsMarkedThere) {
    for (const StyleCase& sc : kStyles) {
        for (ChartKind kind : {ChartKind::Rasi, ChartKind::Bhava}) {
            for (int asc = 1; asc <= 12; ++asc) {
                SCOPED_TRACE(std::string(sc.name) + " " + chartKindName(kind) + " ascendant " + std::to_string(asc));
                const ChartModel model = sampleModel(kind, sc.style, asc);
                const SvgChart chart = readSvgChart(renderChartSvg(model));
                ASSERT_TRUE(chart.wellFormed) << chart.error;
                ASSERT_EQ(chart.cells.size(), 12u);
                for (int sign = 1; sign <= 12; ++sign) {
                    const auto* cell = chart.cell(sign);
                    ASSERT_NE(cell, nullptr) << "sign " << sign;
                    // The cell stands where the style puts that sign.
                    const int where = sc.byHouse ? houseFrom(asc, sign) : sign;
                    if (sc.byHouse) {
                        EXPECT_EQ(cell->house, where);
                    }
                    EXPECT_TRUE(contains(cell->shape, sc.expected(where))) << "sign " << sign;
                    if (sc.byHouse) {
                        EXPECT_EQ(chart.signNumbers.at(sign), 1) << "sign number " << sign;
                    }
                }
                ASSERT_EQ(chart.labels.size(), model.bodies.size());
                for (const ChartBody& b : model.bodies) {
                    const auto labels = chart.labelsOf(b.body);
                    ASSERT_EQ(labels.size(), 1u) << "body " << b.body;
                    EXPECT_EQ(labels[0]->text, b.label);
                    EXPECT_TRUE(contains(chart.cell(b.sign)->shape, labels[0]->at))
                        << "body " << b.body << " at " << labels[0]->at.x << "," << labels[0]->at.y;
                }
                // The ascendant's shading covers its own cell and no other.
                ASSERT_EQ(chart.ascendant.size(), 1u);
                const hv::viewer::Point ascMiddle = centroid(chart.ascendant[0]);
                EXPECT_TRUE(contains(chart.cell(asc)->shape, ascMiddle));
                EXPECT_TRUE(contains(chart.ascendant[0], sc.expected(sc.byHouse ? 1 : asc)));
                EXPECT_EQ(chart.ascendantStrokes, sc.style == ChartStyle::SouthIndian ? 1 : 0);
            }
        }
    }
}

// The smallest text a printed chart may carry: 7 pt, the drawing printed at 0.75 pt a unit.
constexpr double kMinPrintFont = 7.0 / 0.75;

// A label's box as the eye sees it: the name and its marks at 0.6 of their size a character (the
// mean of the report fonts' Latin letters), as tall as the font.
hv::viewer::Box labelBox(const hv::test::SvgLabel& l) {
    const double name = (hv::viewer::utf8Length(l.text) - hv::viewer::utf8Length(l.marks)) * 0.6 * l.font;
    const double w = name + hv::viewer::utf8Length(l.marks) * 0.6 * (l.markFont ? l.markFont : l.font);
    return {l.at.x - w / 2, l.at.y - l.font / 2, w, l.font};
}

// A sign crowded with eight bodies and the Gulika, and one with all eleven, every body marked:
// every label at 7 pt or more, one size for a chart (for each ring of the chakra), no two labels
// touching (a blank between them on a row), each inside its cell or named in the list under the
// chart, whose cell then shows the key to it.
TEST(ChartRenderers, ACrowdedSignStaysLegibleInEveryStyle) {
    struct Style {
        const char* name;
        ChartKind kind;
        ChartStyle style;
    };
    const Style styles[] = {{"SouthIndian", ChartKind::Rasi, ChartStyle::SouthIndian},
                            {"NorthIndian", ChartKind::Rasi, ChartStyle::NorthIndian},
                            {"EastIndian", ChartKind::Rasi, ChartStyle::EastIndian},
                            {"SriLankan", ChartKind::Bhava, ChartStyle::SriLankan},
                            {"Sudarshana", ChartKind::Sudarshana, ChartStyle::SouthIndian}};
    const std::vector<int> crowds[] = {{1, 2, 3, 4, 5, 6, 7, 8, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
    for (const Style& st : styles) {
        for (const std::vector<int>& crowd : crowds) {
            for (int sign = 1; sign <= 12; ++sign) {
                SCOPED_TRACE(std::string(st.name) + " sign " + std::to_string(sign) + ", " +
                             std::to_string(crowd.size()) + " bodies");
                ChartModel m;
                m.kind = st.kind;
                m.style = st.style;
                m.centre = {"Rohini", "7 March 1990", "Port of Spain, Trinidad and Tobago"};
                // The ascendant in the crowd or elsewhere; the rest of the bodies one sign on.
                for (int b = 1; b <= 11; ++b) {
                    const bool crowded = std::find(crowd.begin(), crowd.end(), b) != crowd.end();
                    m.bodies.push_back({b, crowded ? sign : sign % 12 + 1, defaultShortName(b),
                                        {b % 2 == 1, b % 3 == 0, false, b == 3}});
                }
                if (std::find(crowd.begin(), crowd.end(), kBodyLagna) == crowd.end()) m.bodies[9].sign = (sign + 5) % 12 + 1;
                const SvgChart chart = readSvgChart(renderChartSvg(m));
                ASSERT_TRUE(chart.wellFormed) << chart.error;
                const size_t rings = st.kind == ChartKind::Sudarshana ? 3 : 1;
                // Each body once per ring: in a cell of its sign or listed under the chart.
                std::map<std::pair<std::string, int>, int> seen;
                std::map<std::string, double> ringFont;
                for (const auto& l : chart.labels) {
                    ++seen[{l.ring, l.body}];
                    EXPECT_GE(l.font, kMinPrintFont - 1e-9) << "body " << l.body;
                    if (!l.marks.empty()) {
                        EXPECT_GE(l.markFont, kMinPrintFont - 1e-9) << "marks of " << l.body;
                    }
                    if (!ringFont.count(l.ring)) ringFont[l.ring] = l.font;
                    EXPECT_DOUBLE_EQ(l.font, ringFont[l.ring]) << "body " << l.body << " ring " << l.ring;
                    const auto* cell = chart.cell(l.sign, l.ring);
                    ASSERT_NE(cell, nullptr);
                    EXPECT_EQ(l.sign, m.signOf(l.body));
                    const hv::viewer::Box box = labelBox(l);
                    for (hv::viewer::Point p : {hv::viewer::Point{box.x, box.y}, {box.x + box.w, box.y},
                                                {box.x, box.y + box.h}, {box.x + box.w, box.y + box.h}})
                        EXPECT_TRUE(contains(cell->shape, p)) << "body " << l.body << " sticks out of its cell";
                }
                for (const auto& t : chart.listed) {
                    ++seen[{t.ring, t.body}];
                    EXPECT_GE(t.font, kMinPrintFont - 1e-9);
                    EXPECT_GT(t.at.y, chart.height - 20 * static_cast<double>(chart.listed.size()) - 20);
                    EXPECT_LT(t.at.y, chart.height);
                    // The cell names the key of its list.
                    bool keyed = false;
                    for (const auto& k : chart.keys)
                        if (k.sign == t.sign && k.ring == t.ring && chart.cell(k.sign, k.ring) &&
                            contains(chart.cell(k.sign, k.ring)->shape, k.at))
                            keyed = true;
                    EXPECT_TRUE(keyed) << "listed body " << t.body << " without a key in its cell";
                }
                EXPECT_EQ(seen.size(), 11 * rings);
                for (const auto& [where, count] : seen) EXPECT_EQ(count, 1) << "body " << where.second;
                for (const auto& n : chart.numbers) EXPECT_GE(n.font, kMinPrintFont - 1e-9);
                for (double f : chart.centreFonts) EXPECT_GE(f, kMinPrintFont - 1e-9);
                // No two labels touch, nor a label and a key in a cell; a blank (a quarter of the size)
                // stays between two on a row.
                std::vector<hv::test::SvgLabel> drawn = chart.labels;
                for (const auto& k : chart.keys) {
                    const auto* cell = chart.cell(k.sign, k.ring);
                    if (cell && contains(cell->shape, k.at)) drawn.push_back({0, k.sign, k.ring, k.at, k.font, 0, k.text, ""});
                }
                for (size_t i = 0; i < drawn.size(); ++i) {
                    for (size_t j = i + 1; j < drawn.size(); ++j) {
                        hv::viewer::Box a = labelBox(drawn[i]), b = labelBox(drawn[j]);
                        const double blank = 0.25 * a.h;
                        const bool apart = a.x + a.w + blank <= b.x || b.x + b.w + blank <= a.x ||
                                           a.y + a.h <= b.y || b.y + b.h <= a.y;
                        EXPECT_TRUE(apart) << "bodies " << drawn[i].body << " and " << drawn[j].body << " (0 a key)";
                    }
                }
            }
        }
    }
}

TEST(ChartRenderers, MarksAreDrawnAsVisibleTextBesideTheName) {
    ChartModel m;
    m.bodies = {{5, 3, "Ma", {true, true, false, false}}, {3, 3, "Me", {false, false, true, true}},
                {8, 4, "Ra", {}}, {10, 1, "La", {}}};
    const SvgChart chart = readSvgChart(renderChartSvg(m));
    ASSERT_TRUE(chart.wellFormed);
    EXPECT_EQ(chart.labelsOf(5)[0]->text, "MaR\xE2\x86\x91");
    EXPECT_EQ(chart.labelsOf(5)[0]->marks, "R\xE2\x86\x91");
    EXPECT_EQ(chart.labelsOf(3)[0]->marks, "\xE2\x86\x93" "c");
    EXPECT_EQ(chart.labelsOf(8)[0]->marks, "");
}

TEST(ChartRenderers, TextFromTheReportIsEscapedInTheDrawing) {
    ChartModel m;
    m.bodies = {{1, 2, "<b>&\"x'", {}}, {10, 2, "La", {}}};
    m.centre = {"Trinidad & Tobago <Port of Spain>", "12-3-1990"};
    // The long line is wrapped at its blanks.
    const std::string svg = renderChartSvg(m);
    EXPECT_EQ(svg.find("<b>"), std::string::npos);
    const SvgChart chart = readSvgChart(svg);
    ASSERT_TRUE(chart.wellFormed) << chart.error;
    EXPECT_EQ(chart.labelsOf(1)[0]->text, "<b>&\"x'");
    ASSERT_EQ(chart.centre.size(), 3u);
    EXPECT_EQ(chart.centre[0] + " " + chart.centre[1], "Trinidad & Tobago <Port of Spain>");
}

TEST(ChartRenderers, CentreTextsStandInTheMiddleOfTheFixedSignSquares) {
    for (ChartStyle style : {ChartStyle::SouthIndian, ChartStyle::EastIndian}) {
        ChartModel m = sampleModel(ChartKind::Rasi, style, 4);
        m.centre = {"Rohini", "7 March 1990", "10:15:00 AM", "Kochi", "Moon 5 Y 3 M 12 D"};
        const SvgChart chart = readSvgChart(renderChartSvg(m));
        // The longest line is wrapped in the East Indian grid's smaller centre.
        ASSERT_EQ(chart.centre.size(), style == ChartStyle::SouthIndian ? 5u : 6u);
        EXPECT_EQ(chart.centre[3], "Kochi");
    }
}

TEST(ChartRenderers, WithoutAnAscendantTheChartIsDrawnUnmarked) {
    for (const StyleCase& sc : kStyles) {
        ChartModel m;
        m.style = sc.style;
        m.bodies = {{1, 7, "Mo", {}}};
        const SvgChart chart = readSvgChart(renderChartSvg(m));
        ASSERT_TRUE(chart.wellFormed);
        EXPECT_TRUE(chart.ascendant.empty()) << sc.name;
        EXPECT_TRUE(contains(chart.cell(7)->shape, chart.labelsOf(1)[0]->at)) << sc.name;
    }
}

// The sudarshana chakra: each ring counts its houses from its own body, house 1 at the top and the
// houses anticlockwise; checked on the label's angle and radius.
TEST(ChartRenderers, SudarshanaRingsCountFromAscendantMoonAndSun) {
    const ChartModel model = sampleModel(ChartKind::Sudarshana, ChartStyle::NorthIndian, 9);
    const SvgChart chart = readSvgChart(renderChartSvg(model));
    ASSERT_TRUE(chart.wellFormed) << chart.error;
    ASSERT_EQ(chart.cells.size(), 36u);
    ASSERT_EQ(chart.labels.size(), 33u);
    const double cx = 200, cy = 200;
    const struct {
        const char* ring;
        int startBody;
        double inner, outer;
    } rings[] = {{"lagna", 10, 30, 100}, {"moon", 1, 100, 152}, {"sun", 2, 152, 196}};
    for (const auto& ring : rings) {
        SCOPED_TRACE(ring.ring);
        const int start = model.signOf(ring.startBody);
        EXPECT_EQ(chart.house(1, ring.ring)->sign, start);
        for (const ChartBody& b : model.bodies) {
            const int house = houseFrom(start, b.sign);
            const hv::test::SvgLabel* found = nullptr;
            for (const auto* l : chart.labelsOf(b.body)) {
                const double r = std::hypot(l->at.x - cx, l->at.y - cy);
                if (r > ring.inner && r < ring.outer) found = l;
            }
            ASSERT_NE(found, nullptr) << "body " << b.body;
            double angle = std::atan2(cy - found->at.y, found->at.x - cx) * 180 / M_PI;  // anticlockwise
            double fromTop = std::fmod(angle - 90 + 15 + 720, 360.0);
            EXPECT_EQ(static_cast<int>(fromTop / 30) + 1, house) << "body " << b.body;
            EXPECT_TRUE(contains(chart.house(house, ring.ring)->shape, found->at));
        }
    }
    // The ascendant is marked in house 1 of the inner ring.
    ASSERT_EQ(chart.ascendant.size(), 1u);
    EXPECT_TRUE(contains(chart.house(1, "lagna")->shape, centroid(chart.ascendant[0])));
}

TEST(ChartRenderers, SudarshanaRingsWithListsOfTheirOwn) {
    ChartModel m;
    m.kind = ChartKind::Sudarshana;
    m.bodies = {{10, 3, "La", {}}, {1, 6, "Mo", {}}, {2, 11, "Su", {}}};
    m.ringBodies[static_cast<int>(Ring::Sun)] = {{5, 12, "Ma", {}}};
    const SvgChart chart = readSvgChart(renderChartSvg(m));
    // The sun ring shows its own list only; the others the common one.
    EXPECT_EQ(chart.labels.size(), 3u + 3u + 1u);
    EXPECT_TRUE(contains(chart.cell(12, "sun")->shape, chart.labelsOf(5)[0]->at));
    EXPECT_EQ(chart.house(1, "sun")->sign, 11);
}
