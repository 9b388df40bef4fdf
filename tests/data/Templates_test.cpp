// The report template of the program folder: a section for every section step and composer, every
// row key in its section, optional blocks around the keys of "CM" rows, commented keys on lines of
// their own, and sections that fill without a placeholder left.
#include <algorithm>

#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include "foundation/KXUtils.h"
#include "tests/data/DataSetFiles.h"

using namespace hv;
using namespace hv::test;

using Templates = ProgramData;

namespace {

// Each call reads the template file again and returns its own map from section name to section
// text. The tests keep that map in a local variable, because the references, and later the regex
// matches, that they take from its texts are valid only while the map lives.
TemplateMap templates() { return KXUtils().getTemplateFileArrayList("TEMPLATES.REP"); }

// The template key of every section step, and the sections that the composers read.
const std::vector<std::string>& sectionNames() {
    // These names are looked up as they stand in the template map, so spelling and case must
    // match. A name listed here whose section has no keys in the checklist is still filled, with
    // no rows at all.
    static const std::vector<std::string> names = {
        "ANALYSIS", "ANALYSISSUMMARY", "ASHTAKAVARGA", "ASHTAKAVARGAPREDICTIONS", "BASICCALCULATIONS", "BENMALPLANETS",
        "BHAVACHART", "COMBUSTION", "DASABHUKTI", "DASABHUKTIPREDICTIONS", "DASAINTRO", "DASAPARIHARAM", "DASAPERIODS",
        "SUMMARY", "DASA", "DISCLAIMER", "FAVOURABLEPERIODS", "FAVOURABLEBUSINESSDATE", "FAVOURABLECAREERDATE",
        "FAVOURABLEHOUSEBUILDINGDATE", "FAVOURABLEMARRIAGEDATE", "FIRSTPAGE", "FIVEFLDFRNDCHART", "FRIENDSHIPCHARTS",
        "GANESHA", "GENERALPREDICTIONS", "GRAHADOSHA", "GRAHAYUDDHA", "GREETINGS", "INTRODUCTION", "JANANEESLOKA",
        "KUJADOSHACHECK", "KUJADOSHASPECIAL", "KUJADOSHASPECIALTEMPTATION", "LORDSOFHOUSES", "NIRAYANALONGITUDES",
        "PREDBIRTHSTAR", "PREDDAYOFWEEK", "PREDKARANA", "PREDNITHYA", "PREDTHIDHI", "PANCHANGAPREDICTIONS",
        "PARIHARAM", "PERMFRNDCHART", "PERSONALDATA", "PLANTOHOUSEASPECTS", "PLANTOPLANASPECTS", "PLANCONJUNCTIONS",
        "POSITIONALANALYSIS", "PREDHOUSE", "PREDINTRO", "HEADER", "RAHUKETUDOSHASTTEMPTATION", "RASINAVAMSACHARTS",
        "SAYANALONGITUDES", "STARPARIHARAM", "STARQUALITIES", "STARLORDS", "SUDARSHANACHAKRA", "SUNRISEKALIDINA",
        "SUPPORT", "TEMPFRNDCHART", "TRANSITFORECAST", "YOGAS", "YOGIKARAKAARUDA",
        // composers
        "DASABHUKTITABLE", "DASAPARIHARAMMAINHEADING", "DASAPARIHARAMDASAHEADING", "DASAPARIHARAMTEXT",
        "DASAPARIHARAMDATE", "PREDHOUSEREPETER", "STYLE-NORMAL-ENG", "STYLE-BOLD-ENG", "YOGA_SECTION"};
    return names;
}

// The keys of each section, from the checklist.
std::map<std::string, std::vector<std::string>> keysBySection() {
    std::map<std::string, std::vector<std::string>> keys;
    // The first key of a section creates its entry, and later keys are appended, so each list
    // keeps the checklist's order while the map sorts the sections by name.
    for (const auto& [section, key] : checklistPairs("ENG-template-keys.txt")) keys[section].push_back(key);
    return keys;
}

// Keys that a "CM" row may fill, each with the keys that go with it when its piece is removed.
struct Optional {
    // The key is written with its own brackets, square or angle, because the tests search for it
    // as literal text.
    std::string section, key;
    // These keys share the piece with the main key and get no row in the test. For example, the
    // month key of SUNRISEKALIDINA takes the year and day keys with it.
    std::vector<std::string> alsoGone;
};
const std::vector<Optional>& optionalKeys() {
    static const std::vector<Optional> list = {
        {"PERSONALDATA", "[PERS_AyanamsaVal]", {}},
        {"PERSONALDATA", "<PERS_AyanamsaName>", {}},
        {"SUNRISEKALIDINA", "[SUNR_RegMonVal]", {"<SUNR_RegYearVal>", "<SUNR_RegDayVal>"}},
        {"PREDDAYOFWEEK", "<PANJ_AsterixDesc>", {}},
        {"PANCHANGAPREDICTIONS", "[PANJ_OmSriText]", {}},
        {"PANCHANGAPREDICTIONS", "[PANJ_PanchangaIntro1Text]", {"[PANJ_PanchangaIntro2Text]", "[PANJ_PanchangaIntro3Text]"}},
        {"NIRAYANALONGITUDES", "<AyanamsaType>", {}},
        {"NIRAYANALONGITUDES", "<AyanamsaName>", {}},
        {"RASINAVAMSACHARTS", "[RCNC_Star]", {}},
        {"RASINAVAMSACHARTS", "<RCNC_DateVal>", {}},
        {"RASINAVAMSACHARTS", "[RCNC_Month]", {}},
        {"RASINAVAMSACHARTS", "<RCNC_YearVal>", {}},
        {"RASINAVAMSACHARTS", "<RCNC_TimeVal>", {}},
        {"RASINAVAMSACHARTS", "[RCNC_RasiCaption]", {}},
        {"RASINAVAMSACHARTS", "[RCNC_LongitudeCaption]", {}},
        {"RASINAVAMSACHARTS", "<RCNC_LongitudeVal>", {}},
        {"RASINAVAMSACHARTS", "[RCNC_LatitudeCaption]", {}},
        {"RASINAVAMSACHARTS", "<RCNC_LatitudeVal>", {}},
        {"RASINAVAMSACHARTS", "[RCNC_LongitudeDir]", {}},
        {"RASINAVAMSACHARTS", "[RCNC_LatitudeDir]", {}},
        {"SUMMARY", "[DPSM_Dasa1_Caption]", {"[DPSM_Dasa1_Period]"}},
        {"SUMMARY", "[DPSM_Dasa8_Caption]", {"[DPSM_Dasa8_Period]"}},
        {"DASA", "[DBPD_Dasa_HeadingCaption]", {}},
        {"COMBUSTION", "[COMB_MoudhyamResult]", {}},
        {"GRAHAYUDDHA", "[GRAH_GrahaYuddhaResult]", {}},
        {"YOGAS", "[YOGA_TEMPTATION]", {}},
        {"RAHUKETUDOSHASTTEMPTATION", "[RKDS_RahuJupException]", {}},
        {"RAHUKETUDOSHASTTEMPTATION", "[RKDS_KetuJupException]", {}},
    };
    return list;
}

// Keys whose rows may hold "#cmt", which hides their whole line.
const std::vector<std::pair<std::string, std::string>>& commentedKeys() {
    // Each pair is a section and a key in it. The section must also have keys in the checklist,
    // since the test looks its key list up with at(), which throws for an unknown section.
    static const std::vector<std::pair<std::string, std::string>> list = {
        {"PERSONALDATA", "[PERS_RegDateofBirth]"},  {"PERSONALDATA", "<PERS_RegYearVal>"},
        {"PERSONALDATA", "[PERS_RegMonVal]"},       {"PERSONALDATA", "<PERS_RegDayVal>"},
        {"FIVEFLDFRNDCHART", "[FIVE_MithramAthiMithramCaption]"},
        {"COMBUSTION", "[COMB_MoonMoudhyamResult]"}, {"COMBUSTION", "[COMB_SaturnMoudhyamResult]"},
        {"GRAHAYUDDHA", "[GRAH_SunGrahaYuddhaResult]"},
        {"PLANTOHOUSEASPECTS", "[PTHA_Planet1]"},   {"PLANTOPLANASPECTS", "[PTPA_Planet4]"},
        {"PLANCONJUNCTIONS", "[PCON_Planet7]"},
        {"KUJADOSHASPECIALTEMPTATION", "[KUJA_REMEDYTEMPTATION]"},
        {"KUJADOSHASPECIALTEMPTATION", "[KUJS_KujadoshaRemedies]"},
        {"RAHUKETUDOSHASTTEMPTATION", "[RAHU_REMEDYTEMPTATION]"}, {"RAHUKETUDOSHASTTEMPTATION", "[RKDS_RahuRemedyData]"},
        {"RAHUKETUDOSHASTTEMPTATION", "[KETU_REMEDYTEMPTATION]"}, {"RAHUKETUDOSHASTTEMPTATION", "[RKDS_KetuRemedyData]"},
    };
    return list;
}

// Every key gets the same plain one-letter text. It holds no bracket and no marker, so whatever
// placeholder or marker is found after the filling comes from the template and not from a row. An
// empty key list gives no rows.
std::vector<VendralOutput> filledRows(const std::vector<std::string>& keys) {
    std::vector<VendralOutput> rows;
    for (const std::string& key : keys) rows.push_back({key, "RW", "v", "", "", ""});
    return rows;
}

}  // namespace

