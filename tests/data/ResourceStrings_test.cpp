// The resource strings and chart-style names of every complete language, and the text styles, read
// from the program folder through the report's own readers.
#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "foundation/KXUtils.h"
#include "tests/data/DataSetFiles.h"

using namespace hv;
using namespace hv::test;

using ResourceStrings = ProgramData;

namespace {

int slotCount(const std::string& text) {
    int n = 0;
    for (size_t at = text.find("{dash}"); at != std::string::npos; at = text.find("{dash}", at + 1)) ++n;
    return n;
}

const char* const kStyleFiles[] = {"JOSTYL.KER", "JOSTYL.SOU", "JOSTYL.NOR", "JOSTYL.EAS", "JOSTYL.SRI"};

std::string mainFile(const std::string& language) { return "HRVL" + language + ".RC"; }

// The chart-style files of a language: one per chart style in English, one for all of them else.
std::vector<std::string> styleFiles(const std::string& language) {
    if (language == "ENG") return {std::begin(kStyleFiles), std::end(kStyleFiles)};
    return {"JOSTYL.DAT"};
}

void expectVisibleEntries(const std::string& name, const RCList& list) {
    EXPECT_FALSE(list.empty()) << name;
    std::set<std::string> seen;
    for (const RCEntry& entry : list) {
        const std::string key = trim(entry[0]);
        EXPECT_NE(key, "RBLANK") << name;  // its lookup gives the empty text only while it is undefined
        EXPECT_FALSE(trim(entry[1]).empty()) << name << " " << key;
        EXPECT_TRUE(seen.insert(key).second) << name << ": " << key << " twice, the second is never seen";
    }
}

}  // namespace

TEST_F(ResourceStrings, EveryKeyAskedForHasText) {
    KXUtils u;
    ASSERT_GT(checklistLines("ENG-rc-keys.txt").size(), 700u);
    for (const std::string& language : fullCheckLanguages()) {
        for (const auto& [file, keys] : rcKeysOf(language)) {
            const RCList rc = u.getRCDataArrayFromFile(file, language);
            for (const std::string& key : keys) {
                std::string text;
                EXPECT_NO_THROW(text = KXUtils::getRCStringFromList(rc, key)) << language << "/" << file << " " << key;
                EXPECT_FALSE(trim(text).empty()) << language << "/" << file << " " << key;
            }
        }
    }
}

TEST_F(ResourceStrings, EveryEntryOfEveryFileHasVisibleTextAndNoneDefinesBlank) {
    KXUtils u;
    for (const std::string& language : fullCheckLanguages()) {
        expectVisibleEntries(language + "/" + mainFile(language), u.getRCDataArray(language));
        for (const std::string& name : styleFiles(language))
            expectVisibleEntries(language + "/" + name, u.getRCDataArrayFromFile(name, language));
    }
    for (const char* type : {"REP", "HTM"})
        expectVisibleEntries(type, KXUtils::parseRCLines(KxTextFiles::readFileIntoList(
                                       kxConstants::kxReadDataPath() + "STYLE/STYLE_" + type + ".RC")));
}

TEST_F(ResourceStrings, MessageSlotsMatchTheArgumentsGiven) {
    // Messages filled from argument lists, with the number of arguments each is given. Every other
    // text has no slot: a logic line of the yoga composer would otherwise take a parameter left
    // over from an earlier line.
    const std::map<std::string, int> slots = {
        {"rAsterixDescAstroDay", 2}, {"rNirayanAyan", 1},  {"rIsInMoudhyam", 1},      {"rPlanetWins", 1},
        {"rPlanetLoses", 1},         {"rKujaHouse", 1},    {"rKujaNullAsin", 1},      {"rKujaCancAsin", 1},
        {"rAnalysisFor", 2},         {"rPanchangaIntro1", 6}, {"rPanchangaIntro2", 6}, {"rPanchangaIntro3", 6},
        {"rRajaYogaLAE", 2},         {"rRajaYogaLC", 2},   {"rRajaYogaNote", 1},      {"rNeechaHouseDebil", 1},
        {"rParivartanaNote", 2},     {"rGrahaYogaNote", 1}, {"rConjuctionNote", 2},   {"rPariharaBadStar", 1},
        {"rPariharaBadRasi", 2},     {"rPariharaBadBhava", 2}, {"rDasaPariharamStart", 2},
        {"rCurrentDasaPariharam", 2}, {"rYogaCombust", 1},  {"rYogaExalted", 1},     {"rYogaOwnSign", 1},
        {"rYogaMoolaTrikona", 1},
    };
    KXUtils u;
    std::map<std::string, int> upper;  // the lists hold their keys upper-cased
    for (const auto& [key, n] : slots) upper[toUpperAscii(key)] = n;
    for (const std::string& language : fullCheckLanguages()) {
        std::vector<std::string> files = styleFiles(language);
        files.push_back(mainFile(language));
        for (const std::string& file : files) {
            for (const RCEntry& entry : u.getRCDataArrayFromFile(file, language)) {
                const auto it = upper.find(trim(entry[0]));
                const int expected = it == upper.end() ? 0 : it->second;
                EXPECT_EQ(slotCount(entry[1]), expected) << language << "/" << file << " " << entry[0];
            }
        }
        for (const auto& [key, n] : slots)
            EXPECT_FALSE(KXUtils::getRCString(u.getRCDataArray(language), key).empty()) << language << " " << key;
    }
}

