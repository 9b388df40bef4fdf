/*
 * Drives whole report runs inside a sandbox and checks everything they leave behind: section
 * texts, report files, index, birth data record, report log, progress events and the viewer start.
 * A request and a context go into makeRun. processReport then computes the listed sections, builds
 * the final report's list, writes the files and the index that names them, counts the report and
 * hands index and record to the viewer. Tests that build a run write the report lists first. The
 * sandbox and the recording launcher last for a whole test, so a second run adds to what the first
 * one left.
 */
#include "report/ReportRun.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/JavaText.h"
#include "foundation/XML.h"
#include "platform/system/CommandLine.h"
#include "report/BirthDataRecord.h"
#include "report/ReportLog.h"
#include "tests/report/ReportRunSupport.h"

namespace hv {
namespace {

using test::fileText;
using test::ReportRunTest;

// Eight names, and the progress and index tests count on that number: 8 steps for a full run, 7
// when TransitForcast is left out. Adding a name here changes those expectations.
const std::vector<std::string> kSections{"Introduction", "Ganesha", "JananeeSloka", "FirstPage", "DasaIntro",
                                         "TransitForcast", "Greetings", "Support"};

// The stored texts of the named sections, run together as a report file holds them.
std::string joined(Horavel& h, const std::vector<std::string>& names) {
    // A name without a stored text adds nothing; the count() check comes first because at() would
    // throw for it.
    std::string text;
    for (const std::string& n : names)
        if (h.ReportList().count(n)) text += h.ReportList().at(n);
    return text;
}

// The split gives no empty last piece for the closing CR LF, so the size of the result is the
// number of index lines.
std::vector<std::string> lines(const std::string& text) { return split(text, "\r\n"); }

// The one test that follows a run from end to end. Position ties its parts together: files()[i],
// reportFiles()[i] and captions[i] all speak of the same file, so a reordering in one place must
// be made in the others.
TEST_F(ReportRunTest, AFullRunWritesTheFilesTheIndexTheRecordAndStartsTheViewer) {
    // Default, the first word of the template line, is only the template's name. PrepareHeader
    // takes its place in the print preview, and the other two names are kept in order.
    test::writeReportLists(box, kSections, "Default,Introduction,DasaIntro");
    VendralInput in = test::sampleRequest();
    ReportRunContext context;
    context.Country = "India";
    context.State = "Kerala";
    context.installationId = "ID-1";
    context.ownerName = "Owner";
    auto run = makeRun(in, context);
    run->processReport();

    // Ten new files of the private folder, named from their prefixes.
    const std::vector<std::string>& files = run->files();
    // An ASSERT, because the code below indexes up to files[9] and must not run on a shorter list.
    ASSERT_EQ(files.size(), 10u);
    for (size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path p(files[i]);
        EXPECT_EQ(p.parent_path().string() + "/", box.temp());
        EXPECT_TRUE(startsWith(p.filename().string(), ReportRun::reportFiles()[i].prefix)) << files[i];
        EXPECT_TRUE(endsWith(files[i], ".tmp"));
        EXPECT_TRUE(std::filesystem::exists(p));
    }
    // The tenth file is made along with the rest but gets no text, which is why the loop below
    // stops before 9 and the index has only nine entries.
    EXPECT_EQ(fileText(files[9]), "");

    // Each file holds its writer's sections; the final report the working template's, with the
    // header in place of the template name and the closing pages after them.
    EXPECT_EQ(*facade_->printPreview,
              (std::vector<std::string>{"PrepareHeader", "Introduction", "DasaIntro", "Greetings", "Disclaimer", "Support"}));
    EXPECT_EQ(fileText(files[0]), joined(*facade_, *facade_->printPreview));
    EXPECT_NE(fileText(files[0]).find("Owner"), std::string::npos);  // Greetings got the owner name
    for (size_t i = 1; i < 9; ++i)
        EXPECT_EQ(fileText(files[i]), joined(*facade_, Horavel::tabSections(ReportRun::reportFiles()[i].writer))) << i;
    EXPECT_NE(fileText(files[1]).find("<h1>Introduction</h1>"), std::string::npos);

    // The index names nine files under their captions, every line ended by CR LF.
    const std::string index = fileText(run->indexPath());
    EXPECT_TRUE(startsWith(std::filesystem::path(run->indexPath()).filename().string(), "KxviewCall"));
    std::string expected = "KX-Viewer-Files(1.0)\r\nSection Caption = \"Orvantis Horoscope [Arun]\"\r\n";
    const char* captions[] = {"&Print Preview", "&Introduction", "&Calculations", "&Analysis", "&Predictions",
                              "&Dasa Predictions", "&Transit Forecast", "&Favourable Periods",
                              "&AshtakaVarga Prediction"};
    for (size_t i = 0; i < 9; ++i)
        expected += std::string("Section Description = \"") + captions[i] + "\" Filename = \"" + files[i] + "\"\r\n";
    EXPECT_EQ(index, expected);

    // Degrees and minutes are set side by side with a point and are not decimal degrees: 76
    // degrees 57 minutes gives 76.57, 8 degrees 29 minutes gives 8.29, and the zone of 5 hours 30
    // minutes gives 5.30. HVID, CNTRY and STATE come from the context, the other values from the
    // request.
    const std::string record =
        "<DT><HVID>ID-1</HVID><NAME>Arun</NAME><GENDER>M</GENDER><DAY>15</DAY><MONTH>3</MONTH><YEAR>1980</YEAR>"
        "<HR>10</HR><MIN>30</MIN><SEC>0</SEC><LONG>76.57</LONG><LAT>8.29</LAT><LONGDIR>E</LONGDIR><LATDIR>N</LATDIR>"
        "<TZONE>5.30</TZONE><TZONEDIR>E</TZONEDIR><LANG>ENG</LANG><CHSTYLE>1</CHSTYLE><EMAIL>NotEntered</EMAIL>"
        "<TCORR>0</TCORR><CNTRY>India</CNTRY><STATE>Kerala</STATE><CITY>Thiruvananthapuram</CITY></DT>";
    EXPECT_EQ(run->birthDataRecord(), record);
    const std::string commandLine = "\"KXVIEW.EXE\" \"[" + run->indexPath() + "]\" \"[HORAVEL]\" \"[" + record + "]\"";
    EXPECT_EQ(output.str(), record + "\n" + commandLine + "\n");

    // The viewer: one argument per quoted field, started in the program folder.
    const auto starts = launcher->recorded();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, "KXVIEW.EXE");
    // The same three fields as in the logged command line, but without the double quotes: there
    // they only mark where a field begins and ends, while here each field is already an argument
    // of its own. The square brackets belong to the value.
    EXPECT_EQ(starts[0].args,
              (std::vector<std::string>{"[" + run->indexPath() + "]", "[HORAVEL]", "[" + record + "]"}));
    EXPECT_EQ(starts[0].workDir, box.program());
    EXPECT_TRUE(run->viewerStarted());

