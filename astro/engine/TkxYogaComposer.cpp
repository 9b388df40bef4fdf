#include "astro/engine/TkxYogaComposer.h"

#include <algorithm>
#include <iostream>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KXUtils.h"
#include "foundation/Messages.h"
#include "foundation/kxConstants.h"

namespace hv {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kParameterSlots = 14;

// The English style file of a chart style: "JOSTYL." and the first three letters of its name.
std::string englishStyleFile(int chartStyle) {
    const auto& names = kxConstants::kxChartStyleName;
    if (chartStyle < 0 || chartStyle >= static_cast<int>(names.size()))
        throw IndexError("Index " + std::to_string(chartStyle) + " out of bounds for length " +
                         std::to_string(names.size()));
    return "JOSTYL." + toUpperAscii(substring(names[chartStyle], 0, 3));
}

}  // namespace

void TkxYogaComposer::Process() {
    try {
        Gender = toUpperAscii(substring(Gender, 0, 1));
        const std::string language = toUpperAscii(ReportLanguage);
        KXUtils kxutil;
        const std::string styleFile = startsWith(language, "ENG") ? englishStyleFile(ChartStyle) : "JOSTYL.DAT";
        const RCList style = kxutil.getRCDataArrayFromFile(styleFile, language);
        rcList_.insert(rcList_.end(), style.begin(), style.end());
        // File names carry the language code upper-cased: the file system is case-sensitive.
        const RCList strings = kxutil.getRCDataArrayFromFile("HRVL" + language + ".RC", language);
        rcList_.insert(rcList_.end(), strings.begin(), strings.end());

        yogaBlocks_ = kxutil.getDataFileArrayList("JOYOGS." + Gender + "AT", ReportLanguage);
        conjunctionBlocks_ = kxutil.getDataFileArrayList("JOGYOG.DAT", ReportLanguage);

        const TemplateMap templates = kxutil.getTemplateFileArrayList("TEMPLATES." + ReportType);
        const auto section = templates.find("YOGA_SECTION");
        if (section != templates.end()) yogaTemplate_ = section->second;

        // Every prediction, the conjunction texts included, is looked up in one list.
        if (!conjunctionBlocks_.empty()) {
            yogaBlocks_.insert(yogaBlocks_.end(), conjunctionBlocks_.begin(), conjunctionBlocks_.end());
            conjunctionBlocks_.clear();
        }
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
}

std::string TkxYogaComposer::textOrEmpty(const std::string& key) const {
    try {
        return KxResources::getRCStringFromList(rcList_, key);
    } catch (const RCException& e) {
        std::cerr << e.error << '\n';
        return "";
    }
}

std::string TkxYogaComposer::logicBlock(const TkxYogaResult& result) const {
    std::string block = trim(textOrEmpty("rLogic")) + ":" + kCrLf;
    // The parameter slots belong to the whole result: a line with fewer parameters than the
    // one before it finds that line's later values still in place.
    std::string slots[kParameterSlots + 1];
    const int lines = static_cast<int>(std::min(result.Logic.size(), result.LogicDash.size()));
    for (int i = 1; i < lines; ++i) {
        if (result.Logic[i].empty()) break;
        const TkxYogaResult::DashRow& cells = result.LogicDash[i];
        for (int j = 1; j < TkxYogaResult::kDashCells; ++j) {
            const std::string cell = trim(cells[j]);
            if (cell.empty()) break;
            // Pieces joined by "@" (the planets of a conjunction) become their names joined by ",".
            slots[j] = KxResources::getMultiRCCommaString(rcList_, cell, "@");
        }
        std::string line = textOrEmpty(result.Logic[i]);
        for (int k = 1; k <= kParameterSlots && !slots[k].empty(); ++k)
            line = KxResources::ReplaceFirstOccurrance("{dash}", slots[k], line);
        block += line + kCrLf;
    }
    return block;
}

std::string TkxYogaComposer::getYogaString(const TkxYogaResult& result) const {
    if (!result.isPresent) return "";
    std::string text = replaceAll(yogaTemplate_, "[YOGA_Heading]", textOrEmpty(result.Name));
    const bool fromStrings = result.Name == kRajaYoga || result.Name == kParivartanaYoga;
    const std::string prediction = fromStrings ? textOrEmpty(result.Description)
                                               : KxResources::getDataStringByPointer(yogaBlocks_, result.Description, "");
    text = replaceAll(text, "[YOGA_Prediction]", prediction);
    // Built only where the template asks for it.
    if (text.find("[YOGA_Logic]") != std::string::npos) text = replaceAll(text, "[YOGA_Logic]", logicBlock(result));
    return text;
}

}  // namespace hv
