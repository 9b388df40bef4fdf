// The report files of real births, byte for byte: each birth in every chart style through the bench
// program's report command on a fixed "today", compared with the digests stored under golden/.
// A deliberate change of the report text is recorded by running the test with HV_GOLDEN_UPDATE=1
// (scripts/update-golden.sh), which writes the digests instead of comparing them.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/bench/BenchProcess.h"

namespace {

using hv::test::BenchFolder;
using hv::test::BenchResult;
using hv::test::slurp;

// FNV-1a over the bytes: a change anywhere changes the digest.
std::string digest(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    std::ostringstream s;
    s << std::hex << h << ' ' << std::dec << bytes.size();
    return s.str();
}

// The files of one report by their stable name: the tab prefix of a report file (HVCALC...), the
// viewer index with the folder and the random name parts taken out, and the birth-data record less
// the installation's random identifier.
std::map<std::string, std::string> reportDigests(const BenchFolder& folder) {
    static const std::regex randomName("\"[^\"]*/(HV[A-Z]+)[A-Za-z0-9]{6}\\.tmp\"");
    std::map<std::string, std::string> files;
    for (const std::string& name : folder.reportFiles()) {
        const std::string bytes = slurp(folder.out + "/" + name);
        if (name.rfind("KxviewCall", 0) == 0)
            files["index"] = digest(std::regex_replace(bytes, randomName, "\"$1\""));
        else
            files[name.substr(0, name.size() - 10)] = digest(bytes);  // less XXXXXX.tmp
    }
    static const std::regex installationId("<HVID>[^<]*</HVID>");
    files["birthdata.xml"] = digest(std::regex_replace(slurp(folder.out + "/birthdata.xml"), installationId, "<HVID/>"));
    return files;
}

std::string lines(const std::map<std::string, std::string>& files) {
    std::string text;
    for (const auto& [name, d] : files) text += name + " " + d + "\n";
    return text;
}

struct GoldenCase {
    int birth;
    int style;
};

class ReportGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ReportGoldenTest, ReportFilesMatchTheStoredDigests) {
    const hv::test::RealBirth& b = hv::test::kRealBirths[GetParam().birth];
    const std::string style = std::to_string(GetParam().style);
    BenchFolder folder;
    const BenchResult r = folder.bench({"report", "--date", b.date, "--time", b.time, "--zone", b.zone, "--lat", b.lat,
                                        "--lon", b.lon, "--gender", b.gender, "--style", style, "--name", "Asha",
                                        "--lang", "ENG", "--today", "2024-06-15", "--out", folder.out});
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string actual = lines(reportDigests(folder));

    const std::string stored = std::string(HV_TEST_SOURCE_DIR) + "/golden/birth" +
                               std::to_string(GetParam().birth + 1) + "-style" + style + ".txt";
    if (const char* update = std::getenv("HV_GOLDEN_UPDATE"); update && *update == '1') {
        std::ofstream(stored, std::ios::binary) << actual;
        GTEST_SKIP() << "wrote " << stored;
    }
    EXPECT_EQ(slurp(stored), actual) << "stored in " << stored
                                     << "; after a deliberate text change run scripts/update-golden.sh";
}

std::vector<GoldenCase> everyBirthInEveryStyle() {
    std::vector<GoldenCase> cases;
    for (int birth = 0; birth < static_cast<int>(std::size(hv::test::kRealBirths)); ++birth)
        for (int style = 1; style <= 5; ++style) cases.push_back({birth, style});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(RealBirths, ReportGoldenTest, ::testing::ValuesIn(everyBirthInEveryStyle()),
                         [](const auto& info) {
                             return "Birth" + std::to_string(info.param.birth + 1) + "Style" +
                                    std::to_string(info.param.style);
                         });

}  // namespace
