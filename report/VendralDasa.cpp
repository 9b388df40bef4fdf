// Dasa sections of the report content.
#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "report/LiteTemptSentences.h"
#include "report/Vendral.h"

namespace hv {

namespace {

VendralOutput row(std::string key, std::string type, std::string value, std::string ref = "") {
    VendralOutput r;
    r.Key = std::move(key);
    r.Type = std::move(type);
    r.Value = std::move(value);
    r.Ref = std::move(ref);
    return r;
}

Calendar yearsAfter(Calendar moment, int years) {
    moment.add(Calendar::YEAR, years);
    return moment;
}

const char* const kDasaCaptions[10] = {"",
                                       "Chandra Dasa (Moon)",
                                       "Surya Dasa (Sun)",
                                       "Budha Dasa (Mercury)",
                                       "Shukra Dasa (Venus)",
                                       "Kuja Dasa (Mars)",
                                       "Guru Dasa (Jupiter)",
                                       "Sani Dasa (Saturn)",
                                       "Rahu Dasa",
                                       "Ketu Dasa"};

}  // namespace

Vendral::Rows Vendral::DasaBhuktiPredictions() { return {row("[DBPH_Heading]", "RC", "rDasaApaharaEffects")}; }

Vendral::Rows Vendral::DasaIntro() {
    return {row("[DBPI_Introduction]", "DT", "DASAINTRO", "JODASA." + substring(input().Gender, 0, 1) + "AT")};
}

Vendral::Rows Vendral::DasaPredictionsReport() {
    const Calendar birth = birthMoment();
    const Calendar now = this->now();
    const Calendar fourYears = yearsAfter(birth, 4);
    const Calendar eightyYears = yearsAfter(birth, 80);

    // The first dasa still running after now and after the fourth birthday decides; it counts only
    // when it began by the eightieth.
    int lord = 0;
    const auto node = engine().Dasa();
    for (int i = 1; i <= 9; ++i) {
        const TkxDasa dasa = node->subDasa(i).getTimeDuration();
        if (!dasa.EndTime.after(now) || !dasa.EndTime.after(fourYears)) continue;
        if (!dasa.StartTime.after(eightyYears)) lord = dasa.Lord;
        break;
    }
    if (lord < 0 || lord > 9) {
        throw IndexError("Index " + std::to_string(lord) + " out of bounds for length 10");
    }

    const std::string ref = "JODASA." + toUpperAscii(substring(input().Gender, 0, 1)) + "AT";
    const std::string n = std::to_string(lord);
    Rows rows;
    rows.push_back(row("<DBPD_Dasa_Id>", "RW", "Dasa" + n));
    rows.push_back(lord == 0 ? row("[DBPD_Dasa_HeadingCaption]", "CM", "")
                             : row("[DBPD_Dasa_HeadingCaption]", "RW", kDasaCaptions[lord]));
    rows.push_back(row("[DBPD_Dasa_Heading]", "DT", "DASAHEADER" + n, ref));
    rows.push_back(row("[DBPD_Dasa_Prediction]", "DT", "DASA" + n, ref));
    rows.push_back(row("[DBPD_TEMPTATION]", "RW", LiteTemptSentences::DasaPredTempt(input().ReportLanguage)));
    return rows;
}

}  // namespace hv
