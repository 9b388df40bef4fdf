// horavel-bench report: one birth record becomes a whole report without the GUI. The report run
// writes the ten report files and the viewer index into --out DIR, the birth-data record goes to
// DIR/birthdata.xml, and a recording launcher stands in for the viewer. --place names the place of
// birth for the personal details; --country and --state, as a place record carries them, go into
// the birth-data record. Prints the time of each
// stage (chart, sections, files) and the peak memory as JSON; with --repeat N, the time per report
// of N reports (each report's files replace the previous one's). With --today YYYY-MM-DD the
// sections that compare with the current date (dasa remedies, transits, favourable periods) take
// noon of that day instead, so that the same birth gives the same files on any day.
//
// The data set is the build's program folder (HORAVEL_DATA_DIR overrides it). The per-user folder
// (the report log replog.db, install.info, the regional calendars) is DIR/user/, provisioned from
// the program folder as the program does at start, unless HORAVEL_USER_DIR names another; the real
// one is never touched.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>

#include "bench/BenchCommand.h"
#include "bench/BirthOptions.h"
#include "bench/Json.h"
#include "bench/StderrSilencer.h"
#include "foundation/Calendar.h"
#include "foundation/FileBytes.h"
#include "foundation/InstallInfo.h"
#include "foundation/Messages.h"
#include "foundation/Paths.h"
#include "foundation/SettingsDefaults.h"
#include "foundation/UserFolderSetup.h"
#include "report/EngineAstroSource.h"
#include "report/Horavel.h"
#include "report/ReportRun.h"

#ifndef HV_PROGRAM_DIR
#define HV_PROGRAM_DIR ""
#endif

