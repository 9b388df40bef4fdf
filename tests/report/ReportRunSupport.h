#pragma once
// The report run tests' common ground: a recording viewer launcher, the section list and current
// working template written into the sandbox's data folder, and a run over a prepared facade.
#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Errors.h"
#include "foundation/KxTextFiles.h"
#include "report/ReportRun.h"
#include "tests/report/ReportTestSupport.h"

namespace hv::test {

// Records every start; fails with IoError when `failWith` is set.
class RecordingLauncher : public ViewerLauncher {
public:
    struct Start {
        std::string program;
        std::vector<std::string> args;
        std::string workDir;
    };
    void start(const std::string& program, const std::vector<std::string>& args, const std::string& workDir) override {
        std::lock_guard lock(mutex);
        if (!failWith.empty()) throw IoError(failWith);
        starts.push_back({program, args, workDir});
    }
    std::vector<Start> recorded() {
        std::lock_guard lock(mutex);
        return starts;
    }
    std::string failWith;

private:
    std::mutex mutex;
    std::vector<Start> starts;
};

// The section list, one name a line, and the first line of the current working template.
inline void writeReportLists(const Sandbox& box, const std::vector<std::string>& sections,
                             const std::string& workingTemplate) {
    std::string list;
    for (const std::string& s : sections) list += s + "\r\n";
    box.write("program/DATA/REP_TPL/HoravelFullHoroscope.ust", KxTextFiles::Scramble(list));
    box.write("program/DATA/REP_TPL/CurrentWorkingTpl.ust", KxTextFiles::Scramble(workingTemplate + "\r\n"));
}

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ReportRunTest : public ReportTest {
protected:
    // A run over a prepared facade of the request, its output kept in `output`.
    std::unique_ptr<ReportRun> makeRun(const VendralInput& in, ReportRunContext context = {}) {
        facade_ = facade(in, sampleChart());
        facade_->versionSerialNo = "Horavel-Lite";
        auto run = std::make_unique<ReportRun>(*facade_, std::move(context), launcher);
        run->out = &output;
        return run;
    }

    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::ostringstream output;
    std::unique_ptr<Horavel> facade_;
};

}  // namespace hv::test
