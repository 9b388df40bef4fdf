/*
 * Turns queued predictions into filled template pieces, in three steps that build on each other.
 * Loading gathers the data blocks, resource entries and repeater template from the listed files;
 * filling makes one piece from each queued prediction and empties the queue; joining only reads
 * the finished pieces, so it can be repeated.
 */
#include "report/TBhavaPredictionComposer.h"

#include "foundation/JavaText.h"
#include "foundation/KXUtils.h"
#include "foundation/Messages.h"
#include "report/TemplateSection.h"

namespace hv {

void TBhavaPredictionComposer::Process() {
    try {
        KXUtils kxutil;
        for (const std::string& name : DatFileList) {
            const DataBlockList blocks = kxutil.getDataFileArrayList(name, ReportLanguage);
            DataList.insert(DataList.end(), blocks.begin(), blocks.end());
        }
        for (const std::string& name : RCFileList) {
            const hv::RCList entries = kxutil.getRCDataArrayFromFile(name, ReportLanguage);
            RCList.insert(RCList.end(), entries.begin(), entries.end());
        }
        strAshTemp = templateSection(kxutil.getTemplateFileArrayList("TEMPLATES." + ReportType), "PREDHOUSEREPETER");
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
}

std::string TBhavaPredictionComposer::DoReplacement() {
    for (const Prediction& p : BhavaPredList) {
        // Only the exact type "RC" looks in the resource entries. Every other type is taken as a
        // pointer into DataList, which therefore has to be loaded before this loop and is cleared
        // only after it.
        const std::string text = p[0] == "RC" ? KxResources::getRCString(RCList, p[1])
                                              : KxResources::getDataStringByPointer(DataList, p[1], "");
        BackupBhavaPredList.push_back(replaceAll(strAshTemp, "[PRDH_HousePred]", trim(text)));
    }
    BhavaPredList.clear();
    DatFileList.clear();
    DataList.clear();
    return "";
}

std::string TBhavaPredictionComposer::BhavaPredictionComposer() const {
    std::string out;
    for (const std::string& text : BackupBhavaPredList) out += text;
    return out;
}

}  // namespace hv