    // Scramble undoes itself, so the same call that hides the log's text also makes it readable.
    // Month and day are written without leading zeros.
    EXPECT_EQ(KxTextFiles::Scramble(box.read("user/replog.db")), "&date=2026-6-1&count=1");
}

// Setting 4 is compared with setting 0 over the same section list. The transit forecast has to
// vanish from three places together: the computed sections, the tab writers and the index.
TEST_F(ReportRunTest, TheUserDefinedAyanamsaLeavesOutTheTransitForecast) {
    test::writeReportLists(box, kSections, "Default");
    for (const char* ayanamsa : {"0", "4"}) {
        SCOPED_TRACE(ayanamsa);
        VendralInput in = test::sampleRequest();
        in.AyanamsaSetting = ayanamsa;
        auto run = makeRun(in);
        int steps = 0;
        // Counts the section steps only. The closing event arrives with the cover hidden and would
        // otherwise make 9 of the 8 sections.
        run->onProgress = [&](const ProgressStrip& s) { steps += s.coverHidden ? 0 : 1; };
        ::testing::internal::CaptureStderr();
        run->processReport();
        // Each step and writer called puts its name on a line of its own on stderr, so counting
        // equal lines shows how often each one ran.
        const std::vector<std::string> called = split(::testing::internal::GetCapturedStderr(), "\n");
        const bool userDefined = std::string(ayanamsa) == "4";
        const auto count = [&](const char* name) { return std::count(called.begin(), called.end(), name); };

        EXPECT_EQ(count("TransitForcast"), userDefined ? 0 : 1);
        EXPECT_EQ(count("TransitForecastTab"), userDefined ? 0 : 1);
        EXPECT_EQ(steps, userDefined ? 7 : 8);
        const std::string index = fileText(run->indexPath());
        // Two heading lines and nine files make 11; without the transit forecast there are 10.
        EXPECT_EQ(lines(index).size(), userDefined ? 10u : 11u);
        // The file at position 6 is still made, so later files keep their positions, but the
        // viewer is not told of it and it stays empty.
        EXPECT_EQ(index.find(run->files()[6]) == std::string::npos, userDefined);
        EXPECT_EQ(index.find("&Transit Forecast") == std::string::npos, userDefined);
        if (userDefined) {
            EXPECT_EQ(fileText(run->files()[6]), "");
        }
        // The launcher is shared by both passes: one start after setting 0, two after setting 4.
        EXPECT_EQ(launcher->recorded().size(), userDefined ? 2u : 1u);
    }
}

// The strip is 377 wide. 377 / 3 = 125.67 gives 126, 377 / 2 = 188.5 goes up to 189, and 377 / 800
// = 0.47 goes down to 0, so with very many sections the cover does not move at all.
TEST(ProgressStrip, StepIsTheStripWidthPerSectionRoundedHalfUp) {
    const std::pair<int, int> cases[] = {{29, 13}, {3, 126}, {1, 377}, {2, 189}, {377, 1}, {800, 0}};
    for (const auto& [n, step] : cases) {
        ProgressStrip s;
        s.setSections(n);
        EXPECT_EQ(s.step, step) << n;
    }
    // No sections would mean a division by zero; the step is 1 instead.
    ProgressStrip none;
    none.setSections(0);
    EXPECT_EQ(none.step, 1);
}

// Only computeSections runs here, so the events and the names on stderr come from the sections
// alone, without the tab writers.
TEST_F(ReportRunTest, EachListedLineIsOneProgressStepAndTheLastHidesTheCover) {
    // The empty line reaches the dispatcher as the empty name and still counts.
    test::writeReportLists(box, {"Introduction", "", "FirstPage"}, "Default");
    auto run = makeRun(test::sampleRequest());
    std::vector<std::pair<int, bool>> seen;
    run->onProgress = [&](const ProgressStrip& s) { seen.emplace_back(s.coverX, s.coverHidden); };
    ::testing::internal::CaptureStderr();
    run->computeSections();
    const std::string called = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(called, "Introduction\n\nFirstPage\n");
    // Three lines give a step of 126, and the rounding carries the cover to 378, one past the
    // width of 377. The closing event does not move it again and only sets the hidden flag.
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{126, false}, {252, false}, {378, false}, {378, true}}));
}