namespace hv::bench {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Keeps the viewer's arguments instead of starting it.
class RecordingLauncher : public ViewerLauncher {
public:
    void start(const std::string&, const std::vector<std::string>& args, const std::string&) override {
        lastArgs = args;
    }
    std::vector<std::string> lastArgs;
};

// Counts the messages the report raises (sections without content) and keeps the first few.
class CountingSink : public MessageSink {
public:
    void critical(const std::string& details) override { note(details); }
    void box(const std::string&, const std::string& text, int) override { note(text); }
    bool question(const std::string&, const std::string&) override { return false; }
    int count = 0;
    std::vector<std::string> first;

private:
    void note(const std::string& text) {
        std::lock_guard lock(mutex_);
        ++count;
        if (first.size() < 5) first.push_back(text);
    }
    std::mutex mutex_;
};

// The request as the Generate road fills it: the birth record of the options, the default
// settings of the report language, the chosen chart style and ayanamsa.
VendralInput requestFrom(const BenchOptions& o) {
    const TkxJCoreInput birth = birthInputFrom(o);
    const PersonalData& p = birth.BirthDet.person;
    const std::string lang = o.get("lang", "ENG");
    const auto& codes = SettingsDefaults::languages();
    if (std::find(codes.begin(), codes.end(), lang) == codes.end())
        throw BenchUsageError("--lang must be one of ENG, MAL, TEL, TAM, MAR, KAN, HIN, BEN, ORI");
    const HoravelSettings s = SettingsDefaults::record(lang);

    VendralInput in;
    in.AyanamsaSetting = birth.Ayanamsa;
    in.AyanamsaBaseYear = birth.UserDefAyanamsaBaseYear;
    in.AyanamsaPrecision = birth.UserDefAyanamsaPrecision;
    in.AyanamsaName = s.AyanamsaName;
    in.BirthDay = p.BirthDay, in.BirthMonth = p.BirthMonth, in.BirthYear = p.BirthYear;
    in.BirthHour = p.BirthHour, in.BirthMinute = p.BirthMinute, in.BirthSecond = p.BirthSecond;
    in.LatDegree = p.LatDegree, in.LatMinute = p.LatMinute, in.LatDirection = p.LatDirection;
    in.LongDegree = p.LongDegree, in.LongMinute = p.LongMinute, in.LongDirection = p.LongDirection;
    in.TimeCorrection = p.TimeCorrection;
    in.TimeZoneHour = p.TimeZoneHour, in.TimeZoneMin = p.TimeZoneMin, in.TimeZoneDir = p.TimeZoneDir;
    applyLanguageSettings(in, s);
    in.Gender = p.Gender;
    in.Name = o.get("name", "");
    in.Place = o.get("place", "");
    in.ReportLanguage = lang;
    in.ReportType = "REP";
    in.ChartStyle = o.getInt("style", s.Chart, 1, 5);
    return in;
}

// Points the folder layer at the build's data set and the report log at the output folder.
void useBenchFolders(const std::string& out) {
    if (!std::getenv("HORAVEL_DATA_DIR") && !std::getenv("HORAVEL_PROGRAM_DIR") && *HV_PROGRAM_DIR) {
        paths::setOverride(paths::Folder::Program, std::string(HV_PROGRAM_DIR) + "/");
        paths::setOverride(paths::Folder::Data, std::string(HV_PROGRAM_DIR) + "/DATA/");
    }
    if (!std::getenv("HORAVEL_USER_DIR")) paths::setOverride(paths::Folder::User, out + "user/");
}

struct Stages {
    double chart = 0, sections = 0, files = 0;
    double total() const { return chart + sections + files; }
};

long peakKilobytes() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

int runReport(const std::vector<std::string>& args) {
    std::set<std::string> known = birthOptionNames();
    known.insert({"name", "place", "country", "state", "lang", "style", "out", "repeat", "today"});
    BenchOptions options(args, known);
    const VendralInput request = requestFrom(options);
    const int repeat = options.getInt("repeat", 1, 1, 1000000);
    std::string out = options.required("out");
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (!std::filesystem::is_directory(out)) throw BenchUsageError("--out must name a folder that can be made");
    out = std::filesystem::canonical(out).string() + "/";
    useBenchFolders(out);
    auto sink = std::make_shared<CountingSink>();
    const auto previousSink = Messages::setSink(sink);

    // As the program does at start: the per-user folder, and the engine as the computation.
    UserFolderSetup::run();
    sink->count = 0;  // what the set-up reported stays among the first messages shown
    installEngineAstroSource();
    const AstroSourceFactory factory = defaultAstroSourceFactory();
    // As the Generate road does before the first report.
    TimeZone::setDefault(TimeZone(330, "IST"));
    ReportClock clock = systemClock();
    if (options.has("today")) {
        const std::vector<int> today = dateOption(options, "today");
        clock = fixedClock(Calendar(today[0], today[1] - 1, today[2], 12));
    }
    ReportRunContext context;
    context.folder = out;
    context.installationId = InstallInfo::installationId();
    context.storedEmail = InstallInfo::storedEmail();
    // Country and state as a place record carries them; the record keeps them, the pages show the place.
    context.Country = options.get("country", "");
    context.State = options.get("state", "");

    Stages sum;
    std::vector<std::string> files;
    std::string indexPath, record;
    bool viewerStarted = false;
    int missing = 0;  // resource and data-pointer misses, which the sections write to standard error
    {
        StderrSilencer quiet(true);  // every section name and trace line goes to standard error
        for (int i = 0; i < repeat; ++i) {
            for (const std::string& f : files) std::filesystem::remove(f, ec);
            if (!indexPath.empty()) std::filesystem::remove(indexPath, ec);

            auto t = Clock::now();
            Horavel facade;
            facade.astroSourceFactory = factory;
            facade.clock = clock;
            facade.Input = request;
            facade.versionSerialNo = "Horavel-Lite";
            facade.process();
            sum.chart += msSince(t);

            auto launcher = std::make_shared<RecordingLauncher>();
            ReportRun run(facade, context, launcher);
            std::ostringstream lines;  // the record and the command line the run logs
            run.out = &lines;
            t = Clock::now();
            run.computeSections();
            sum.sections += msSince(t);
            t = Clock::now();
            run.writeReport();
            sum.files += msSince(t);

            files = run.files();
            indexPath = run.indexPath();
            record = run.birthDataRecord();
            viewerStarted = run.viewerStarted();
        }
        std::istringstream lines(quiet.kept());
        for (std::string line; std::getline(lines, line);)
            if (line.find("RcTagException") != std::string::npos ||
                line.find("DataPointerException") != std::string::npos)
                ++missing;
    }
    Messages::setSink(previousSink);
    files::writeAll(out + "birthdata.xml", record + "\n");  // a failed write raises, and the command fails

    JsonWriter json;
    json.beginObject();
    json.key("repeat").number(repeat);
    json.key("chart_ms").number(sum.chart / repeat);
    json.key("sections_ms").number(sum.sections / repeat);
    json.key("files_ms").number(sum.files / repeat);
    json.key("ms_per_report").number(sum.total() / repeat);
    json.key("peak_memory_mb").number(peakKilobytes() / 1024.0);
    json.key("messages").number(sink->count / repeat);
    json.key("missing_resources").number(missing / repeat);
    json.key("viewer_started").boolean(viewerStarted);
    json.key("index").text(indexPath);
    json.key("record").text(out + "birthdata.xml");
    json.key("files").beginList();
    for (const std::string& f : files) json.text(f);
    json.endList();
    json.endObject();
    std::cout << json.str() << "\n";
    for (const std::string& m : sink->first) std::cerr << "report message: " << m << "\n";
    // A report with a missing resource or any other error message is no success.
    if (missing > 0 || sink->count > 0) {
        std::cerr << "horavel-bench report: " << missing << " missing resources and " << sink->count
                  << " error messages: the report is incomplete\n";
        return 1;
    }
    return viewerStarted ? 0 : 1;
}

const BenchCommandRegistration registration(
    "report",
    birthUsage() + " [--name NAME] [--place NAME [--country C] [--state S]] [--lang ENG|MAL|...] [--style 1..5]"
                   " [--today YYYY-MM-DD] --out DIR [--repeat N]",
    runReport);

}  // namespace

}  // namespace hv::bench
