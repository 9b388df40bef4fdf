/*
 * Loads name resources and a line template, then turns each period into a copy of that template.
 * Loading comes first, because composing reads only the stored list and template; composing
 * changes neither, so it can be repeated for other periods.
 */
#include "report/TDasaBhuktiComposer.h"

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KXUtils.h"
#include "foundation/Messages.h"
#include "foundation/kxConstants.h"
#include "report/TemplateSection.h"

namespace hv {

void TDasaBhuktiComposer::Process() {
    try {
        KXUtils kxutil;
        const std::string language = toUpperAscii(trim(ReportLanguage));
        DataList = kxutil.getRCDataArray(language);
        std::string styleFile = "JOSTYL.DAT";
        // A chart style adds its own file only for languages starting with "ENG"; otherwise
        // JOSTYL.DAT stays. The extension is the style name's first three letters in capitals, so
        // a name starting "Sou" gives JOSTYL.SOU.
        if (startsWith(language, "ENG") && ChartStyle >= 1) {
            const auto& names = kxConstants::kxChartStyleName;
            // Checked by hand because indexing with [] does not check the range; the exception
            // ends in the handler below as a reported message.
            if (ChartStyle >= static_cast<int>(names.size()))
                throw IndexError("Index " + std::to_string(ChartStyle) + " out of bounds for length " +
                                 std::to_string(names.size()));
            styleFile = "JOSTYL." + toUpperAscii(substring(names[ChartStyle], 0, 3));
        }
        const RCList style = kxutil.getRCDataArrayFromFile(styleFile, ReportLanguage);
        DataList.insert(DataList.end(), style.begin(), style.end());
        strAshTemp = templateSection(kxutil.getTemplateFileArrayList("TEMPLATES." + ReportType), "DASABHUKTITABLE");
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
}

std::string TDasaBhuktiComposer::DasaBhuktiComposer() const {
    std::string out;
    for (const Line& line : DasaApahara) {
        std::string text = replaceAll(strAshTemp, "[DSBK_DasaLord]", KxResources::getRCString(DataList, line[0]));
        text = replaceAll(text, "[DSBK_DasaPlanet]", KxResources::getRCString(DataList, line[1]));
        text = replaceAll(text, "[DSBK_DasaStart]", line[2]);
        text = replaceAll(text, "[DSBK_DasaEnd]", line[3]);
        out += text;
    }
    return out;
}

}  // namespace hv
