// Favourable-period sections of the report content. This edition computes no favourable periods:
// the sections give the captions, the introductions, the age span analysed and the upgrade
// sentences.
#include "report/LiteTemptSentences.h"
#include "report/Vendral.h"

namespace hv {

namespace {

// Produces the rows of the favourable-period sections from fixed captions and sentences, without
// computing any period. Each section method fills a FavourableSection with its keys and passes it
// to favourableRows together with an age span and two sentences from LiteTemptSentences.
// favourableRows sets the order of the rows, so a change there reaches the business, career, house
// and marriage sections alike.
VendralOutput row(std::string key, std::string type, std::string value, std::string extp = "") {
    VendralOutput r;
    r.Key = std::move(key);
    r.Type = std::move(type);
    r.Value = std::move(value);
    r.Extp = std::move(extp);
    return r;
}

// Most row keys are built from prefix, but jupiterKey is given whole because its ending differs:
// the business section uses _Desc and the others _Logic.
struct FavourableSection {
    const char* prefix;
    const char* heading;
    const char* intro;
    const char* jupiterKey;
    const char* jupiterIntro;
};

// Always gives six rows. The prefix FVPB leads to keys such as [FVPB_Heading] and
// [FVPBJT_TEMPTATION]. The age span goes into Extp beside the text key rAnalysisFor.
Vendral::Rows favourableRows(const FavourableSection& s, const std::string& ageSpan, const std::string& sentence1,
                             const std::string& sentence2) {
    const std::string x = s.prefix;
    return {row("[" + x + "_Heading]", "RC", s.heading),
            row("[" + x + "_Logic]", "RC", s.intro),
            row("[" + x + "_Favourable_Age_Span]", "ME", "rAnalysisFor", ageSpan),
            row("[" + x + "_TEMPTATION]", "RW", sentence1),
            row(s.jupiterKey, "RC", s.jupiterIntro),
            row("[" + x + "JT_TEMPTATION]", "RW", sentence2)};
}

}  // namespace

Vendral::Rows Vendral::FavourablePerieds() { return {row("[FVP_Heading]", "RC", "rFavourablePeriods")}; }

// The span is one text holding the first and last age with a comma between them, here 15 to 60.
Vendral::Rows Vendral::FavourablePeriedsForBusiness() {
    const std::string& l = input().ReportLanguage;
    return favourableRows({"FVPB", "rFavBusinessHeading", "rFavBusinessIntro", "[FVPBJT_Desc]", "rFavBusinessJTIntro"},
                          "15,60", LiteTemptSentences::FavourableTempt(l, false),
                          LiteTemptSentences::JupiterFavourableTempt(l, false));
}

// The only section that passes true to both sentence calls; the others pass false.
Vendral::Rows Vendral::FavourablePeriedsForCareer() {
    const std::string& l = input().ReportLanguage;
    return favourableRows({"FVPC", "rFavCareerHeading", "rFavCareerIntro", "[FVPCJT_Logic]", "rFavCareerJTIntro"},
                          "15,60", LiteTemptSentences::FavourableTempt(l, true),
                          LiteTemptSentences::JupiterFavourableTempt(l, true));
}

Vendral::Rows Vendral::FavourablePeriedsForHouseConstruction() {
    const std::string& l = input().ReportLanguage;
    // The house-construction section shares the business section's Jupiter introduction.
    return favourableRows({"FVPH", "rFavHouseHeading", "rFavHouseIntro", "[FVPHJT_Logic]", "rFavBusinessJTIntro"},
                          "15,80", LiteTemptSentences::FavourableTempt(l, false),
                          LiteTemptSentences::JupiterFavourableTempt(l, false));
}

// The upper age comes from the input instead of being fixed: a value of 40 gives the span 18,40.
Vendral::Rows Vendral::FavourablePeriedsForMarriage() {
    const std::string& l = input().ReportLanguage;
    return favourableRows({"FVPM", "rFavMarriageHeading", "rFavMarriageIntro", "[FVPMJT_Logic]", "rFavMarriageJTIntro"},
                          "18," + std::to_string(input().FavourablePeriodMarriageReqInYears),
                          LiteTemptSentences::FavourableTempt(l, false),
                          LiteTemptSentences::JupiterFavourableTempt(l, false));
}

}  // namespace hv
