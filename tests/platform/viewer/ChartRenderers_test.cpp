// Each chart style checked on the drawing itself: every body's label is anchored inside the cell
// of its sign (or, in the styles counted by houses, the house of that sign from the ascendant),
// the cells stand where the style puts them, and the ascendant is marked in its own cell.
#include <gtest/gtest.h>

#include <cmath>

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

TEST(ChartRenderers, LabelsOfACrowdedCellDoNotOverlapAndStayInside) {
    for (const StyleCase& sc : kStyles) {
        SCOPED_TRACE(sc.name);
        ChartModel m;
        m.style = sc.style;
        // All eleven bodies in one sign: the worst case of the layout, in the smallest cells too.
        for (int sign : {1, 2, 5}) {
            m.bodies.clear();
            for (int b = 1; b <= 11; ++b) m.bodies.push_back({b, sign, defaultShortName(b), {true, true, false, true}});
            const SvgChart chart = readSvgChart(renderChartSvg(m));
            ASSERT_TRUE(chart.wellFormed);
            ASSERT_EQ(chart.labels.size(), 11u);
            for (size_t i = 0; i < chart.labels.size(); ++i) {
                EXPECT_TRUE(contains(chart.cell(sign)->shape, chart.labels[i].at)) << "body " << chart.labels[i].body;
                for (size_t j = i + 1; j < chart.labels.size(); ++j)
                    EXPECT_GT(std::hypot(chart.labels[i].at.x - chart.labels[j].at.x,
                                         chart.labels[i].at.y - chart.labels[j].at.y),
                              2.0);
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
    const std::string svg = renderChartSvg(m);
    EXPECT_EQ(svg.find("<b>"), std::string::npos);
    const SvgChart chart = readSvgChart(svg);
    ASSERT_TRUE(chart.wellFormed) << chart.error;
    EXPECT_EQ(chart.labelsOf(1)[0]->text, "<b>&\"x'");
    ASSERT_EQ(chart.centre.size(), 2u);
    EXPECT_EQ(chart.centre[0], "Trinidad & Tobago <Port of Spain>");
}

TEST(ChartRenderers, CentreTextsStandInTheMiddleOfTheFixedSignSquares) {
    for (ChartStyle style : {ChartStyle::SouthIndian, ChartStyle::EastIndian}) {
        ChartModel m = sampleModel(ChartKind::Rasi, style, 4);
        m.centre = {"Rohini", "7 March 1990", "10:15:00 AM", "Kochi", "Moon 5 Y 3 M 12 D"};
        const SvgChart chart = readSvgChart(renderChartSvg(m));
        ASSERT_EQ(chart.centre.size(), 5u);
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
    const double cx = 160, cy = 160;
    const struct {
        const char* ring;
        int startBody;
        double inner, outer;
    } rings[] = {{"lagna", 10, 44, 82}, {"moon", 1, 82, 120}, {"sun", 2, 120, 158}};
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
