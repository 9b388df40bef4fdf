// The yoga section and the Jaimini points of the report content. This edition describes the first
// yoga found and names the number of the others in an upgrade sentence.
#include "foundation/KxDateText.h"
#include "report/LiteTemptSentences.h"
#include "report/SectionRows.h"
#include "report/Vendral.h"

namespace hv {

// Returns four rows in a fixed order: caption, introduction, content and upgrade sentence. The
// content row starts as the "no yogas" line and is replaced only when a yoga is found and the
// composer gives text for it.
Vendral::Rows Vendral::Yogas() {
    Rows rows{sectionRow("[YOGA_YogaCaption]", "RC", "rSpcCombPlanets")};
    const TkxChkAllYogaResult found = engine().Yoga()->CheckAllYogas();
    rows.push_back(sectionRow("[YOGA_YogaDescription]", "DT", "YOGINTRO", "JOYOGS.FAT"));
    rows.push_back(sectionRow("[YOGA_YogaContent]", "RC", "rNoYogas", "", "", "CL_BLUE"));
    // With no yoga present the "no yogas" line stays whatever the composer would make of the
    // empty entry.
    if (found.NoOfYogasPresent > 0) {
        // Held in a local so that the settings, Process and the reading of the text all reach the
        // same composer. The settings go in before Process, and the text is asked for after it.
        const auto composer = engine().YogaComposer();
        composer->ReportLanguage = input().ReportLanguage;
        composer->ReportType = input().ReportType;
        composer->ChartStyle = input().ChartStyle;
        composer->Gender = input().Gender;
        composer->Process();
        // Yogas are counted from 1, so entry 1 is the first one found.
        const std::string text = composer->getYogaString(found.Yoga.at(1));
        // Index 2 is the content row pushed above; a row inserted before it would shift this
        // index. Empty text leaves the "no yogas" line standing.
        if (!text.empty()) rows[2] = sectionRow("[YOGA_YogaContent]", "RW", text);
    }
    // With no yoga or just one there is nothing more to offer, but the row is still added, as a
    // blank, so that its tag is answered.
    if (found.NoOfYogasPresent < 2)
        rows.push_back(sectionRow("[YOGA_TEMPTATION]", "CM", "rBlank"));
    else
        rows.push_back(sectionRow("[YOGA_TEMPTATION]", "ME", LiteTemptSentences::YogaTempt(input().ReportLanguage), "",
                                  std::to_string(found.NoOfYogasPresent)));
    return rows;
}

// Builds 11 captions followed by 11 values in the same order, so the value for caption i is row i
// + 11.
Vendral::Rows Vendral::YogiKarakaAruda() {
    static const char* const kCaptions[11][2] = {
        {"YogiPoint", "rYogiPoint"},         {"YogiStar", "rYogiStar"},         {"YogiPlanet", "rYogiPlanet"},
        {"DuplicateYogi", "rDuplicateYogi"}, {"AvayogiStar", "rAvayogiStar"},   {"AvayogiPlanet", "rAvayogiPlanet"},
        {"AtmaKaraka", "rAtmaKaraka"},       {"Karakamsa", "rKarakamsa"},       {"AmatyaKaraka", "rAmatyaKaraka"},
        {"LagnaPada", "rLagnaPada"},         {"DhanaPada", "rDhanaPada"}};
    Rows rows;
    for (const auto& c : kCaptions) rows.push_back(sectionRow(std::string("[AKYA_") + c[0] + "Caption]", "RC", c[1]));
    // The name has to repeat the spelling in kCaptions, because it forms the tag: "YogiStar"
    // becomes "<AKYA_YogiStarVal>". The key chooses the list that the number indexes: stars,
    // planets or signs.
    auto value = [](const char* name, const char* key, int n) {
        return sectionRow(std::string("<AKYA_") + name + "Val>", "RC", indexedKey(key, n));
    };
    // Each value from a Jaimini view of its own.
    rows.push_back(sectionRow("<AKYA_YogiPointVal>", "RW", KxDateText::getHMS(engine().JaiminiUtil()->YogiPoint(), 2)));
    rows.push_back(value("YogiStar", "rStar[", engine().JaiminiUtil()->YogiStar()));
    rows.push_back(value("YogiPlanet", "rPlanet[", engine().JaiminiUtil()->YogiPlanet()));
    rows.push_back(value("DuplicateYogi", "rPlanet[", engine().JaiminiUtil()->DuplicateYogi()));
    rows.push_back(value("AvayogiStar", "rStar[", engine().JaiminiUtil()->AvayogiStar()));
    rows.push_back(value("AvayogiPlanet", "rPlanet[", engine().JaiminiUtil()->AvayogiPlanet()));
    rows.push_back(value("AtmaKaraka", "rPlanet[", engine().JaiminiUtil()->atmaKaraka()));
    rows.push_back(value("Karakamsa", "rZodiac[", engine().JaiminiUtil()->karakamsa()));
    rows.push_back(value("AmatyaKaraka", "rPlanet[", engine().JaiminiUtil()->amatyaKaraka()));
    // The padas are read by house number without a shift: 1 for the lagna and 2 for the second
    // house.
    rows.push_back(value("LagnaPada", "rZodiac[", engine().JaiminiUtil()->JaiminiPada().at(1)));
    rows.push_back(value("DhanaPada", "rZodiac[", engine().JaiminiUtil()->JaiminiPada().at(2)));
    return rows;
}

}  // namespace hv
