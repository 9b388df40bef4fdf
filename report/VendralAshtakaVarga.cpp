// The ashtakavarga sections of the report content. This edition computes no ashtakavarga: it
// gives the caption, the introduction and the upgrade sentence.
#include "report/LiteTemptSentences.h"
#include "report/SectionRows.h"
#include "report/Vendral.h"

namespace hv {

Vendral::Rows Vendral::AshtakaVargaPredictionIntroduction() {
    return {sectionRow("[ASHI_AshtakaVargaCaption]", "RC", "rAshtakavarga"),
            sectionRow("[ASHI_AshtakaVargaText]", "DT", "KXPOINTER-ASHTA-INTRO", "ASHTAOWN.DAT"),
            sectionRow("[ASHI_TEMPTATION]", "RW", LiteTemptSentences::AshtaVargaTempt(input().ReportLanguage))};
}

Vendral::Rows Vendral::AshtakaVargaPredictions() { return {sectionRow("[ASHV_AshtakaVargaCaption]", "RC", "rAshtaPred")}; }

}  // namespace hv