// The first word of the template line is replaced whatever it says: FirstPage is lost in the first
// case although it is also the name of a section. An empty line still gives the header, and an
// empty name between two commas keeps its place.
TEST_F(ReportRunTest, TheFinalReportListStartsWithTheHeaderAndEndsWithTheClosingPages) {
    const std::vector<std::string> closing{"Greetings", "Disclaimer", "Support"};
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"FirstPage,PersonalDetails", {"PrepareHeader", "PersonalDetails"}},
        {"Introduction", {"PrepareHeader"}},
        {"", {"PrepareHeader"}},
        {"Default,Yogas,,Analysis", {"PrepareHeader", "Yogas", "", "Analysis"}},
    };
    for (const auto& [line, head] : cases) {
        test::writeReportLists(box, {}, line);
        auto run = makeRun(test::sampleRequest());
        std::vector<std::string> expected = head;
        expected.insert(expected.end(), closing.begin(), closing.end());
        EXPECT_EQ(run->printPreviewList(), expected) << line;
    }
}

TEST_F(ReportRunTest, AnEmptyNameIsUntitledInTheCaption) {
    test::writeReportLists(box, {"Introduction"}, "Default");
    VendralInput in = test::sampleRequest();
    in.Name = "";
    auto run = makeRun(in);
    run->processReport();
    // Entry 1 is the caption, since entry 0 holds the format line.
    EXPECT_EQ(lines(fileText(run->indexPath()))[1], "Section Caption = \"Orvantis Horoscope [Untitled]\"");
}

// A line break in the name must not add an index line (the viewer would open it as a tab).
TEST_F(ReportRunTest, TheCaptionIsOneLine) {
    test::writeReportLists(box, {"Introduction"}, "Default");
    VendralInput in = test::sampleRequest();
    // CR, LF and tab each become one space, so the break after Ann leaves two spaces and the
    // closing tab one. Quotes inside the name stay as they are.
    in.Name = "Ann\r\nSection Description = \"&X\" Filename = \"/etc/passwd\"\t";
    auto run = makeRun(in);
    run->processReport();
    const auto indexLines = lines(fileText(run->indexPath()));
    EXPECT_EQ(indexLines[1],
              "Section Caption = \"Orvantis Horoscope [Ann  Section Description = \"&X\" Filename = \"/etc/passwd\" ]\"");
    // The file entries start at index 2; none of them may have picked up the path from the name.
    for (size_t i = 2; i < indexLines.size(); ++i) EXPECT_EQ(indexLines[i].find("/etc/passwd"), std::string::npos);
}

