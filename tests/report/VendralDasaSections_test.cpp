#include <gtest/gtest.h>

#include "foundation/JavaText.h"
#include "report/LiteTemptSentences.h"
#include "report/Vendral.h"
#include "tests/report/ReportTestSupport.h"
#include "tests/report/RowGolden.h"

namespace hv {
namespace {

using test::Golden;
using testing::ScriptedAstroSource;

Calendar shifted(Calendar c, int years, int months = 0, int days = 0) {
    c.add(Calendar::YEAR, years);
    c.add(Calendar::MONTH, months);
    c.add(Calendar::DATE, days);
    return c;
}

std::vector<std::string> lines(const std::string& text) { return split(text, "\r\n"); }

class DasaSections : public test::ReportTest {
protected:
    Vendral content(std::shared_ptr<testing::ScriptedChart> chart, const VendralInput& in = test::sampleRequest(),
                    const Calendar& now = Calendar(2026, Calendar::JUNE, 1)) {
        return Vendral(in, ScriptedAstroSource::factory(std::move(chart)), fixedClock(now));
    }
};

TEST_F(DasaSections, DasaBhuktiHeadsBalanceAndTableFromBirthToThe95thYear) {
    auto chart = test::sampleChart();  // born 15-03-1980 in a Venus dasa that began on 1-1-1975
    chart->dasaLordAtBirth = 4;
    chart->dasaBalance = XYZ(14.99, 9.5, 16.2);
    VendralInput in = test::sampleRequest();
    in.DasaBaseYear = 360;
    const auto rows = content(chart, in).DasaBhukti();
    ASSERT_EQ(rows.size(), 17u);
    test::expectRows(rows, {
                               {"[DSBK_DasaBhukti_Head]", "RC", "rDasaBhuktiHead"},
                               {"[DSBK_DasaBalBirth_Head]", "RC", "rDasaBalBirth"},
                               {"[DSBK_Year_Head]", "RC", "rYear"},
                               {"[DSBK_Month_Head]", "RC", "rMonth"},
                               {"[DSBK_Day_Head]", "RC", "rDay"},
                               {"[DSBK_Days_Head]", "RC", "rDays"},
                               {"[DSBK_Dasa_Head]", "RC", "rDasa"},
                               {"[DSBK_Bhukti_Head]", "RC", "rBhukti"},
                               {"[DSBK_Arambha_Head]", "RC", "rArambha"},
                               {"[DSBK_Anthya_Head]", "RC", "rAnthya"},
                               {"[DSBK_Longivity_Head]", "RC", "rLongivity"},
                               {"<DSBK_DasaBaseYear>", "RW", "360.0"},
                               {"[DSBK_DasaPanet]", "RC", "rPlanet[4]"},
                               {"<DSBK_Dasayears>", "RW", "14"},
                               {"<DSBK_Dasamonths>", "RW", "9"},
                               {"<DSBK_Dasadays>", "RW", "16"},
                           });
    EXPECT_EQ(rows[16].Key, "<DSBK_DasaTable>");
    EXPECT_EQ(rows[16].Type, "RW");

    // Venus's own and the Sun's bhukti ended before birth; the Moon's runs at birth and starts
    // there. The Mercury dasa (from 2071) is cut at the 95th birthday; the Ketu dasa (2088) leaves
    // only its blank line. 7 + 6 x 9 + 3 periods and 9 blank lines.
    const auto table = lines(rows[16].Value);
    ASSERT_EQ(table.size(), 73u);
    EXPECT_EQ(table[0], "<tr><td>Ve</td><td></td><td>15-03-1980</td><td>31-12-1980</td></tr>");
    EXPECT_EQ(table[6], "<tr><td>Ve</td><td>Ke</td><td>31-10-1993</td><td>01-01-1995</td></tr>");
    const std::string blank = "<tr><td></td><td></td><td> </td><td> </td></tr>";
    EXPECT_EQ(table[7], blank);
    EXPECT_EQ(table[70], "<tr><td></td><td>Ve</td><td>26-05-2074</td><td>26-03-2077</td></tr>");
    EXPECT_EQ(table[71], blank);
    EXPECT_EQ(table[72], blank);
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(DasaSections, DasaBaseYearKeepsItsFraction) {
    VendralInput in = test::sampleRequest();
    in.DasaBaseYear = 365.25;
    EXPECT_EQ(content(test::sampleChart(), in).DasaBhukti()[11].Value, "365.25");
}

TEST_F(DasaSections, PeriodsSummaryGivesTheStartingAgeOfEachLaterDasa) {
    // Dasas from 1975: Sun 1995, Moon 2001, Mars 2011, Rahu 2018, Jupiter 2036, Saturn 2052,
    // Mercury 2071, Ketu 2088 (after the 95th birthday in 2075).
    auto chart = test::sampleChart();
    chart->personal.CalendarBirthTime = Calendar(1980, Calendar::MARCH, 15);
    const auto rows = content(chart).DasaPeriodsSummary();
    ASSERT_EQ(rows.size(), 18u);
    test::expectRows(rows, {
                               {"[DPSM_DasaPeriodTitle]", "RC", "rVimSummary"},
                               {"[DPSM_DasaStartingAge]", "RC", "rDasaStartingAge"},
                               {"[DPSM_Dasa1_Caption]", "RC", "rPlanet[2]"},
                               {"[DPSM_Dasa1_Period]", "RW", "14:09:17"},
                           });
    EXPECT_EQ(rows[4].Value, "rPlanet[1]");
    EXPECT_EQ(rows[14].Key, "[DPSM_Dasa7_Caption]");
    EXPECT_EQ(rows[14].Value, "rPlanet[3]");
    test::expectRows(rows, {{"[DPSM_Dasa8_Caption]", "CM", "rBlank"}, {"[DPSM_Dasa8_Period]", "RW", "00:00:00"}}, 16);
}

// A chart in which no dasa lord has a troubling sign, house or companion and the Moon is strong:
// ascendant Aries; Sun and Jupiter in Aries, Mars in Taurus, Rahu in Gemini, the Moon in Leo
// (120 degrees from the Sun), Ketu in Sagittarius, Saturn in Capricorn, Mercury and Venus in
// Aquarius.
std::shared_ptr<testing::ScriptedChart> untroubledChart() {
    auto c = test::sampleChart();
    c->place(10, 1);
    const int signs[10] = {0, 5, 1, 11, 11, 2, 1, 10, 3, 9};
    for (int b = 1; b <= 9; ++b) c->place(b, signs[b]);
    return c;
}

// Born 1-1-1940 with the dasa of `lord` running from the age of 76 1/2 and now at 78 years and a
// month: only that dasa has a bhukti ending in the years left before the 80th birthday.
std::shared_ptr<testing::ScriptedChart> lastDasaChart(int lord, int birthStar) {
    auto c = untroubledChart();
    const Calendar birth(1940, Calendar::JANUARY, 1);
    c->personal.CalendarBirthTime = birth;
    c->firstDasaLord = lord;
    c->firstDasaStart = shifted(birth, 76, 6);
    c->star = birthStar;
    return c;
}
const Calendar kLastDasaNow = shifted(Calendar(1940, Calendar::JANUARY, 1), 78, 1);

TEST_F(DasaSections, RemediesFollowTheBirthStarRuleForEveryLord) {
    // The lords' stars: Ketu 1, Venus 2, Sun 3, Moon 4, Mars 5, Rahu 6, Jupiter 7, Saturn 8,
    // Mercury 9, and nine and eighteen further on. A birth star troubles the dasa when one of
    // them is the 3rd, 5th or 7th from it.
    const int firstStar[10] = {0, 4, 3, 9, 2, 5, 7, 8, 6, 1};
    for (int lord = 1; lord <= 9; ++lord) {
        for (int s = 1; s <= 27; ++s) {
            bool troubled = false;
            for (int k = 0; k < 3; ++k) {
                const int distance = ((firstStar[lord] + 9 * k) - s + 27) % 27;
                troubled = troubled || distance == 2 || distance == 4 || distance == 6;
            }
            const auto result = content(lastDasaChart(lord, s), test::sampleRequest(), kLastDasaNow).DasaPariharam();
            ASSERT_EQ(result.has_value(), troubled) << "lord " << lord << " star " << s;
        }
    }
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(DasaSections, RemediesNameEveryTroubleOfTheDasaInOrder) {
    // Saturn in Scorpio, the eighth house, with the Sun; birth star Rohini (the 5th is Saturn's
    // Pushya).
    auto chart = lastDasaChart(7, 4);
    chart->place(7, 8);
    chart->place(2, 8);
    const auto rows = content(chart, test::sampleRequest(), kLastDasaNow).DasaPariharam();
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    test::expectRows(*rows, {{"[DREM_ENTIREPARIHARAM]", "RW",
                              "<h2>Dasa Remedies</h2>\r\n"
                              "<p>Remedies ease a difficult dasa.</p>\r\n"
                              "<h3>Dasa Saturn</h3>\r\n"
                              "<p>The Saturn dasa is running; Saturn needs care now.</p>\r\n"
                              "<p>The birth star Rohini is troubled. Saturn stands in Scorpio. Saturn occupies the "
                              "eighth house. It joins a malefic. Remedies are advised.</p>\r\n"},
                             {"[DREM_TEMPTATION]", "RW", LiteTemptSentences::PariharamTempt("ENG")}});
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(DasaSections, AWeakMoonTroublesOnlyTheMoonDasa) {
    // The Moon beside the Sun: new moon, so not benefic.
    for (int lord : {1, 4}) {
        auto chart = lastDasaChart(lord, 1);
        chart->place(1, 1, 20);
        const auto rows = content(chart, test::sampleRequest(), kLastDasaNow).DasaPariharam();
        ASSERT_EQ(rows.has_value(), lord == 1) << lord;
        if (rows) {
            EXPECT_NE(rows->at(0).Value.find("<p>The Moon is weak. Remedies are advised.</p>"), std::string::npos);
        }
    }
}

TEST_F(DasaSections, RemediesLookOnlyAtDasasEndingAfterNowBetweenTheFifthAndEightiethYear) {
    // Born 1-1-1940; Saturn (troubled by the birth star Rohini) from 1990 to 2009, then Mercury.
    auto chart = untroubledChart();
    chart->personal.CalendarBirthTime = Calendar(1940, Calendar::JANUARY, 1);
    chart->firstDasaLord = 7;
    chart->firstDasaStart = Calendar(1990, Calendar::JANUARY, 1);
    chart->star = 4;
    struct Case {
        const char* what;
        Calendar now;
        bool remedies;
    };
    const Case cases[] = {
        {"Saturn running", Calendar(2000, Calendar::JANUARY, 1), true},
        {"Saturn over", Calendar(2010, Calendar::JANUARY, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(content(chart, test::sampleRequest(), c.now).DasaPariharam().has_value(), c.remedies) << c.what;

    // A Saturn dasa from the 78th year whose bhuktis all end after the 80th birthday.
    chart->firstDasaStart = Calendar(2018, Calendar::JANUARY, 1);
    EXPECT_FALSE(content(chart, test::sampleRequest(), Calendar(2018, Calendar::JUNE, 1)).DasaPariharam().has_value());
    // A Ketu dasa (troubled by its house) running at birth is examined only when it ends after
    // the fifth birthday; else the earliest troubled dasa is Rahu's (birth star Rohini).
    chart->firstDasaLord = 9;
    chart->place(9, 6);
    const Calendar birth(1940, Calendar::JANUARY, 1);
    for (const bool endsAfterFive : {false, true}) {
        chart->firstDasaStart = endsAfterFive ? shifted(birth, -1, -10, -25) : shifted(birth, -2, -1, -7);
        const auto rows = content(chart, test::sampleRequest(), shifted(birth, 4, 6)).DasaPariharam();
        ASSERT_TRUE(rows.has_value());
        EXPECT_NE(rows->at(0).Value.find(endsAfterFive ? "<h3>Dasa Ketu</h3>" : "<h3>Dasa Rahu</h3>"), std::string::npos)
            << endsAfterFive;
    }
}

TEST_F(DasaSections, RemedyTextsComeFromTheFileOfTheChartStyle) {
    // The fixture holds the Kerala style file and the plain one, not the South Indian one; style
    // 0 reads the plain one.
    struct Case {
        const char* language;
        int chartStyle;
        size_t criticals;
    };
    const Case cases[] = {{"ENG", 1, 0}, {"ENG", 2, 1}, {"ENG", 0, 0}};
    for (const Case& c : cases) {
        messages->clear();
        VendralInput in = test::sampleRequest();
        in.ReportLanguage = c.language;
        in.ChartStyle = c.chartStyle;
        ASSERT_TRUE(content(lastDasaChart(7, 4), in, kLastDasaNow).DasaPariharam().has_value());
        EXPECT_EQ(messages->criticals().size(), c.criticals) << c.language << " " << c.chartStyle;
    }
}

TEST_F(DasaSections, ByNameTheRemediesOfAnUntroubledChartGiveNoArray) {
    Vendral v = content(lastDasaChart(7, 1), test::sampleRequest(), kLastDasaNow);
    EXPECT_FALSE(v.callSection("DasaPariharam").has_value());
    EXPECT_TRUE(messages->criticals().empty());
}

}  // namespace
}  // namespace hv
