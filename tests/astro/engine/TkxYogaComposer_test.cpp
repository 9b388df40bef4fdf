// The yoga text composer over a small data folder of its own: which files it reads, how the
// heading, the prediction and the logic lines are put together, and that a result that is not
// present gives no text.
#include "astro/engine/TkxYogaComposer.h"

#include <gtest/gtest.h>

#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "tests/support/Sandbox.h"

namespace hv {
namespace {

std::string crlf(const std::string& text) { return replaceAll(text, "\n", "\r\n"); }

// A block's text as the data files give it: from the end of the pointer's line to the separator.
std::string block(const std::string& text) { return "\r\n" + text + "\r\n"; }

class YogaComposer : public ::testing::Test {
protected:
    void SetUp() override {
        // Each style file and each language file holds a key of its own, so a test can tell
        // which of them was read.
        lang("ENG/JOSTYL.KER", "rStyleName,Kerala style\n");
        lang("ENG/JOSTYL.NOR", "rStyleName,North Indian style\n");
        lang("ENG/HRVLENG.RC",
             "rAdhi,Adhi Yoga\n"
             "rAdhiExp,Benefics stand in the {dash}, {dash} and {dash} houses from the Moon.\n"
             "rTwoMarks,Between {dash} and {dash}.\n"
             "rJoined,{dash} join in the {dash} house.\n"
             "rRajaYoga,Raja Yoga\n"
             "rRajaYogaResult,A raja yoga raises the native.\n"
             "rParivartanaYoga,Parivartana Yoga\n"
             "rExchange,The lords exchange their signs.\n"
             "rGraha,Conjunction\n"
             "rLogic,  Why the yoga is formed \n"
             "rPosition[6],6th\n"
             "rPosition[7],7th\n"
             "rPosition[8],8th\n"
             "rPlanet[1],Moon\n"
             "rPlanet[3],Mercury\n"
             "rPlanet[6],Jupiter\n");
        lang("ENG/JOYOGS.MAT",
             "YOGINTRO\nA yoga is a combination of planets.\n****\n"
             "YOGADHI\nHe becomes a leader.\n****\n"
             "YOGRAJA\nHe rises (data file).\n****");
        lang("ENG/JOYOGS.FAT", "YOGINTRO\nA yoga is a combination of planets.\n****\nYOGADHI\nShe becomes a leader.\n****");
        lang("ENG/JOGYOG.DAT", "KXPOINTER[13]\nThe Moon and Mercury together.\n****");
        lang("MAL/JOSTYL.DAT", "rStyleName,Malayalam style\n");
        lang("MAL/HRVLMAL.RC", "rAdhi,Adhi (MAL)\nrLogic,Logic (MAL)\n");
        lang("MAL/JOYOGS.MAT", "YOGADHI\nMalayalam text.\n****");
        lang("MAL/JOGYOG.DAT", "KXPOINTER[13]\nMalayalam conjunction.\n****");
        tpl("TEMPLATES.REP",
            "HEADER\n<h1>x</h1>\n****\n"
            "YOGA_SECTION\n<h4>[YOGA_Heading]</h4><p>[YOGA_Prediction]</p><p>[YOGA_Logic]</p>\n****");
        tpl("TEMPLATES.TWO", "YOGA_SECTION\n[YOGA_Heading]|[YOGA_Logic]|[YOGA_Logic]\n****");
        tpl("TEMPLATES.NOL", "YOGA_SECTION\n[YOGA_Heading]:[YOGA_Prediction]\n****");
    }

    void lang(const std::string& file, const std::string& text) {
        box.write("program/DATA/LANG/" + file, KxTextFiles::Scramble(crlf(text)));
    }
    void tpl(const std::string& file, const std::string& text) {
        box.write("program/DATA/TPL/" + file, KxTextFiles::Scramble(crlf(text)));
    }

    static TkxYogaResult adhi() {
        TkxYogaResult r;
        r.setPresent("rAdhi", "rAdhiExp", "YOGADHI");
        r.LogicDash[1][1] = "rPosition[6]";
        r.LogicDash[1][2] = "rPosition[7]";
        r.LogicDash[1][3] = "rPosition[8]";
        return r;
    }
    static TkxYogaComposer processed(const std::string& language = "ENG", const std::string& gender = "M",
                                     int style = 1, const std::string& type = "REP") {
        TkxYogaComposer c;
        c.ReportLanguage = language;
        c.Gender = gender;
        c.ChartStyle = style;
        c.ReportType = type;
        c.Process();
        return c;
    }