// Line and arguments can be asked for without a run, so any index path will do. The flag adds a
// fourth field behind the record, and the logged line then ends in a blank that the argument list
// does not have.
TEST_F(ReportRunTest, TheCaptchaArgumentFollowsTheRecordWhenAsked) {
    test::writeReportLists(box, {"Introduction"}, "Default");
    for (bool captcha : {false, true}) {
        ReportRunContext context;
        context.ShowCaptcha = captcha;
        auto run = makeRun(test::sampleRequest(), context);
        const std::string line = run->viewerCommandLine("/t/KxviewCall1.tmp");
        const std::vector<std::string> args = run->viewerArguments("/t/KxviewCall1.tmp");
        if (captcha) {
            EXPECT_TRUE(endsWith(line, "</DT>]\" \"[CAPTCHA]\" ")) << line;
            ASSERT_EQ(args.size(), 4u);
            EXPECT_EQ(args[3], "[CAPTCHA]");
        } else {
            EXPECT_TRUE(endsWith(line, "</DT>]\"")) << line;
            EXPECT_EQ(args.size(), 3u);
        }
    }
}

// Fault mended: values went into the record unescaped, so "&" made it unreadable XML and a double
// quote ended the viewer's argument field early.
TEST_F(ReportRunTest, RecordValuesAreEscapedAndStayOneArgument) {
    // The logged line and the argument list are built from the same record and must agree. This
    // holds because a double quote in a value becomes &quot; before the line is quoted, leaving
    // only the field quotes for splitCommandLine to see.
    test::writeReportLists(box, {"Introduction"}, "Default");
    VendralInput in = test::sampleRequest();
    in.Name = "Ann \"Tiny\" <O'Neil>";
    in.Place = "Port of Spain";
    ReportRunContext context;
    context.Country = "Trinidad & Tobago";
    context.State = "Trinidad & Tobago";
    auto run = makeRun(in, context);
    const std::string record = run->birthDataRecord();
    EXPECT_NE(record.find("<NAME>Ann &quot;Tiny&quot; &lt;O&apos;Neil&gt;</NAME>"), std::string::npos);
    EXPECT_NE(record.find("<CNTRY>Trinidad &amp; Tobago</CNTRY><STATE>Trinidad &amp; Tobago</STATE>"),
              std::string::npos);
    EXPECT_NE(record.find("<CITY>Port of Spain</CITY>"), std::string::npos);

    const std::string index = box.temp() + "KxviewCall0.tmp";
    std::vector<std::string> logged = platform::splitCommandLine(run->viewerCommandLine(index));
    ASSERT_FALSE(logged.empty());
    logged.erase(logged.begin());  // the program word
    EXPECT_EQ(logged, run->viewerArguments(index));
    // All five XML special characters are replaced, while the two bytes of a UTF-8 letter pass
    // through unchanged.
    EXPECT_EQ(XML::escape("a&b<c>d\"e'f\xC3\xA9"), "a&amp;b&lt;c&gt;d&quot;e&apos;f\xC3\xA9");
}

// Fault mended: a log without a readable count stopped every later report; it now counts as 0.
TEST_F(ReportRunTest, TheReportLogCountsOnFromWhatItCanRead) {
    // Each pair is the stored text and the count after one update. 12 becomes 13; a missing,
    // empty, partly numeric (1x) or negative (-4) count is taken as 0 and becomes 1.
    const std::pair<const char*, long long> cases[] = {
        {"&date=2026-3-7&count=12", 13}, {"", 1},          {"garbage", 1},
        {"&date=2026-3-7&count=", 1},    {"&count=1x", 1}, {"&count=-4", 1},
    };
    const Calendar today(2026, Calendar::MARCH, 7, 9, 5, 0);
    for (const auto& [stored, next] : cases) {
        box.write("user/replog.db", KxTextFiles::Scramble(stored));
        EXPECT_EQ(ReportLog::update(today), next) << stored;
        EXPECT_EQ(KxTextFiles::Scramble(box.read("user/replog.db")), "&date=2026-3-7&count=" + std::to_string(next));
    }
    // The last case left a count of 1, so this is exactly the text the file would hold if it were
    // stored plainly.
    EXPECT_NE(box.read("user/replog.db"), "&date=2026-3-7&count=1");  // stored scrambled

    // A missing log also starts from 0. The next update, on another date, replaces the date but
    // carries the count on, as it covers all reports and not one day's.
    std::filesystem::remove(box.user() + "replog.db");
    EXPECT_EQ(ReportLog::update(today), 1);
    EXPECT_EQ(ReportLog::update(Calendar(2026, Calendar::DECEMBER, 25)), 2);
    EXPECT_EQ(KxTextFiles::Scramble(box.read("user/replog.db")), "&date=2026-12-25&count=2");
    EXPECT_TRUE(messages->criticals().empty());
}