TEST_F(ResourceStrings, ChartStylesOverrideOnlyKnownKeysAndKeepTheShortNames) {
    KXUtils u;
    for (const std::string& language : fullCheckLanguages()) {
        SCOPED_TRACE(language);
        const RCList main = u.getRCDataArray(language);
        for (const std::string& name : styleFiles(language)) {
            const RCList style = u.getRCDataArrayFromFile(name, language);
            for (const RCEntry& entry : style) {
                EXPECT_NO_THROW(KXUtils::getRCStringFromList(main, entry[0])) << name << ": " << entry[0] << " is no key of " << mainFile(language);
                // The dasa table reads the main file first, so a short name of its own would differ there.
                if (startsWith(trim(entry[0]), "RPLANETSHORT[")) {
                    EXPECT_EQ(entry[1], KXUtils::getRCString(main, entry[0])) << name << " " << entry[0];
                }
            }
            for (int sign = 1; sign <= 12; ++sign)
                EXPECT_FALSE(KXUtils::getRCString(style, "rZodiac[" + std::to_string(sign) + "]").empty()) << name << sign;
        }
        // Through the row resolution: every chart style gives its style file's sign name (English has
        // one of its own per style) and the common short name.
        std::set<std::string> signNames;
        for (int chartStyle = 1; chartStyle <= 5; ++chartStyle) {
            std::vector<VendralOutput> rows = {{"[A]", "RC", "rZodiac[5]", "", "", ""}, {"[B]", "RC", "rPlanetShort[6]", "", "", ""}};
            u.VendralOutputArray(rows, language, chartStyle, "REP");
            EXPECT_FALSE(rows[0].Value.empty()) << chartStyle;
            signNames.insert(rows[0].Value);
            EXPECT_EQ(rows[1].Value, KXUtils::getRCString(main, "rPlanetShort[6]")) << chartStyle;
        }
        if (language == "ENG")
            EXPECT_GE(signNames.size(), 4u);
        else
            EXPECT_EQ(signNames, std::set<std::string>{KXUtils::getRCString(u.getRCDataArrayFromFile("JOSTYL.DAT", language), "rZodiac[5]")});
    }
}

TEST_F(ResourceStrings, TextStylesWrapInClassesOfTheReportHead) {
    const std::string head = KXUtils().getTemplateFileArrayList("TEMPLATES.REP")["HEADER"];
    struct Case {
        std::string style, css;
    } cases[] = {{"CL_GREEN", ".green"}, {"CL_RED", ".red"},   {"CL_CYAN", ".cyan"},
                 {"CL_MGN", ".mgn"},     {"CL_BLUE", ".blue"}, {"CL_BLACK", ".black"}};
    KXUtils u;
    for (const char* type : {"REP", "HTM"}) {
        for (const Case& c : cases) {
            std::string styled;
            ASSERT_NO_THROW(styled = u.DoStyle(" v ", c.style, type)) << type << " " << c.style;
            EXPECT_EQ(styled, "<span class=\"" + c.css.substr(1) + "\">v</span>") << type << " " << c.style;
            EXPECT_TRUE(contains(head, c.css + " {")) << c.css;
        }
    }
}
