// Star sections of the report content: the qualities of the birth star, the star remedy
// introduction, the analysis caption and the net-effect summary of the seven planets.
#include "foundation/JavaText.h"
#include "foundation/kxConstants.h"
#include "report/LiteTemptSentences.h"
#include "report/SectionValues.h"
#include "report/Vendral.h"

namespace hv {

using namespace sections;

namespace {

// The Baladi avastha by the value of Avastha(): 0 and 5 are both the dead state.
const std::array<std::string, 6> kAvasthaKey{"rMritavastha",  "rBalavastha",   "rKumaravastha",
                                             "rYuvavastha",   "rVridhavastha", "rMritavastha"};

}  // namespace

// Fills 32 slots in two halves: captions in 0 to 15 and values in 16 to 31, in the same order, so
// the value for caption i stands in slot i + 16. The tree caption, for example, is slot 5 and its
// value slot 21. A quality added to one half has to be added at the same place in the other to
// keep this pairing.
Vendral::Rows Vendral::StarQualities() {
    IAstroSource& e = engine();
    // Body 1 is the Moon and body 2 the Sun. The star number s counts from 1, and it serves both
    // as the index of the gana, yoni, animal, bird and tree keys and as the start of the
    // arc-minute sum below.
    const int s = starOf(e, 1).Value();
    const int k = e.AstroTime()->Karana();
    const double M = e.PlanetOf(1).Longitude();

    // Sized up front because the slots are written by index; a further row needs a larger size
    // here.
    Rows rows(32);
    static const char* const kCaptions[15][2] = {
        {"[STRQ_StarLordCaption]", "rStarLord"},     {"[STRQ_GanamCaption]", "rGanam"},
        {"[STRQ_YoniCaption]", "rYoni"},             {"[STRQ_AnimalCaption]", "rAnimal"},
        {"[STRQ_BirdCaption]", "rBird"},             {"[STRQ_TreeCaption]", "rTree"},
        {"[STRQ_ChandraAvasthaCaption]", "rChandraAvastha"}, {"[STRQ_ChandraVelaCaption]", "rChandraVela"},
        {"[STRQ_ChandraKriyaCaption]", "rChandraKriya"}, {"[STRQ_DagdaRasiCaption]", "rDagdaRasi"},
        {"[STRQ_KaranamCaption]", "rKaranam"},       {"[STRQ_NithyaYogaCaption]", "rNithyaYoga"},
        {"[STRQ_SunRasiCaption]", "rSunRasi"},       {"[STRQ_StarPositionCaption]", "rStarPosition"},
        {"[STRQ_AngadityanCaption]", "rAngadityan"}};
    for (int i = 0; i < 15; ++i) fill(rows[i], kCaptions[i][0], "RC", kCaptions[i][1]);
    // The zodiac caption slot is filled with the empty text.
    fill(rows[15], "[STRQ_ZodiacSignCaption]", "", "");

    fill(rows[16], "<STRQ_StarLordval>", "RC", indexed("rPlanet[", starOf(e, 1).Lord().Value()));
    fill(rows[17], "<STRQ_Ganamval>", "RC", indexed("rGana[", s));
    fill(rows[18], "<STRQ_Yonival>", "RC", indexed("rYoni[", s));
    fill(rows[19], "<STRQ_Animalval>", "RC", indexed("rAnimal[", s));
    fill(rows[20], "<STRQ_Birdval>", "RC", indexed("rBird[", s));
    fill(rows[21], "<STRQ_Treeval>", "RC", indexed("rTree[", s));

    // The Moon's arc-minutes into its star (0 to 800) in twelfths, thirty-sixths and sixtieths.
    const double x = 60 * M - 800.0 * (s - 1);
    // The + 1 makes the parts count from 1. With the Moon at 50 degrees, 3000 arc-minutes, and s =
    // 4, x is 3000 - 2400 = 600, which gives 10 / 12 here, then 28 / 36 and 46 / 60 below. The sum
    // relies on s and M describing the same Moon position; otherwise x leaves its range.
    fill(rows[22], "<STRQ_ChandraAvasthaval>", "RW", std::to_string(toInt(x * 12 / 800) + 1) + " / 12");
    fill(rows[23], "<STRQ_ChandraVelaval>", "RW", std::to_string(toInt(x * 36 / 800) + 1) + " / 36");
    fill(rows[24], "<STRQ_ChandraKriyaval>", "RW", std::to_string(toInt(x * 60 / 800) + 1) + " / 60");

    // The burnt signs of the birth tithi, as resource keys joined by ",".
    const std::vector<int> burnt = e.AstroTime()->DagdhaRasis();
    // The loop below reads entries 0 to 3, so a shorter list stops the section here. The message
    // names the first missing index: three entries give "Index 3 out of bounds for length 3".
    if (burnt.size() < 4)
        throw IndexError("Index " + std::to_string(burnt.size()) + " out of bounds for length " +
                         std::to_string(burnt.size()));
    // Each sign is added with a comma in front, and the first comma is cut off by substr(1). Zero
    // entries are skipped: 0, 3, 0, 11 gives the keys for 3 and 11, and four zeros leave the text
    // empty, which selects "rNo".
    std::string signs;
    for (int i = 0; i < 4; ++i)
        if (burnt[i] != 0) signs += "," + indexed("rZodiac[", burnt[i]);
    fill(rows[25], "<STRQ_DagdaRasival>", "RC", signs.empty() ? "rNo" : signs.substr(1));

    // The karana number k is not the key index itself; karanaValue translates it first.
    fill(rows[26], "<STRQ_Karanamval>", "RC", indexed("rKarana[", tableAt(kxConstants::karanaValue, k)));
    fill(rows[27], "<STRQ_NithyaYogaval>", "RC", indexed("rNithyaYoga[", e.AstroTime()->NithyaYoga()));
    fill(rows[28], "<STRQ_SunRasival>", "RC", indexed("rZodiac[", signOf(e, 2)));
    // This is the star of the Sun, whereas s above is the star of the Moon.
    fill(rows[29], "<STRQ_StarPositionval>", "RC", indexed("rStar[", starOf(e, 2).Value()));
    fill(rows[30], "<STRQ_Angadityanval>", "RC", indexed("rAngadityan[", e.AstroTime()->Angadithyan()));
    // The Sun's tropical sign in English.
    fill(rows[31], "<STRQ_ZodiacSignval>", "RW",
         tableAt(kxConstants::kxSunSignName, toInt(e.SayanaLongitudes().at(2) / 30) + 1));
    return rows;
}

// The star number selects the text block inside JOSPAR.DAT, and the row carries both the pointer
// and the file name.
Vendral::Rows Vendral::StarPariharam() {
    Rows rows(3);
    fill(rows[0], "[SREM_HEADING]", "RC", "rStarPariharam");
    fill(rows[1], "[SREM_INTFULLSTAR]", "DT", indexed("KXPOINTER-INTRO-FULLSTAR[", engine().AstroTime()->Star()),
         "JOSPAR.DAT");
    fill(rows[2], "[SREM_TEMPTATION]", "RW", LiteTemptSentences::PariharamTempt(input().ReportLanguage));
    return rows;
}

Vendral::Rows Vendral::Analysis() {
    Rows rows(1);
    fill(rows[0], "[ANLS_AnalPlDisp]", "RC", "rAnalPlDisp");
    return rows;
}

Vendral::Rows Vendral::AnalysisSummary() {
    // The 50 slots are 8 column headings and 6 cells for each of 7 planets: 8 + 7 * 6.
    Rows rows(50);
    static const char* const kColumns[8] = {"NetEffectHdr",  "Planet",     "Exaltation",    "Combustion",
                                            "GrahaYuddhWrd", "Retrograde", "BaladiAvastha", "Debilitation"};
    for (int i = 0; i < 8; ++i) fill(rows[i], std::string("[ASUM_") + kColumns[i] + "]", "RC", std::string("r") + kColumns[i]);

    // Runs on across the planets: planet b starts at slot 8 + 6 * (b - 1), so planet 3 fills 20 to
    // 25 and planet 7 ends at 49. One more cell per planet would need 57 slots.
    int at = 8;
    for (int b = 1; b <= 7; ++b) {
        // The key is left open on purpose; each cell below adds its own column name and the
        // closing bracket.
        const std::string key = "[ASUM_" + kxConstants::kxPlanetName[b];
        const TkxPlanet p = engine().PlanetOf(b);
        fill(rows[at++], key + "ShortCaption]", "RC", indexed("rPlanetShort[", b));
        // Exaltation is tested first.
        fill(rows[at++], key + "ExaltationDebilitation]", "RC",
             p.IsExalted() ? "rExalted" : p.IsDebilitated() ? "rDebilitated" : "rBlank");
        fill(rows[at++], key + "Combustion]", "RC", p.IsCombust() ? "rCombust" : "rBlank");
        // A planetary war won shows above 0, one lost below 0.
        const std::string war = engine().YudhaBala().getBalaOf(b) > 0   ? "rWinner"
                                : engine().YudhaBala().getBalaOf(b) < 0 ? "rLoser"
                                                                        : "rBlank";
        fill(rows[at++], key + "GrahaYuddh]", "RC", war);
        fill(rows[at++], key + "Retrograde]", "RC", p.IsRetrograde() ? "rRetrograde" : "rBlank");
        // The state number indexes the key table directly, with no shift, which is why the table
        // has an entry for 0 as well as for 1 to 5.
        fill(rows[at++], key + "BaladiAvastha]", "RC", tableAt(kAvasthaKey, p.Avastha()));
    }
    return rows;
}

}  // namespace hv
