#pragma once
// A small report as the report run leaves it: the index file and two tab files (Print Preview with
// three pages, Calculations with the charts) copied from fixtures/ into a folder of their own,
// with the index naming their absolute paths.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace hv::test {

class ReportFixture {
public:
    explicit ReportFixture(const std::string& chartStyle = "csSouthIndian") {
        std::string templ = (std::filesystem::temp_directory_path() / "hvreport-XXXXXX").string();
        dir_ = ::mkdtemp(templ.data());
        const std::string src = std::string(HV_TEST_SOURCE_DIR) + "/fixtures/";
        write("HVPRNT1.tmp", read(src + "HVPRNT1.tmp"));
        write("HVCALC2.tmp", replaceAll(read(src + "HVCALC2.tmp"), "@STYLE@", chartStyle));
        write("KxviewCall1.tmp", replaceAll(read(src + "KxviewCall.tmp.in"), "@DIR@", dir_));
    }
    ~ReportFixture() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }
    std::string index() const { return dir_ + "/KxviewCall1.tmp"; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(dir_ + "/" + name, std::ios::binary) << content;
    }

    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
        for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
            text.replace(p, from.size(), to);
        return text;
    }

private:
    std::string dir_;
};

}  // namespace hv::test
