/*
 * Collects the remedy text as a list of filled template pieces and joins them on request. Loading
 * fills the resource lists and templates and then starts the composition itself, which appends to
 * the shared piece list. Joining empties that list, so the next composition starts from nothing.
 * The per-dasa arrays, the birth data and the dasa tree have to be set before loading starts.
 */
#include "report/TDasaPariharamComposer.h"

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/Messages.h"
#include "report/TemplateSection.h"

namespace hv {

namespace {

// Closes the bracket that the key leaves open: "rPlanet[" with 3 gives "rPlanet[3]".
std::string indexed(const char* key, int n) { return key + std::to_string(n) + "]"; }

// A text shorter than the asked position counts as having no mark, so an empty ProblemString entry
// is allowed.
bool hasMark(const std::string& marks, size_t at, char letter) { return at < marks.size() && marks[at] == letter; }

}  // namespace

void TDasaPariharamComposer::Process() {
    try {
        for (const std::string& name : DatFileList) {
            const DataBlockList blocks = kxutil.getDataFileArrayList(name, ReportLanguage);
            DataList.insert(DataList.end(), blocks.begin(), blocks.end());
        }
        for (const std::string& name : RCFileList) {
            const hv::RCList entries = kxutil.getRCDataArrayFromFile(name, ReportLanguage);
            RCList.insert(RCList.end(), entries.begin(), entries.end());
        }
        const TemplateMap templates = kxutil.getTemplateFileArrayList("TEMPLATES." + toUpperAscii(ReportType));
        strHeadingMainTemplate = templateSection(templates, "DASAPARIHARAMMAINHEADING");
        strHeadingDasaTemplate = templateSection(templates, "DASAPARIHARAMDASAHEADING");
        strTextTemplate = templateSection(templates, "DASAPARIHARAMTEXT");
        strDateTemplate = templateSection(templates, "DASAPARIHARAMDATE");
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
    // Outside the try block, so it also runs after a reported load failure, with whatever was
    // loaded by then. The returned copy is dropped; the pieces stay in OutputList for
    // ComposedOutput.
    DoReplacement();
}

std::string TDasaPariharamComposer::TextTemplateReplacement(const std::string& text) const {
    return replaceAll(strTextTemplate, "[DREM_TEXT]", text);
}

// Adds to OutputList without clearing it first, so two runs with no ComposedOutput between them
// leave both sets of pieces in the list.
std::vector<std::string> TDasaPariharamComposer::DoReplacement() {
    auto text = [&](const std::string& key) { return KxResources::getRCString(RCList, key); };

    OutputList.push_back(replaceAll(strHeadingMainTemplate, "[DREM_MAINHEADING]", text("rDasaPariharam")));
    OutputList.push_back(
        TextTemplateReplacement(trim(KxResources::getDataStringByPointer(DataList, "KXPOINTER-INTRO-MAIN", ""))));

    for (int i = 1; i <= 9; ++i) {
        if (PariharamNeeded[i] <= 0) continue;
        // Tested only once a dasa needs remedies, so a chart without any may leave DasaToProcess
        // null and still gets the heading and introduction.
        if (!DasaToProcess) throw MissingObjectError("The dasa remedies have no dasa periods");
        const TkxDasa dasa = DasaToProcess->subDasa(i).getTimeDuration();
        // A dasa that began before birth is counted from the birth date, so no earlier date is
        // ever printed.
        const Calendar start = dasa.StartTime.before(BirthDate) ? BirthDate : dasa.StartTime;
        const std::string name = text(indexed("rPlanet[", dasa.Lord));

        OutputList.push_back(replaceAll(replaceAll(strHeadingDasaTemplate, "[DREM_DASA]", text("rDasa")),
                                        "[DREM_DASANAME]", name));

        std::string sentence;
        // A start equal to the current moment still counts as coming; only a start before it is
        // worded as the running dasa.
        if (!start.before(Clock())) {
            // Both blanks are spelled "{dash}", so order decides: the first takes the planet's
            // name, and those left take the date below. "{dash} begins on {dash}" becomes the
            // name, "begins on", then the date.
            sentence = replaceFirst(text("rDasaPariharamStart"), "{dash}", name);
            // Written as the personal details write the birth date: day, month's name, year.
            const std::string date = std::to_string(start.day()) + " " + text(indexed("rMonth[", start.month1())) +
                                     " " + std::to_string(start.year());
            sentence = replaceAll(sentence, "{dash}", trim(replaceAll(strDateTemplate, "[DREM_DATE]", date)));
        } else {
            sentence = replaceAll(text("rCurrentDasaPariharam"), "{dash}", name);
        }
        OutputList.push_back(TextTemplateReplacement(sentence));

        // The troubles always in the order star, sign, house, conjunction, weak Moon.
        const std::string& marks = ProblemString[i];
        std::string troubles;
        // Each trouble has a fixed position and letter in the marks: "S B  " adds the star and
        // house sentences and skips the others. Each sentence ends with a blank, so the closing
        // sentence can follow directly.
        if (hasMark(marks, 0, 'S'))
            troubles += replaceAll(text("rPariharaBadStar"), "{dash}", text(indexed("rStar[", BirthStar))) + " ";
        if (hasMark(marks, 1, 'R'))
            troubles += replaceAll(replaceFirst(text("rPariharaBadRasi"), "{dash}", name), "{dash}",
                                   text(indexed("rZodiac[", DLordRasi[i]))) + " ";
        if (hasMark(marks, 2, 'B'))
            troubles += replaceAll(replaceFirst(text("rPariharaBadBhava"), "{dash}", name), "{dash}",
                                   text(indexed("rPosition[", DLordBhava[i]))) + " ";
        if (hasMark(marks, 3, 'Y')) troubles += text("rPariharaBadYoga") + " ";
        if (hasMark(marks, 4, 'W')) troubles += text("rPariharaWeakMoon") + " ";
        OutputList.push_back(TextTemplateReplacement(troubles + text("rPariharaBadDasa")));
        break;  // only the earliest troubled dasa
    }
    return OutputList;
}

std::string TDasaPariharamComposer::ComposedOutput() {
    std::string out;
    for (const std::string& piece : OutputList) out += piece;
    OutputList.clear();
    return out;
}

}  // namespace hv
