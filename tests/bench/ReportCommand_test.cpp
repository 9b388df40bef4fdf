// The bench program's report command end to end: a whole report headless into the output folder,
// its stage times as JSON, and the refusal of bad options.
#include <regex>

#include <gtest/gtest.h>

#include "platform/viewer/HtmlText.h"
#include "tests/bench/BenchProcess.h"
#include "tests/data/Languages.h"
#include "tests/support/VisibleText.h"

namespace {

using hv::test::BenchResult;
using hv::test::slurp;

class ReportCommandTest : public ::testing::Test, protected hv::test::BenchFolder {
protected:
    std::vector<std::string> reportArgs() const {
        return {"report", "--date", "1980-03-15", "--time", "10:30:00", "--zone", "+05:30", "--lat", "08N09",
                "--lon", "076E57", "--name", "Arun & Co", "--out", out};
    }
};

TEST_F(ReportCommandTest, AWholeReportLandsInTheOutputFolder) {
    const BenchResult r = bench(reportArgs());
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* key : {"\"chart_ms\"", "\"sections_ms\"", "\"files_ms\"", "\"ms_per_report\"", "\"peak_memory_mb\""})
        EXPECT_NE(r.out.find(key), std::string::npos) << key;
    EXPECT_EQ(reportFiles().size(), 11u);  // ten report files and the index

    std::string index;
    for (const std::string& n : reportFiles())
        if (n.rfind("KxviewCall", 0) == 0) index = slurp(out + "/" + n);
    EXPECT_EQ(index.rfind("KX-Viewer-Files(1.0)\r\nSection Caption = \"Orvantis Horoscope [Arun & Co]\"\r\n", 0), 0u);
    EXPECT_NE(index.find("\"&AshtakaVarga Prediction\" Filename = \"" + out + "/HVASHTA"), std::string::npos);
    EXPECT_NE(slurp(out + "/birthdata.xml").find("<NAME>Arun &amp; Co</NAME>"), std::string::npos);
}

// The place of birth and the coordinates as the personal details and the chart centre print them:
// two-digit minutes with their marks (8 degrees 9 minutes never reads as 8.9) and the side in words.
TEST_F(ReportCommandTest, ThePlaceAndItsCoordinatesReadAsTheyAre) {
    std::vector<std::string> args = reportArgs();
    args.insert(args.end(), {"--place", "Kochi", "--country", "India", "--state", "Kerala", "--style", "1"});
    const BenchResult r = bench(args);
    ASSERT_EQ(r.status, 0) << r.out;
    std::string pages;
    for (const std::string& n : reportFiles())
        if (n.rfind("HV", 0) == 0) pages += hv::test::visibleText(slurp(out + "/" + n));
    for (const char* text : {"Kochi", "76\u00B057' East", "8\u00B009' North"})
        EXPECT_NE(pages.find(text), std::string::npos) << text;
    EXPECT_NE(slurp(out + "/birthdata.xml").find("<CNTRY>India</CNTRY><STATE>Kerala</STATE><CITY>Kochi</CITY>"),
              std::string::npos);
}

TEST_F(ReportCommandTest, RepeatedReportsLeaveTheLastReportsFiles) {
    std::vector<std::string> args = reportArgs();
    args.insert(args.end(), {"--repeat", "3", "--lang", "ENG", "--style", "3"});
    const BenchResult r = bench(args);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"repeat\":3"), std::string::npos) << r.out;
    EXPECT_EQ(reportFiles().size(), 11u);
    const std::string record = slurp(out + "/birthdata.xml");
    EXPECT_NE(record.find("<LANG>ENG</LANG><CHSTYLE>3</CHSTYLE>"), std::string::npos) << record;
}