TEST_F(Templates, EverySectionExistsAndHoldsItsRowKeys) {
    const TemplateMap map = templates();
    for (const std::string& name : sectionNames()) {
        // This stops the test before at(), which would throw for a missing section.
        ASSERT_TRUE(map.count(name)) << name;
        EXPECT_FALSE(trim(map.at(name)).empty()) << name;
    }
    const auto keys = keysBySection();
    // An unreadable or shortened checklist would leave the loop below with little or nothing to
    // compare and let it pass, so a minimum number of sections is required first.
    ASSERT_GT(keys.size(), 60u);
    for (const auto& [section, list] : keys) {
        ASSERT_TRUE(map.count(section)) << section;
        // This direction finds a checklist key that the template lacks. The opposite case, a
        // placeholder that the checklist does not know, shows up in the filling test, where it
        // gets no row and stays in the text.
        for (const std::string& key : list) EXPECT_TRUE(contains(map.at(section), key)) << section << " " << key;
    }
}

TEST_F(Templates, EverySectionFillsWithoutPlaceholdersOrMarkers) {
    const TemplateMap map = templates();
    const auto keys = keysBySection();
    for (const std::string& name : sectionNames()) {
        const auto it = keys.find(name);
        // The whole section goes in as a single list element, line ends included. A section
        // without checklist keys gets an empty row list, so it passes only if it has no
        // placeholder of its own.
        const std::string text =
            KXUtils::ReplaceContent(filledRows(it == keys.end() ? std::vector<std::string>{} : it->second), {map.at(name)}, "REP");
        EXPECT_EQ(placeholdersIn(text), std::vector<std::string>{}) << name;
        EXPECT_FALSE(contains(text, "//:") || contains(text, "://")) << name;
        // The head leaves the body and the document open for the sections that follow it.
        EXPECT_TRUE(balancedHtml(name == "HEADER" ? text + "</body></html>" : text)) << name;
        // This is the slot mark of the resource messages, and no row here supplies an argument for
        // one.
        EXPECT_FALSE(contains(text, "{dash}")) << name;
    }
}

