// The bench program's report command end to end: a whole report headless into the output folder,
// its stage times as JSON, and the refusal of bad options.
#include <regex>

#include <gtest/gtest.h>

#include "tests/bench/BenchProcess.h"
#include "tests/data/Languages.h"
#include "tests/support/VisibleText.h"

namespace {

using hv::test::BenchResult;
using hv::test::slurp;

class ReportCommandTest : public ::testing::Test, protected hv::test::BenchFolder {
protected:
    std::vector<std::string> reportArgs() const {
        return {"report", "--date", "1980-03-15", "--time", "10:30:00", "--zone", "+05:30", "--lat", "08N29",
                "--lon", "076E57", "--name", "Arun & Co", "--out", out};
    }
};

TEST_F(ReportCommandTest, AWholeReportLandsInTheOutputFolder) {
    const BenchResult r = bench(reportArgs());
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* key : {"\"chart_ms\"", "\"sections_ms\"", "\"files_ms\"", "\"ms_per_report\"", "\"peak_memory_mb\""})
        EXPECT_NE(r.out.find(key), std::string::npos) << key;
    EXPECT_EQ(reportFiles().size(), 11u);  // ten report files and the index

    std::string index;
    for (const std::string& n : reportFiles())
        if (n.rfind("KxviewCall", 0) == 0) index = slurp(out + "/" + n);
    EXPECT_EQ(index.rfind("KX-Viewer-Files(1.0)\r\nSection Caption = \"Orvantis Horoscope [Arun & Co]\"\r\n", 0), 0u);
    EXPECT_NE(index.find("\"&AshtakaVarga Prediction\" Filename = \"" + out + "/HVASHTA"), std::string::npos);
    EXPECT_NE(slurp(out + "/birthdata.xml").find("<NAME>Arun &amp; Co</NAME>"), std::string::npos);
}

TEST_F(ReportCommandTest, RepeatedReportsLeaveTheLastReportsFiles) {
    std::vector<std::string> args = reportArgs();
    args.insert(args.end(), {"--repeat", "3", "--lang", "ENG", "--style", "3"});
    const BenchResult r = bench(args);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"repeat\":3"), std::string::npos) << r.out;
    EXPECT_EQ(reportFiles().size(), 11u);
    const std::string record = slurp(out + "/birthdata.xml");
    EXPECT_NE(record.find("<LANG>ENG</LANG><CHSTYLE>3</CHSTYLE>"), std::string::npos) << record;
}

// A language whose data set is missing gives a report full of gaps: the command says how many and
// fails, instead of exiting 0 after its error messages. A record that cannot be written fails too.
TEST_F(ReportCommandTest, MissingResourcesAndAFailedRecordWriteFailTheCommand) {
    const std::string data = root + "/data/";
    std::filesystem::copy(std::string(HV_TEST_PROGRAM_DIR) + "/DATA", data, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(data + "LANG/MAL");
    ::setenv("HORAVEL_DATA_DIR", data.c_str(), 1);
    std::vector<std::string> args = reportArgs();
    args.insert(args.end(), {"--lang", "MAL"});
    const BenchResult r = bench(args);
    ::unsetenv("HORAVEL_DATA_DIR");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(slurp(root + "/stderr").find("the report is incomplete"), std::string::npos);

    std::filesystem::remove(out + "/birthdata.xml");
    std::filesystem::create_directories(out + "/birthdata.xml");  // a folder where the record goes
    const BenchResult blocked = bench(reportArgs());
    EXPECT_EQ(blocked.status, 1);
    EXPECT_NE(slurp(root + "/stderr").find("birthdata.xml"), std::string::npos);
}

using hv::test::visibleText;

// Real births in every chart style, both genders and hemispheres, in every complete language: every
// text the report asks for is in the shipped files of the language (no missing resource or pointer
// line, no message), and no report file is left with a placeholder, an argument slot or an
// optional-block marker.
TEST_F(ReportCommandTest, RealBirthsGiveFinishedReportsInEveryCompleteLanguage) {
    const struct {
        const char *date, *time, *zone, *lat, *lon, *gender, *style;
    } births[] = {
        {"1990-05-17", "06:30:00", "+05:30", "10N01", "076E16", "M", "1"},
        {"1975-11-02", "23:50:00", "-05:00", "40N43", "074W00", "F", "2"},
        {"2003-01-09", "04:05:00", "+10:00", "33S52", "151E12", "F", "3"},
        {"1948-08-15", "00:10:00", "+05:30", "28N36", "077E12", "M", "4"},
        {"2015-12-31", "12:00:00", "+00:00", "51N30", "000W07", "M", "5"},
        {"1921-04-14", "18:45:00", "+05:30", "13N05", "080E17", "F", "1"},
    };
    const std::regex unfilled("\\[[A-Z]{3,4}_[A-Za-z0-9_]+\\]|<[A-Z]{3,4}_[A-Za-z0-9_]+>|\\{dash\\}|//:|://");
    const auto languages = hv::test::fullCheckLanguages();
    ASSERT_FALSE(languages.empty());
    for (const std::string& language : languages) {
        for (const auto& b : births) {
            SCOPED_TRACE(language + " " + b.date + " " + b.time + " style " + b.style);
            const BenchResult r = bench({"report", "--date", b.date, "--time", b.time, "--zone", b.zone, "--lat", b.lat,
                                         "--lon", b.lon, "--gender", b.gender, "--style", b.style, "--name", "Asha",
                                         "--lang", language, "--out", out});
            ASSERT_EQ(r.status, 0) << r.out;
            EXPECT_NE(r.out.find("\"messages\":0"), std::string::npos) << r.out;
            const std::string err = slurp(root + "/stderr");
            EXPECT_EQ(err.find("RcTagException"), std::string::npos) << err.substr(0, 2000);
            EXPECT_EQ(err.find("DataPointerException"), std::string::npos) << err.substr(0, 2000);
            for (const std::string& name : reportFiles()) {
                if (name.rfind("HV", 0) != 0) continue;
                const std::string text = visibleText(slurp(out + "/" + name));
                std::smatch m;
                EXPECT_FALSE(std::regex_search(text, m, unfilled)) << name << ": " << m.str();
            }
        }
    }
}

TEST_F(ReportCommandTest, BadOptionsAreRefused) {
    std::vector<std::string> noOut = reportArgs();
    noOut.resize(noOut.size() - 2);
    EXPECT_EQ(bench(noOut).status, 2);
    for (const auto& [name, value] : {std::pair{"--lang", "XYZ"}, {"--style", "6"}, {"--repeat", "0"}}) {
        std::vector<std::string> args = reportArgs();
        args.insert(args.end(), {name, value});
        EXPECT_EQ(bench(args).status, 2) << name;
    }
}

}  // namespace