// A language whose data set is missing gives a report full of gaps: the command says how many and
// fails, instead of exiting 0 after its error messages. A record that cannot be written fails too.
TEST_F(ReportCommandTest, MissingResourcesAndAFailedRecordWriteFailTheCommand) {
    const std::string data = root + "/data/";
    std::filesystem::copy(std::string(HV_TEST_PROGRAM_DIR) + "/DATA", data, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(data + "LANG/MAL");
    ::setenv("HORAVEL_DATA_DIR", data.c_str(), 1);
    std::vector<std::string> args = reportArgs();
    args.insert(args.end(), {"--lang", "MAL"});
    const BenchResult r = bench(args);
    ::unsetenv("HORAVEL_DATA_DIR");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(slurp(root + "/stderr").find("the report is incomplete"), std::string::npos);

    std::filesystem::remove(out + "/birthdata.xml");
    std::filesystem::create_directories(out + "/birthdata.xml");  // a folder where the record goes
    const BenchResult blocked = bench(reportArgs());
    EXPECT_EQ(blocked.status, 1);
    EXPECT_NE(slurp(root + "/stderr").find("birthdata.xml"), std::string::npos);
}

using hv::test::visibleText;

// Real births in every chart style, both genders and hemispheres, in every complete language: every
// text the report asks for is in the shipped files of the language (no missing resource or pointer
// line, no message), and no report file is left with a placeholder, an argument slot or an
// optional-block marker.
TEST_F(ReportCommandTest, RealBirthsGiveFinishedReportsInEveryCompleteLanguage) {
    const struct {
        const char *date, *time, *zone, *lat, *lon, *gender, *style;
    } births[] = {
        {"1990-05-17", "06:30:00", "+05:30", "10N01", "076E16", "M", "1"},
        {"1975-11-02", "23:50:00", "-05:00", "40N43", "074W00", "F", "2"},
        {"2003-01-09", "04:05:00", "+10:00", "33S52", "151E12", "F", "3"},
        {"1948-08-15", "00:10:00", "+05:30", "28N36", "077E12", "M", "4"},
        {"2015-12-31", "12:00:00", "+00:00", "51N30", "000W07", "M", "5"},
        {"1921-04-14", "18:45:00", "+05:30", "13N05", "080E17", "F", "1"},
    };
    const std::regex unfilled("\\[[A-Z]{3,4}_[A-Za-z0-9_]+\\]|<[A-Z]{3,4}_[A-Za-z0-9_]+>|\\{dash\\}|//:|://");
    const auto languages = hv::test::fullCheckLanguages();
    ASSERT_FALSE(languages.empty());
    for (const std::string& language : languages) {
        for (const auto& b : births) {
            SCOPED_TRACE(language + " " + b.date + " " + b.time + " style " + b.style);
            const BenchResult r = bench({"report", "--date", b.date, "--time", b.time, "--zone", b.zone, "--lat", b.lat,
                                         "--lon", b.lon, "--gender", b.gender, "--style", b.style, "--name", "Asha",
                                         "--lang", language, "--out", out});
            ASSERT_EQ(r.status, 0) << r.out;
            EXPECT_NE(r.out.find("\"messages\":0"), std::string::npos) << r.out;
            const std::string err = slurp(root + "/stderr");
            EXPECT_EQ(err.find("RcTagException"), std::string::npos) << err.substr(0, 2000);
            EXPECT_EQ(err.find("DataPointerException"), std::string::npos) << err.substr(0, 2000);
            for (const std::string& name : reportFiles()) {
                if (name.rfind("HV", 0) != 0) continue;
                const std::string text = visibleText(slurp(out + "/" + name));
                std::smatch m;
                EXPECT_FALSE(std::regex_search(text, m, unfilled)) << name << ": " << m.str();
            }
        }
    }
}

TEST_F(ReportCommandTest, BadOptionsAreRefused) {
    std::vector<std::string> noOut = reportArgs();
    noOut.resize(noOut.size() - 2);
    EXPECT_EQ(bench(noOut).status, 2);
    for (const auto& [name, value] : {std::pair{"--lang", "XYZ"}, {"--style", "6"}, {"--repeat", "0"}}) {
        std::vector<std::string> args = reportArgs();
        args.insert(args.end(), {name, value});
        EXPECT_EQ(bench(args).status, 2) << name;
    }
}

// The fixed texts of the shared template stand once per language, each element marked with its
// lang; the header's style sheet, keyed by the report font that the header receives, hides all but
// the report language's. Seen as the viewer hands the page to the browser (font names replaced by
// installed fonts, which Hindi and Marathi share), every tab shows its own language's texts only,
// and the English report reads as it always did.
namespace fixed {

using hv::viewer::Tag;

// The lang tag whose elements a page leaves visible: the rule of the body's key spares that tag.
std::string shownLanguage(const std::string& page) {
    Tag body;
    if (!hv::viewer::findTag(page, 0, "body", body) || !body.has("data-lang-key")) return "";
    const std::string rule = "body[data-lang-key=\"" + body.get("data-lang-key") + "\"] [lang]:not([lang=\"";
    const size_t at = page.find(rule);
    if (at == std::string::npos || at > body.begin) return "";
    const size_t from = at + rule.size();
    return page.substr(from, page.find('"', from) - from);
}

// The page with every element of another lang left out, as the browser draws it.
std::string withoutOtherLanguages(const std::string& page, const std::string& shown) {
    std::string out;
    size_t i = 0, copied = 0;
    Tag tag;
    while (i < page.size()) {
        if (page[i] != '<' || !hv::viewer::readTag(page, i, tag)) {
            ++i;
            continue;
        }
        if (!tag.closing && tag.has("lang") && tag.get("lang") != shown) {
            out.append(page, copied, tag.begin - copied);
            i = copied = hv::viewer::elementEnd(page, tag);
        } else {
            i = tag.end;
        }
    }
    return out.append(page, copied, std::string::npos);
}

// The texts of the visible marked elements in order, digits as "#" and addresses as "<link>".
std::vector<std::string> shownTexts(const std::string& page, const std::string& shown) {
    static const std::regex link(R"((www\.|https?:)\S*[^\s.]|\S+@\S*[^\s.])"), digits("[0-9]+");
    std::vector<std::string> texts;
    Tag tag;
    for (size_t i = 0; i < page.size();) {
        if (page[i] != '<' || !hv::viewer::readTag(page, i, tag)) {
            ++i;
            continue;
        }
        i = tag.end;
        if (tag.closing || tag.get("lang") != shown) continue;
        const std::string text = hv::viewer::plainText(hv::viewer::innerHtml(page, tag));
        texts.push_back(std::regex_replace(std::regex_replace(text, link, "<link>"), digits, "#"));
    }
    return texts;
}

// The fixed texts of the print file in their order, by section, as the English report shows them.
const std::vector<std::pair<std::string, std::string>>& englishTexts() {
    static const std::vector<std::pair<std::string, std::string>> texts = {
        {"FIRSTPAGE", "Horoscope"},
        {"GANESHA", "Om Sri Ganeshaya Namah"},
        {"INTRODUCTION", "Introduction"},
        {"INTRODUCTION",
         "This horoscope is reckoned in the sidereal zodiac of Indian astrology from the date, time and place of birth. "
         "Its chapters describe the birth day in the traditional panchanga, the positions of the planets and the charts, "
         "the strength and relationships of the planets, the yogas, the predictions for the houses and the periods of "
         "the Vimshottari dasa."},
        {"INTRODUCTION",
         "Astrology describes tendencies and the times at which they ripen. Read the predictions as guidance, together "
         "with good sense and the advice of the people who know you."},
        {"SUNRISEKALIDINA", "# h # min"},
        {"SUNRISEKALIDINA", "Years of #.# Days"},
        {"BASICCALCULATIONS", "Positions of the Planets"},
        {"DASAPERIODS", "Vimshottari Dasa"},
        {"POSITIONALANALYSIS", "Strength and Relationships of the Planets"},
        {"POSITIONALANALYSIS",
         "The tables that follow judge each planet by the houses it rules, the planets it joins and aspects, its "
         "friends and enemies, combustion, planetary war and the other states that raise or lower its power to give "
         "results."},
        {"FRIENDSHIPCHARTS", "Friendship between the Planets"},
        {"FRIENDSHIPCHARTS",
         "Each planet regards the others as friends, neutrals or enemies by nature. Their places in this chart add a "
         "temporary friendship or enmity, and the two together give the five-fold relationship that decides how well "
         "two planets work together."},
        {"GREETINGS", "With Best Wishes"},
        {"GREETINGS",
         "May the planets guide you well, and may the years ahead bring health, peace and happiness to you and your "
         "family."},
        {"DISCLAIMER", "Disclaimer"},
        {"DISCLAIMER",
         "This report is calculated from the birth details that were entered and follows the rules of traditional "
         "Indian astrology. A wrong date, time or place of birth changes the results. The predictions describe "
         "tendencies and are meant as guidance only; they are no substitute for medical, legal, financial or other "
         "professional advice, and no decision of importance should rest on them alone."},
        {"SUPPORT", "Support"},
        {"SUPPORT", "For help with this program, visit <link> or write to <link>."},
    };
    return texts;
}

}  // namespace fixed

TEST_F(ReportCommandTest, FixedTextsShowInTheReportLanguageOnly) {
    const std::pair<const char*, const char*> languages[] = {{"ENG", "en"}, {"MAL", "ml"}, {"TAM", "ta"},
                                                             {"TEL", "te"}, {"KAN", "kn"}, {"HIN", "hi"},
                                                             {"MAR", "mr"}, {"BEN", "bn"}, {"ORI", "or"}};
    const std::regex latinWord("[A-Za-z]{2,}");
    for (const auto& [language, tag] : languages) {
        SCOPED_TRACE(language);
        std::filesystem::remove_all(out);  // the report files of the language before
        const BenchResult r = bench({"report", "--date", "1990-05-17", "--time", "06:30:00", "--zone", "+05:30", "--lat",
                                     "10N01", "--lon", "076E16", "--gender", "M", "--style", "1", "--name", "Asha",
                                     "--lang", language, "--out", out});
        ASSERT_EQ(r.status, 0) << r.out;
        int printFiles = 0;
        for (const std::string& name : reportFiles()) {
            if (name.rfind("HV", 0) != 0 || name.rfind("HVPALM", 0) == 0) continue;  // the palm tab is empty
            const std::string page = hv::viewer::prepareReportPage(slurp(out + "/" + name), {});
            ASSERT_EQ(fixed::shownLanguage(page), tag) << name;
            const std::vector<std::string> texts = fixed::shownTexts(page, tag);
            // Outside the marked elements no fixed English text is left either.
            const std::string seen = hv::viewer::plainText(fixed::withoutOtherLanguages(page, tag));
            for (const auto& [section, english] : fixed::englishTexts()) {
                if (std::string(language) != "ENG" && english.find('#') == std::string::npos) {
                    EXPECT_EQ(seen.find(english), std::string::npos) << name << " " << section;
                }
            }
            if (name.rfind("HVPRNT", 0) != 0) continue;
            ++printFiles;
            ASSERT_EQ(texts.size(), fixed::englishTexts().size()) << name;
            for (size_t i = 0; i < texts.size(); ++i) {
                const std::string& section = fixed::englishTexts()[i].first;
                if (std::string(language) == "ENG") {
                    EXPECT_EQ(texts[i], fixed::englishTexts()[i].second) << section;
                } else {
                    std::smatch m;
                    const std::string text = std::regex_replace(texts[i], std::regex("<link>"), "");
                    EXPECT_FALSE(std::regex_search(text, m, latinWord)) << section << ": " << texts[i];
                    EXPECT_FALSE(text.empty()) << section;
                }
            }
        }
        EXPECT_EQ(printFiles, 1);
    }
}

}  // namespace
