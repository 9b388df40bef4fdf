// The chart element of the templates and the header's chart data read into the chart model.
#include <gtest/gtest.h>

#include "platform/viewer/ChartElement.h"
#include "platform/viewer/ChartSubstitution.h"

using namespace hv::viewer;

namespace {

// The characters after each longitude are its marks. Body 2 is left out so that a lookup can miss,
// and the name of body 10 holds an entity that must come out as `L&a`.
const char* kHeader =
    "<div class=\"kxchartdata\" data-style=\"csNorthAntique\" style=\"display:none\">"
    "<span data-body=\"1\" data-short=\"Mo\" data-long=\"12:04:33\"></span>"
    "<span data-body=\"5\" data-short=\"Ku\" data-long=\"01:00:00?)\"></span>"
    "<span data-body=\"3\" data-short=\"Bu\" data-long=\"29:59:59(;\"></span>"
    "<span data-body=\"10\" data-short=\"L&amp;a\" data-long=\"10:00:00\"></span>"
    "</div>";

// Reads the first div of `element` into a fresh model. The checks are EXPECT because gtest's
// ASSERT macros return without a value and so cannot stand in a function that returns a model.
ChartModel readElement(const std::string& element, const ChartHeader& header) {
    Tag tag;
    EXPECT_TRUE(findTag(element, 0, "div", tag));
    ChartModel model;
    EXPECT_TRUE(readChartElement(element, tag, header, model));
    return model;
}

}  // namespace

// After the longitude, `?` stands for retrograde, `)` for exalted, `(` for debilitated and `;` for
// combust. The visible text keeps the order R, arrow, c: `12:04:33?);` gives R, an up arrow and c.
// The arrows are UTF-8 bytes, and the literal is broken before the c because the hex escape would
// otherwise take it as a further digit.
TEST(ChartElement, MarksAreDecodedFromTheEndOfTheLongitude) {
    const struct {
        const char* longitude;
        bool retro, exalt, debil, combust;
        const char* visible;
    } cases[] = {
        {"12:04:33", false, false, false, false, ""},
        {"12:04:33?", true, false, false, false, "R"},
        {"12:04:33?)", true, true, false, false, "R\xE2\x86\x91"},
        {"12:04:33(;", false, false, true, true, "\xE2\x86\x93" "c"},
        {"12:04:33?);", true, true, false, true, "R\xE2\x86\x91" "c"},
        {"", false, false, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longitude);
        const BodyMarks m = decodeMarks(c.longitude);
        EXPECT_EQ(m.retrograde, c.retro);
        EXPECT_EQ(m.exalted, c.exalt);
        EXPECT_EQ(m.debilitated, c.debil);
        EXPECT_EQ(m.combust, c.combust);
        EXPECT_EQ(visibleMarks(m), c.visible);
    }
}

TEST(ChartElement, StyleNamesOfTheHeader) {
    EXPECT_EQ(chartStyleFromName("csSouthIndian"), ChartStyle::SouthIndian);
    EXPECT_EQ(chartStyleFromName("csNorthAntique"), ChartStyle::NorthIndian);
    EXPECT_EQ(chartStyleFromName("csEastIndian"), ChartStyle::EastIndian);
    EXPECT_EQ(chartStyleFromName("csSriLankan"), ChartStyle::SriLankan);
    // Chart style 0 gives a single blank: the fixed-sign square.
    EXPECT_EQ(chartStyleFromName(" "), ChartStyle::SouthIndian);
}

TEST(ChartElement, HeaderGivesStyleNamesAndMarks) {
    // The header is found inside a whole page, not just at the start of the text.
    const ChartHeader h = findChartHeader(std::string("<html><body>") + kHeader + "</body></html>");
    EXPECT_EQ(h.style, ChartStyle::NorthIndian);
    ASSERT_EQ(h.bodies.size(), 4u);
    EXPECT_EQ(h.find(5)->shortName, "Ku");
    EXPECT_TRUE(h.find(5)->marks.retrograde);
    EXPECT_TRUE(h.find(5)->marks.exalted);
    EXPECT_TRUE(h.find(3)->marks.combust);
    EXPECT_FALSE(h.find(1)->marks.any());
    // A body the header does not name gives a null pointer, so a caller must test the result
    // before using it.
    EXPECT_EQ(h.find(2), nullptr);
}

TEST(ChartElement, BlanksAroundTheStyleNameAreIgnored) {
    const ChartHeader h = findChartHeader("<div class=\"kxchartdata\" data-style=\" csEastIndian \"></div>");
    EXPECT_EQ(h.style, ChartStyle::EastIndian);
}

