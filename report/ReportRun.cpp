/*
 * Carries out a report in two stages over one facade: it has the facade compute the sections, then
 * has it write them into fresh files that the viewer is pointed to. The second stage leans on the
 * first, because the file writers only join texts the facade already holds. One fixed table ties
 * each file's name prefix, writer and caption together by position, so path i belongs to row i.
 * File errors are caught where they occur, and the place decides whether the run stops, goes on
 * without an index or merely shows a message.
 */
#include "report/ReportRun.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <iostream>

#include "foundation/Errors.h"
#include "foundation/FileBytes.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"
#include "foundation/kxConstants.h"
#include "report/BirthDataRecord.h"
#include "report/ReportLog.h"

namespace hv {

namespace {

// Limits the writer loop and the index loop to rows 0 to 8. Row 9 has null for writer and caption,
// and making a std::string from null is undefined behaviour.
constexpr size_t kIndexedFiles = 9;    // file 9 is made but named nowhere
// The position of the HVCHAR row. Both loops skip by this number, so it must change if the rows
// are reordered.
constexpr size_t kTransitFile = 6;     // left out with the user-defined ayanamsa

std::string repTplFile(const char* name) {
    return paths::join(paths::join(kxConstants::kxWriteDataPath(), "REP_TPL"), name);
}

}  // namespace

// The writer texts go unchanged to the facade's by-name call, and the captions go into the index
// with their "&".
const std::array<ReportRun::ReportFile, 10>& ReportRun::reportFiles() {
    static const std::array<ReportFile, 10> table{{
        {"HVPRNT", "WriteFinalReport", "&Print Preview"},
        {"HVINTRO", "IntroductionTab", "&Introduction"},
        {"HVCALC", "CalculationTab", "&Calculations"},
        {"HVANAL", "AnalysisTab", "&Analysis"},
        {"HVDICT", "PredictionsTab", "&Predictions"},
        {"HVDASA", "DasaPredictionsTab", "&Dasa Predictions"},
        {"HVCHAR", "TransitForecastTab", "&Transit Forecast"},
        {"HVFAVR", "FavourablePeriedsTab", "&Favourable Periods"},
        {"HVASHTA", "AshtakaVargaPredictionTab", "&AshtakaVarga Prediction"},
        {"HVPALM", nullptr, nullptr},
    }};
    return table;
}

ReportRun::ReportRun(Horavel& facade, ReportRunContext context, std::shared_ptr<ViewerLauncher> launcher)
    : out(&std::cout), lsgn(facade), context_(std::move(context)), launcher_(std::move(launcher)) {}

// Compared as text, so only exactly "4" counts; "04" or " 4" would be taken as another setting.
bool ReportRun::userDefinedAyanamsa() const { return lsgn.Input.AyanamsaSetting == "4"; }

std::string ReportRun::reportFolder() const {
    return context_.folder.empty() ? kxConstants::kxTempPath() : context_.folder;
}

// An exception in the first stage leaves before any report file is made.
void ReportRun::processReport() {
    computeSections();
    writeReport();
}

void ReportRun::computeSections() {
    const KxTextFiles::Lines sections = KxTextFiles::readFileIntoList(repTplFile("HoravelFullHoroscope.ust"));
    // Kept for the caption that prepareRootFile writes in the second stage.
    userName_ = lsgn.Input.Name;
    // An empty list sets 0 sections, makes no calls and leaves just the closing step.
    strip_.setSections(static_cast<int>(sections.size()));
    for (const std::string& name : sections) {
        // The transit forecast has no meaning under a user-defined ayanamsa: no section, no step.
        if (name == "TransitForcast" && userDefinedAyanamsa()) continue;
        Horavel::Args args;
        // The table steps read these by position: Ganesha needs one text and Greetings two, and
        // with fewer textArgument raises IndexError.
        if (name == "Ganesha") args = {context_.ownerName};
        else if (name == "Greetings") args = {context_.ownerName, context_.ownerAddress};
        lsgn.CallMemberFunction(name, args);
        stepUp(false);
    }
    stepUp(true);
}

std::vector<std::string> ReportRun::printPreviewList() const {
    const KxTextFiles::Lines lines = KxTextFiles::readFileIntoList(repTplFile("CurrentWorkingTpl.ust"));
    if (lines.empty()) throw IndexError("Index 0 out of bounds for length 0");
    // The fixed closing sections are joined on before the split, so a first line "Main,Yogas" ends
    // up as PrepareHeader, Yogas, Greetings, Disclaimer, Support.
    std::vector<std::string> list = split(lines[0] + ",Greetings,Disclaimer,Support", ",");
    // The first entry names the template, not a section: the report header stands there.
    list[0] = "PrepareHeader";
    return list;
}

void ReportRun::writeReport() {
    // Must be set before the writers run, because WriteFinalReport, the writer of row 0, takes its
    // sections from it.
    lsgn.printPreview = printPreviewList();

    try {
        // All paths are made before anything is written. A failure here ends the run with no
        // index, no log count and no viewer.
        files_ = prepareTempFile();
    } catch (const IoError& e) {
        Messages::showCriticalErrorMessage(e.what());
        return;
    }
    bool haveIndex = true;
    try {
        indexPath_ = newTempFile("KxviewCall");
    } catch (const IoError& e) {
        Messages::showCriticalErrorMessage(e.what());
        // The report files are still written without an index, but the run then ends before the
        // record, the log and the viewer.
        haveIndex = false;
    }

    for (size_t i = 0; i < kIndexedFiles; ++i) {
        if (i == kTransitFile && userDefinedAyanamsa()) continue;
        // The writers catch and show their own errors, so one file that cannot be written does not
        // keep the next ones from being tried.
        lsgn.CallMemberFunction(reportFiles()[i].writer, {files_[i]});
    }
    if (!haveIndex) return;

    // The index goes into the fresh file made for it, in place like the report files; a failure is
    // reported as the text writer reports it, and the run goes on.
    try {
        files::writeInPlace(indexPath_, prepareRootFile(files_));
    } catch (const IoError& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
    *out << birthDataRecord() << '\n';
    *out << viewerCommandLine(indexPath_) << '\n';
    out->flush();
    // Counted before the viewer is started, so a report whose viewer fails to start still counts.
    updateReportLog();
    try {
        launcher_->start(kViewerProgram, viewerArguments(indexPath_), kxConstants::kxRootPath());
        viewerStarted_ = true;
    } catch (const IoError& e) {
        Messages::showCriticalErrorMessage(e.what());
    }
}

std::string ReportRun::newTempFile(const std::string& prefix) const {
    std::string path = paths::join(reportFolder(), prefix + "XXXXXX.tmp");
    // The 4 is the length of ".tmp": mkostemps keeps that suffix, replaces the six X before it and
    // writes the final name back into path. O_CLOEXEC keeps the descriptor from passing to a
    // program started meanwhile.
    const int fd = ::mkostemps(path.data(), 4, O_CLOEXEC);
    if (fd < 0) throw IoError(paths::join(reportFolder(), prefix + "*.tmp") + " (" + ::strerror(errno) + ")");
    ::close(fd);
    return path;
}

std::vector<std::string> ReportRun::prepareTempFile() {
    std::vector<std::string> made;
    made.reserve(reportFiles().size());
    for (const ReportFile& f : reportFiles()) made.push_back(newTempFile(f.prefix));
    return made;
}

std::string ReportRun::prepareRootFile(const std::vector<std::string>& files) const {
    // Nine paths are enough, as row 9 is not listed. With 8 paths the message reads "Index 8 out
    // of bounds for length 8".
    if (files.size() < kIndexedFiles)
        throw IndexError("Index " + std::to_string(files.size()) + " out of bounds for length " +
                         std::to_string(files.size()));
    std::string text = "KX-Viewer-Files(1.0)\r\n";
    // The caption is one line: a line break in the name must not add an entry of its own.
    std::string name = userName_.empty() ? std::string("Untitled") : userName_;
    // The cast matters where char is signed: bytes of a UTF-8 name from 128 up would otherwise be
    // negative, count as below 32 and be blanked.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    text += "Section Caption = \"Orvantis Horoscope [" + name + "]\"\r\n";
    for (size_t i = 0; i < kIndexedFiles; ++i) {
        if (i == kTransitFile && userDefinedAyanamsa()) continue;
        text += std::string("Section Description = \"") + reportFiles()[i].caption + "\" Filename = \"" + files[i] +
                "\"\r\n";
    }
    return text;
}

std::string ReportRun::birthDataRecord() const { return BirthDataRecord::make(lsgn.Input, context_); }

std::string ReportRun::viewerCommandLine(const std::string& indexPath) const {
    std::string line = std::string("\"") + kViewerProgram + "\" \"[" + indexPath + "]\" \"" + kCallerTag + "\" \"[" +
                       birthDataRecord() + "]\"";
    if (context_.ShowCaptcha) line += " \"[CAPTCHA]\" ";
    return line;
}

// Holds the same fields in the same order as viewerCommandLine, without the quotes and the program
// name; a new field has to go into both.
std::vector<std::string> ReportRun::viewerArguments(const std::string& indexPath) const {
    std::vector<std::string> args{"[" + indexPath + "]", kCallerTag, "[" + birthDataRecord() + "]"};
    if (context_.ShowCaptcha) args.push_back("[CAPTCHA]");
    return args;
}

void ReportRun::updateReportLog() { ReportLog::update(lsgn.clock()); }

void ReportRun::stepUp(bool done) {
    strip_.stepUp(done);
    // The strip has already moved, so the callback sees the new state. The test is needed because
    // calling an empty std::function throws.
    if (onProgress) onProgress(strip_);
}

}  // namespace hv