TEST_F(Templates, OptionalPiecesGoWholeWithTheirCmRow) {
    const TemplateMap map = templates();
    const auto keys = keysBySection();
    for (const Optional& o : optionalKeys()) {
        std::vector<VendralOutput> rows;
        // Only the keys outside the optional piece get an ordinary row. The main key gets its own
        // row below, and its companions get none.
        for (const std::string& key : keys.at(o.section))
            if (key != o.key && std::find(o.alsoGone.begin(), o.alsoGone.end(), key) == o.alsoGone.end())
                rows.push_back({key, "RW", "v", "", "", ""});
        rows.insert(rows.begin(), VendralOutput{o.key, "CM", "rBlank", "", "", ""});
        const std::string text = KXUtils::ReplaceContent(rows, {map.at(o.section)}, "REP");
        EXPECT_FALSE(contains(text, o.key)) << o.key;
        // The companion keys are tested here: having no row, they would remain as placeholders if
        // the removed piece did not contain them.
        EXPECT_EQ(placeholdersIn(text), std::vector<std::string>{}) << o.key;
        EXPECT_TRUE(balancedHtml(text)) << o.key;
        // The piece that goes is whole HTML, so the rest of the section keeps its structure.
        for (const std::string& line : linesOf(map.at(o.section))) {
            if (!contains(line, o.key)) continue;
            // The search goes back from the key to the nearest opening marker, then forward from
            // there to the closing one, so a line with several pieces yields the one around this
            // key. With the markers at 1 and 9, the text between them is the 5 characters starting
            // at 4.
            const int open = lastIndexOf(line, "//:", indexOf(line, o.key));
            const int close = indexOf(line, "://", open);
            // Both positions are checked before the substr below, whose start and length mean
            // nothing when a marker was not found.
            ASSERT_GE(open, 0) << o.key;
            ASSERT_GT(close, open) << o.key;
            EXPECT_TRUE(balancedHtml(line.substr(open + 3, close - open - 3))) << o.key;
        }
    }
}

