#pragma once
// The report run without its window: every section of the full horoscope through the facade, the
// ten report files and the viewer index file, the birth-data record, the report log and the start
// of the report viewer. The window ProgressAnalyser runs processReport on its report thread and
// draws the progress strip; the bench runs the same steps with a recording launcher.
//
// The report files and the index file are new files (prefix, random part, ".tmp") of the run's
// private temporary folder, never fixed names in a shared folder. The record and the viewer's
// logged command line go to `out` (standard output), one line each. The viewer gets one argument
// per quoted field of that line, built directly as a vector and never parsed by a shell.
#include <array>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "report/Horavel.h"
#include "report/ProgressStrip.h"
#include "report/ReportRunContext.h"
#include "report/ViewerLauncher.h"

namespace hv {

class ReportRun {
public:
    struct ReportFile {
        const char* prefix;
        const char* writer;   // nullptr: created and left empty
        const char* caption;  // nullptr: not named in the index
    };
    // The ten report files in index order.
    static const std::array<ReportFile, 10>& reportFiles();
    // The viewer's name in the logged command line; the launcher maps it to the program folder's
    // viewer.
    static constexpr const char* kViewerProgram = "KXVIEW.EXE";
    static constexpr const char* kCallerTag = "[HORAVEL]";

    // The run holds the facade, which must have been prepared (process) and outlive the run.
    ReportRun(Horavel& facade, ReportRunContext context,
              std::shared_ptr<ViewerLauncher> launcher = ViewerLauncher::detached());

    // The whole run: computeSections, then writeReport. The failures the run reports itself (a
    // missing section list, report files or index file that cannot be made, a viewer that cannot
    // be started) go to Messages::showCriticalErrorMessage and end it normally; anything else
    // (a current working template without a first line) leaves it.
    void processReport();
    // Every section of the section list through CallMemberFunction, one progress step each, then
    // the final step. "TransitForcast" is skipped with the user-defined ayanamsa ("4").
    void computeSections();
    // The final report's list, the report files, the index, the record, the log and the viewer.
    void writeReport();

    // The ten new report files, in table order; raises IoError when one cannot be made.
    std::vector<std::string> prepareTempFile();
    // The index text: header, caption line and one line per written report file, each ended by
    // CR LF.
    std::string prepareRootFile(const std::vector<std::string>& files) const;
    // The birth-data record of the request.
    std::string birthDataRecord() const;
    // The command line as logged, and the argument vector the viewer is started with.
    std::string viewerCommandLine(const std::string& indexPath) const;
    std::vector<std::string> viewerArguments(const std::string& indexPath) const;
    // The final report's section list from the first line of the current working template.
    std::vector<std::string> printPreviewList() const;
    // Counts the report in replog.db on the facade's "today".
    void updateReportLog();
    // Moves the progress strip and tells onProgress.
    void stepUp(bool done);

    // Called on the run's thread after every change of the strip; the window forwards it by
    // queued signal to the GUI thread.
    std::function<void(const ProgressStrip&)> onProgress;
    // Where the record and the command line are written.
    std::ostream* out;

    const ProgressStrip& strip() const { return strip_; }
    const std::vector<std::string>& files() const { return files_; }
    const std::string& indexPath() const { return indexPath_; }
    const std::string& userName() const { return userName_; }
    const ReportRunContext& context() const { return context_; }
    // Whether the viewer was started.
    bool viewerStarted() const { return viewerStarted_; }
    // The folder of the report files: the context's, else the run's private temporary folder.
    std::string reportFolder() const;

private:
    bool userDefinedAyanamsa() const;
    // A new empty file folder + prefix + random part + ".tmp"; raises IoError.
    std::string newTempFile(const std::string& prefix) const;

    Horavel& lsgn;
    ReportRunContext context_;
    std::shared_ptr<ViewerLauncher> launcher_;
    ProgressStrip strip_;
    std::string userName_;
    std::vector<std::string> files_;
    std::string indexPath_;
    bool viewerStarted_ = false;
};

}  // namespace hv