    test::Sandbox box;
    ScopedRecordingSink messages;
};

TEST_F(YogaComposer, FillsHeadingPredictionAndLogicLines) {
    EXPECT_EQ(processed().getYogaString(adhi()),
              "<h4>Adhi Yoga</h4><p>" + block("He becomes a leader.") + "</p><p>Why the yoga is formed:\r\n"
              "Benefics stand in the 6th, 7th and 8th houses from the Moon.\r\n</p>\r\n");
    EXPECT_TRUE(messages->criticals().empty());
}

// The fault mended: an absent result has an empty yoga code, which as a data pointer would find
// the first block of the file (the introduction) and print it as a prediction.
TEST_F(YogaComposer, AResultThatIsNotPresentGivesNoText) {
    const TkxYogaComposer c = processed();
    EXPECT_EQ(c.getYogaString(TkxYogaResult()), "");
    TkxYogaResult stale = adhi();
    stale.isPresent = false;
    EXPECT_EQ(c.getYogaString(stale), "");
    const TkxChkAllYogaResult none;
    EXPECT_EQ(c.getYogaString(none.Yoga[1]), "");
}

TEST_F(YogaComposer, GenderAndLanguageChooseTheFiles) {
    struct Case {
        const char* language;
        const char* gender;
        const char* prediction;
    } cases[] = {
        {"ENG", "M", "He becomes a leader."},
        {"ENG", "male", "He becomes a leader."},
        {"ENG", "f", "She becomes a leader."},
        {"ENG", "Female", "She becomes a leader."},
        {"eng", "F", "She becomes a leader."},  // the folder and file names carry the code upper-cased
        {"MAL", "M", "Malayalam text."},
    };
    for (const Case& k : cases) {
        TkxYogaComposer c = processed(k.language, k.gender, 1, "NOL");
        const std::string heading = k.language == std::string("MAL") ? "Adhi (MAL)" : "Adhi Yoga";
        EXPECT_EQ(c.getYogaString(adhi()), heading + ":" + block(k.prediction) + "\r\n") << k.language << " " << k.gender;
        EXPECT_EQ(c.Gender, toUpperAscii(std::string(1, k.gender[0])));
    }
    EXPECT_TRUE(messages->criticals().empty());
}

TEST_F(YogaComposer, EnglishReportsReadTheStyleFileOfTheChartStyle) {
    TkxYogaResult r;
    r.setPresent("rStyleName", "rAdhiExp", "YOGADHI");
    auto heading = [&](const std::string& language, int style) {
        const std::string text = processed(language, "M", style, "NOL").getYogaString(r);
        return text.substr(0, text.find(':'));
    };
    EXPECT_EQ(heading("ENG", 1), "Kerala style");
    EXPECT_EQ(heading("eng", 3), "North Indian style");
    EXPECT_EQ(heading("MAL", 3), "Malayalam style");   // other languages have one style file
}

TEST_F(YogaComposer, RajaAndParivartanaYogasTakeTheirPredictionFromTheStrings) {
    const TkxYogaComposer c = processed("ENG", "M", 1, "NOL");
    TkxYogaResult raja;
    raja.setPresent("rRajaYoga", "rAdhiExp", "rRajaYogaResult");
    EXPECT_EQ(c.getYogaString(raja), "Raja Yoga:A raja yoga raises the native.\r\n");
    TkxYogaResult exchange;
    exchange.setPresent("rParivartanaYoga", "rAdhiExp", "rExchange");
    EXPECT_EQ(c.getYogaString(exchange), "Parivartana Yoga:The lords exchange their signs.\r\n");
    // Any other heading looks its code up in the data files, even a code a string also has.
    TkxYogaResult other;
    other.setPresent("rAdhi", "rAdhiExp", "YOGRAJA");
    EXPECT_EQ(c.getYogaString(other), "Adhi Yoga:" + block("He rises (data file).") + "\r\n");
}

TEST_F(YogaComposer, ConjunctionsNameTheirPlanetsAndFindTheirTextAfterTheGenderFile) {
    TkxYogaResult r;
    r.setPresent("rGraha", "rJoined", "KXPOINTER[13]");
    r.LogicDash[1][1] = "rPlanet[1]@rPlanet[3]";
    r.LogicDash[1][2] = "rPosition[7]";
    EXPECT_EQ(processed().getYogaString(r),
              "<h4>Conjunction</h4><p>" + block("The Moon and Mercury together.") + "</p><p>Why the yoga is formed:\r\n"
              "Moon,Mercury join in the 7th house.\r\n</p>\r\n");
}

// The parameter slots belong to the whole call: a line with fewer parameters than marks takes
// the later slots from an earlier line, and keeps its mark where no line gave one.
TEST_F(YogaComposer, ParameterSlotsCarryOverFromEarlierLines) {
    const TkxYogaComposer c = processed("ENG", "M", 1, "TWO");
    TkxYogaResult fresh;
    fresh.setPresent("rAdhi", "rTwoMarks", "YOGADHI");
    fresh.LogicDash[1][1] = "rPlanet[6]";
    EXPECT_EQ(c.getYogaString(fresh), std::string("Adhi Yoga|") + "Why the yoga is formed:\r\nBetween Jupiter and {dash}.\r\n" +
                                          "|Why the yoga is formed:\r\nBetween Jupiter and {dash}.\r\n\r\n");

    TkxYogaResult carried = adhi();
    carried.appendLogic("rTwoMarks", {"rPlanet[6]"});
    const std::string text = c.getYogaString(carried);
    EXPECT_NE(text.find("Between Jupiter and 7th.\r\n"), std::string::npos) << text;
}

TEST_F(YogaComposer, TheLogicBlockGoesWhereTheTemplateAsksForIt) {
    // Twice in the template: twice in the text; a result without lines gets only the caption.
    TkxYogaResult bare;
    bare.isPresent = true;
    bare.Name = "rAdhi";
    bare.Description = "YOGADHI";
    EXPECT_EQ(processed("ENG", "M", 1, "TWO").getYogaString(bare),
              "Adhi Yoga|Why the yoga is formed:\r\n|Why the yoga is formed:\r\n\r\n");
    // Not in the template: no logic text at all.
    EXPECT_EQ(processed("ENG", "M", 1, "NOL").getYogaString(adhi()), "Adhi Yoga:" + block("He becomes a leader.") + "\r\n");
}

TEST_F(YogaComposer, MissingTextsAreTakenAsEmpty) {
    const TkxYogaComposer c = processed("ENG", "M", 1, "TWO");
    TkxYogaResult r;
    r.setPresent("rNoSuchHeading", "rNoSuchLine", "NOSUCHCODE");
    r.appendLogic("rAdhiExp", {"rPosition[6]", "rNoSuchPosition", "rPosition[8]"});
    // A parameter that resolves to nothing ends the filling of its line.
    const std::string logic = "Why the yoga is formed:\r\n\r\nBenefics stand in the 6th, {dash} and {dash} houses from the Moon.\r\n";
    EXPECT_EQ(c.getYogaString(r), "|" + logic + "|" + logic + "\r\n");
    // A missing data pointer gives an empty prediction, not an unrelated block.
    EXPECT_EQ(processed("ENG", "M", 1, "NOL").getYogaString(r), ":\r\n");
}

TEST_F(YogaComposer, LoadingFailuresAreReportedAndKeepWhatWasLoaded) {
    // No style name for code 0: reported, nothing after it loaded.
    TkxYogaComposer noStyle = processed("ENG", "M", 0, "NOL");
    EXPECT_EQ(messages->criticals().size(), 1u);
    EXPECT_EQ(noStyle.getYogaString(adhi()), "");
    // No gender: reported before anything is read.
    TkxYogaComposer noGender = processed("ENG", "", 1, "NOL");
    EXPECT_EQ(messages->criticals().size(), 2u);
    EXPECT_EQ(noGender.getYogaString(adhi()), "");
    // No template section: nothing to fill.
    TkxYogaComposer noTemplate = processed("ENG", "M", 1, "NONE");
    EXPECT_EQ(noTemplate.getYogaString(adhi()), "");
}

}  // namespace
}  // namespace hv