TEST_F(Templates, CommentedKeysStandOnLinesOfTheirOwn) {
    const TemplateMap map = templates();
    const auto keys = keysBySection();
    for (const auto& [section, key] : commentedKeys()) {
        // A key may stand on several lines of its section. Each of them must meet the rule, and
        // the count makes sure that at least one was examined.
        int lines = 0;
        for (const std::string& line : linesOf(map.at(section))) {
            if (!contains(line, key)) continue;
            ++lines;
            // The hidden line is a whole element and hides no optional piece.
            const std::string t = trim(line);
            // The line must be balanced taken alone, since hiding it must not take a start or end
            // tag away from its neighbours. A complete table row passes; a cell followed by the
            // end tag of a row opened on an earlier line does not.
            EXPECT_TRUE(startsWith(t, "<") && endsWith(t, ">") && balancedHtml(t)) << key << ": " << t;
            EXPECT_FALSE(contains(t, "//:")) << key;
        }
        EXPECT_GE(lines, 1) << key;
        std::vector<VendralOutput> rows = filledRows(keys.at(section));
        // All other keys keep their ordinary text, so only the line of this key is affected.
        for (VendralOutput& row : rows)
            if (row.Key == key) row.Value = "#cmt";
        const std::string text = KXUtils::ReplaceContent(rows, {map.at(section)}, "REP");
        for (const std::string& line : linesOf(text))
            if (contains(line, key)) {
                // A line that still holds the key after the filling is a hidden one. It is
                // compared untrimmed, so the two marks must be its very first and last characters,
                // with no indentation outside them.
                EXPECT_TRUE(startsWith(line, "'#cmtopen") && endsWith(line, "'#cmtclose")) << line;
            }
    }
}