TEST(ChartElement, RasiElementWithCentreTexts) {
    const ChartHeader h = findChartHeader(kHeader);
    const ChartModel m = readElement(
        "<div class=\"kxchart\" data-kind=\"rasi\">"
        "<span data-body=\"1\" data-sign=\"4\"></span>"
        "<span data-body=\"5\" data-sign=\" 12 \"></span>"
        "<span data-body=\"2\" data-sign=\"7\">Sy</span>"
        "<span data-body=\"4\" data-sign=\"<RCNC_venusrasi>\"></span>"  // left unfilled: not placed
        "<span data-body=\"6\" data-sign=\"13\"></span>"
        "<span data-body=\"10\" data-sign=\"9\"></span>"
        "<div class=\"kxcentre\"><div>Rohini</div><div>7 March 1990</div>10:15 AM<br>Port &amp; Spain<div>"
        "<span>Dasa</span> <span>5 Y</span></div></div>"
        "</div><p>after</p>",
        h);
    EXPECT_EQ(m.kind, ChartKind::Rasi);
    EXPECT_EQ(m.style, ChartStyle::NorthIndian);
    // Six spans are given and four are kept: body 4 has no number for a sign, and the 13 of body 6
    // is beyond the twelve signs. The blanks around the 12 of body 5 do no harm.
    ASSERT_EQ(m.bodies.size(), 4u);
    EXPECT_EQ(m.signOf(1), 4);
    EXPECT_EQ(m.signOf(5), 12);
    // 0 means that the body is not placed.
    EXPECT_EQ(m.signOf(4), 0);
    // The ascendant is body 10, placed in sign 9.
    EXPECT_EQ(m.ascendantSign(), 9);
    // Labels: the header's short name, else the span's text, else the English short name.
    EXPECT_EQ(m.bodies[0].label, "Mo");
    EXPECT_EQ(m.bodies[1].label, "Ku");
    EXPECT_TRUE(m.bodies[1].marks.retrograde);
    EXPECT_EQ(m.bodies[2].label, "Sy");
    EXPECT_EQ(m.bodies[3].label, "L&a");
    // A div or a br ends a line, while spans stay on the line they are in, so `Dasa` and `5 Y` are
    // joined. The paragraph after the element is not taken in.
    EXPECT_EQ(m.centre, (std::vector<std::string>{"Rohini", "7 March 1990", "10:15 AM", "Port & Spain", "Dasa 5 Y"}));
}

TEST(ChartElement, SudarshanaSpansMayNameTheirRing) {
    const ChartModel m = readElement(
        "<div class=\"kxchart\" data-kind=\"sudarshana\">"
        "<span data-body=\"10\" data-sign=\"1\"></span><span data-body=\"1\" data-sign=\"5\"></span>"
        "<span data-body=\"2\" data-sign=\"9\"></span>"
        "<span data-body=\"7\" data-sign=\"2\" data-ring=\"moon\"></span></div>",
        ChartHeader{});
    EXPECT_EQ(m.kind, ChartKind::Sudarshana);
    // The span that names a ring goes to that ring's own list and is not counted among the common
    // bodies.
    EXPECT_EQ(m.bodies.size(), 3u);
    // A ring with its own list shows that list alone; the sun ring has none and falls back to the
    // three common bodies.
    EXPECT_EQ(m.bodiesOf(Ring::Moon).size(), 1u);
    EXPECT_EQ(m.bodiesOf(Ring::Sun).size(), 3u);
    EXPECT_EQ(m.ringStartSign(Ring::Lagna), 1);
    // The start still comes from body 1 in the common list, although the moon ring's own list
    // holds body 7 only.
    EXPECT_EQ(m.ringStartSign(Ring::Moon), 5);
    EXPECT_EQ(m.ringStartSign(Ring::Sun), 9);
}

// The start sign is the first argument, it counts as house 1, and the count wraps after 12: from
// sign 12, sign 1 is house 2, and from sign 5, sign 4 is house 12. A start of 0, an ascendant not
// placed, gives house 0. signOfHouse goes the other way, from start and house back to the sign.
TEST(ChartElement, HousesCountedFromAStartSign) {
    EXPECT_EQ(houseFrom(1, 1), 1);
    EXPECT_EQ(houseFrom(12, 1), 2);
    EXPECT_EQ(houseFrom(5, 4), 12);
    EXPECT_EQ(houseFrom(0, 4), 0);
    EXPECT_EQ(signOfHouse(12, 2), 1);
    EXPECT_EQ(signOfHouse(5, 12), 4);
}
