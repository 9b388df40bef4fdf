#pragma once
// The upgrade sentences of this edition: the short paragraphs the report prints where the full
// edition would print a chapter this one does not compute. One entry per report language, chosen
// by getLangIndex. The sentences carry the report viewer's inline mark-up ({s}, {r}, {f19},
// {f20}, {lblu}, {lred}, {lkuja}), which passes through the report unchanged.
#include <array>
#include <string>

namespace hv {

class LiteTemptSentences {
public:
    using PerLanguage = std::array<std::string, 8>;  // 0 ENG, 1 MAL, 2 TAM, 3 HIN, 4 TEL, 5 KAN, 6 BEN, 7 MAR

    struct Tables {
        PerLanguage GaneshaTempt;
        PerLanguage YogaTempt;
        PerLanguage BhavaPredTempt;
        PerLanguage DasaPredTempt;
        PerLanguage PariharamTempt;
        PerLanguage TransitTempt;
        std::string FavourableTemptDef;
        PerLanguage FavourableTempt;
        std::string JupiterFavourableTemptDef;
        PerLanguage JupiterFavourableTempt;
        PerLanguage AshtaVargaTempt;
        std::array<std::string, 1> NirayanaTempt;
        PerLanguage KujaRemedyTempt;
        PerLanguage RahuRemedyTempt;
        PerLanguage KetuRemedyTempt;
    };

    // The tables, built once on first use (thread-safe).
    static const Tables& table();

    // 0 to 7 for ENG, MAL, TAM, HIN, TEL, KAN, BEN, MAR compared exactly; 0 for anything else.
    static int getLangIndex(const std::string& language);

    static std::string GaneshaTempt(const std::string& language);
    static std::string YogaTempt(const std::string& language);
    static std::string BhavaPredTempt(const std::string& language);
    static std::string DasaPredTempt(const std::string& language);
    static std::string PariharamTempt(const std::string& language);
    static std::string TransitTempt(const std::string& language);
    static std::string AshtaVargaTempt(const std::string& language);
    static std::string KujaRemedyTemp(const std::string& language);
    static std::string RahuRemedyTempt(const std::string& language);
    static std::string KetuRemedyTempt(const std::string& language);
    // The language's entry when full, else the one default sentence.
    static std::string FavourableTempt(const std::string& language, bool full);
    static std::string JupiterFavourableTempt(const std::string& language, bool full);
    // The one entry, whatever the language.
    static std::string NirayanaTempt(const std::string& language);
    // The marriage-compatibility offer, whatever the language.
    static std::string KujadoshaTemp(const std::string& language);
};

}  // namespace hv