TEST_F(Templates, OnlyTheHeaderCarriesTheDocumentHead) {
    const TemplateMap map = templates();
    const std::string& head = map.at("HEADER");
    EXPECT_TRUE(contains(head, "<meta charset=\"UTF-8\">"));
    EXPECT_TRUE(contains(head, "<head>") && contains(head, "<body"));
    EXPECT_TRUE(contains(head, "class=\"kxchartdata\" data-style=\"[HEDR_ChartStyle]\""));
    // The closing quote is part of the search, so body 1 is not taken as found because 10 or 11 is
    // there.
    for (int body = 1; body <= 11; ++body) EXPECT_TRUE(contains(head, "data-body=\"" + std::to_string(body) + "\"")) << body;
    for (const auto& [name, text] : map) {
        if (name == "HEADER") continue;
        // The tag names are searched without their closing bracket, so tags with attributes are
        // caught too. The same prefix match also rules out a header element in these sections.
        for (const char* tag : {"<html", "<head", "<body", "<meta", "<!DOCTYPE"}) EXPECT_FALSE(contains(text, tag)) << name;
    }
}

TEST_F(Templates, ChartsAreChartElementsWithEveryBody) {
    const TemplateMap map = templates();
    struct Case {
        std::string section, kind;
        bool centre;
    } cases[] = {{"RASINAVAMSACHARTS", "rasi", true}, {"BHAVACHART", "bhava", false}, {"SUDARSHANACHAKRA", "sudarshana", false}};
    for (const Case& c : cases) {
        const std::string& text = map.at(c.section);
        EXPECT_TRUE(contains(text, "<div class=\"kxchart\" data-kind=\"" + c.kind + "\">")) << c.section;
        // Comparing with the flag checks both ways: the rasi chart must have the centre block, and
        // the other two must not.
        EXPECT_EQ(contains(text, "<div class=\"kxcentre\">"), c.centre) << c.section;
        // The searched text stops just after the angle bracket that opens the sign's value, so the
        // sign has to come from a placeholder and cannot be a fixed number.
        for (int body = 1; body <= 11; ++body)
            EXPECT_TRUE(contains(text, "<span data-body=\"" + std::to_string(body) + "\" data-sign=\"<")) << c.section << body;
    }
}

TEST_F(Templates, TextStylesFitIntoMessageArguments) {
    // A styled text becomes a piece of a message argument list, which "," and "#" would cut.
    const TemplateMap map = templates();
    for (const char* name : {"STYLE-NORMAL-ENG", "STYLE-BOLD-ENG"}) {
        const std::string style = trim(map.at(name));
        EXPECT_TRUE(contains(style, "<String>")) << name;
        EXPECT_FALSE(contains(style, ",") || contains(style, "#") || startsWith(style, "&")) << name;
        // The placeholder has the shape of a tag, so plain text takes its place first and the
        // balance is judged on the style's own tags.
        EXPECT_TRUE(balancedHtml(replaceAll(style, "<String>", "12"))) << name;
    }
}