// The sections are computed before the template is read, so Introduction is already stored when
// IndexError leaves processReport. Nothing later has happened: no files, no viewer, no log entry.
TEST_F(ReportRunTest, ARunWithoutAWorkingTemplateStopsBeforeTheFiles) {
    test::writeReportLists(box, {"Introduction"}, "Default");
    std::filesystem::remove(box.data() + "REP_TPL/CurrentWorkingTpl.ust");
    auto run = makeRun(test::sampleRequest());
    EXPECT_THROW(run->processReport(), IndexError);
    EXPECT_TRUE(facade_->ReportList().count("Introduction"));
    EXPECT_TRUE(run->files().empty());
    EXPECT_TRUE(launcher->recorded().empty());
    EXPECT_FALSE(box.exists("user/replog.db"));
}

// A failed start does not throw and does not take back the count; it shows in the message and in
// viewerStarted().
TEST_F(ReportRunTest, AViewerThatCannotStartIsReportedAfterTheReportIsCounted) {
    test::writeReportLists(box, {"Introduction"}, "Default");
    launcher->failWith = "kxview: No such file or directory";
    auto run = makeRun(test::sampleRequest());
    EXPECT_NO_THROW(run->processReport());
    EXPECT_FALSE(run->viewerStarted());
    EXPECT_EQ(messages->criticals(), std::vector<std::string>{"kxview: No such file or directory"});
    EXPECT_EQ(KxTextFiles::Scramble(box.read("user/replog.db")), "&date=2026-6-1&count=1");
}

// Unlike a missing template, this failure stays inside processReport: one message names the path,
// and the run ends with no viewer and no log entry.
TEST_F(ReportRunTest, ReportFilesThatCannotBeMadeEndTheRunWithAMessage) {
    test::writeReportLists(box, {"Introduction"}, "Default");
    ReportRunContext context;
    context.folder = box.root() + "/missing/";
    auto run = makeRun(test::sampleRequest(), context);
    EXPECT_NO_THROW(run->processReport());
    ASSERT_EQ(messages->criticals().size(), 1u);
    EXPECT_NE(messages->criticals()[0].find("missing/HVPRNT"), std::string::npos) << messages->criticals()[0];
    EXPECT_TRUE(launcher->recorded().empty());
    EXPECT_FALSE(box.exists("user/replog.db"));
}

// Without the list there are no sections, so the single event is the closing one. The run goes on
// after its one message, makes all ten files and starts the viewer.
TEST_F(ReportRunTest, AMissingSectionListIsReportedAndTheFilesAreStillWritten) {
    test::writeReportLists(box, {}, "Default");
    std::filesystem::remove(box.data() + "REP_TPL/HoravelFullHoroscope.ust");
    auto run = makeRun(test::sampleRequest());
    int events = 0;
    run->onProgress = [&](const ProgressStrip&) { ++events; };
    run->processReport();
    EXPECT_EQ(events, 1);  // only the final step
    EXPECT_TRUE(facade_->ReportList().empty());
    EXPECT_EQ(messages->criticals().size(), 1u);
    EXPECT_EQ(launcher->recorded().size(), 1u);
    EXPECT_EQ(run->files().size(), 10u);
}

// Fault mended: the report files went under fixed names into the shared temporary folder.
TEST_F(ReportRunTest, EveryRunMakesNewFilesOfItsOwn) {
    // Both runs share one sandbox and one date, so equal names would collide here. The log shows
    // that each run was counted.
    test::writeReportLists(box, {"Introduction"}, "Default");
    auto first = makeRun(test::sampleRequest());
    first->processReport();
    auto second = makeRun(test::sampleRequest());
    second->processReport();
    for (size_t i = 0; i < 10; ++i) EXPECT_NE(first->files()[i], second->files()[i]);
    EXPECT_NE(first->indexPath(), second->indexPath());
    struct stat st {};
    ASSERT_EQ(::stat(first->files()[0].c_str(), &st), 0);
    // The mask 077 picks the group and other permission bits, all of which must be clear.
    EXPECT_EQ(st.st_mode & 077, 0u);  // readable by its owner only
    EXPECT_EQ(KxTextFiles::Scramble(box.read("user/replog.db")), "&date=2026-6-1&count=2");
}

}  // namespace
}  // namespace hv