// Fixed texts stand once per report language, each element marked with its lang, in one order: a
// text missing in one language, one that keeps a row key another language lacks, or a letter of
// another script (an English word left in Tamil, a Kannada letter in Telugu) is a fault. The
// header hides all but one language through a rule per language.
TEST_F(Templates, FixedTextsStandInEveryLanguageInItsOwnScript) {
    // Both ends of the range belong to it. The English range also spans the six signs between Z
    // and a, but these are neither letters nor marks and are skipped before the comparison.
    struct Language {
        std::string tag;
        char32_t first, last;  // the letters of its script
    };
    // The order here is the order in which the elements must follow each other in the templates.
    // Hindi and Marathi share one range, so only the lang tag tells them apart.
    const std::vector<Language> languages = {{"en", U'A', U'z'},         {"ml", 0x0D00, 0x0D7F}, {"ta", 0x0B80, 0x0BFF},
                                             {"te", 0x0C00, 0x0C7F},     {"kn", 0x0C80, 0x0CFF}, {"hi", 0x0900, 0x097F},
                                             {"mr", 0x0900, 0x097F},     {"bn", 0x0980, 0x09FF}, {"or", 0x0B00, 0x0B7F}};
    const TemplateMap map = templates();
    const std::string& head = map.at("HEADER");
    EXPECT_TRUE(contains(head, "<body class=\"fs<HEDR_FontStyleBold>\" data-lang-key=\"font-<HEDR_FontName>\">"));
    for (const Language& l : languages) {
        const std::string rule = "] [lang]:not([lang=\"" + l.tag + "\"])";
        // Equal first and last positions mean that the rule occurs exactly once.
        EXPECT_TRUE(contains(head, rule) && indexOf(head, rule) == lastIndexOf(head, rule)) << l.tag;
    }

    // The groups are the element name, the language and the content. The lang attribute must come
    // last in the start tag, and the element must lie on one line, because the dot does not match
    // a line end. The content ends at the first end tag of the same name, so an element of that
    // name nested inside would cut it short.
    static const std::regex marked(R"re(<([a-z0-9]+)[^>]* lang="([a-z]+)">(.*?)</\1>)re");
    int groups = 0;
    for (const auto& [name, text] : map) {
        std::vector<std::smatch> found;
        for (std::sregex_iterator it(text.begin(), text.end(), marked), end; it != end; ++it) found.push_back(*it);
        // A section without fixed texts passes with zero. Otherwise there must be nine elements
        // for each text, so 17 would mean that one is missing or extra.
        ASSERT_EQ(found.size() % languages.size(), 0u) << name;
        for (size_t i = 0; i < found.size(); ++i) {
            const Language& l = languages[i % languages.size()];
            // Rounding the index down to a multiple of nine gives the English element of the same
            // group: for i = 13, the fifth language, Kannada, is compared with element 9.
            const std::smatch& english = found[i - i % languages.size()];
            // One element out of place shifts all those after it, so the test stops at the first
            // wrong tag.
            ASSERT_EQ(found[i][2].str(), l.tag) << name << " " << found[i].str();
            groups += l.tag == "en";
            std::string body = found[i][3].str();
            std::vector<std::string> keys = placeholdersIn(body), englishKeys = placeholdersIn(english[3].str());
            // Word order differs between languages, so the keys are compared sorted. A key used
            // twice in English must still appear twice in the others.
            std::sort(keys.begin(), keys.end());
            std::sort(englishKeys.begin(), englishKeys.end());
            EXPECT_EQ(keys, englishKeys) << name << " " << l.tag;
            // Key names are written in Latin letters and would fail the script check of the Indian
            // languages.
            for (const std::string& key : keys) body = replaceAll(body, key, "");
            // The ranges are code points, while the template holds UTF-8 bytes, so the text is
            // decoded first.
            const QString letters = QString::fromUtf8(body.data(), static_cast<qsizetype>(body.size()));
            bool anyLetter = false;
            for (const char32_t c : letters.toUcs4()) {
                // Marks are kept because the vowel signs of Indian scripts are marks. Blanks and
                // punctuation are skipped, including the danda U+0964, which lies in the
                // Devanagari block but is used with other scripts too. The digits 0 to 9 are
                // allowed in every language.
                if (!QChar::isLetterOrNumber(c) && !QChar::isMark(c)) continue;
                if (c >= U'0' && c <= U'9') continue;
                anyLetter = true;
                EXPECT_TRUE(c >= l.first && c <= l.last) << name << " " << l.tag << " U+" << std::hex << static_cast<int>(c);
            }
            // An element with nothing but keys, digits and punctuation has no words in its
            // language and fails here.
            EXPECT_TRUE(anyLetter) << name << " " << l.tag;
        }
    }
    // Each group was counted once, at its English element. The minimum makes the test fail if the
    // pattern no longer matches the templates, when the loops above would have little or nothing
    // to check.
    EXPECT_GE(groups, 19);
}
