#pragma once
// Golden row lists for the section tests: a row as key, type, value, reference and message
// arguments, compared row by row with the section's output so a failure names the row.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/VendralOutput.h"
#include "report/Vendral.h"
#include "tests/support/ResourceFixture.h"
#include "tests/report/ReportTestSupport.h"

namespace hv::test {

struct GoldenRow {
    std::string key, type, value, ref = "", extp = "";
};

inline std::string describe(const VendralOutput& r) {
    return "{" + r.Key + " | " + r.Type + " | " + r.Value + " | " + r.Ref + " | " + r.Extp + " | " + r.Style + "}";
}

// Every row equals its golden row; Style stays empty.
inline void expectRows(const std::vector<VendralOutput>& rows, const std::vector<GoldenRow>& golden,
                       const std::string& what = "") {
    ASSERT_EQ(rows.size(), golden.size()) << what;
    for (size_t i = 0; i < rows.size(); ++i) {
        const GoldenRow& g = golden[i];
        const VendralOutput& r = rows[i];
        EXPECT_TRUE(r.Key == g.key && r.Type == g.type && r.Value == g.value && r.Ref == g.ref && r.Extp == g.extp &&
                    r.Style.empty())
            << what << " row " << i << ": " << describe(r) << "\n expected {" << g.key << " | " << g.type << " | " << g.value
            << " | " << g.ref << " | " << g.extp << " | }";
    }
}

// The row of that key; a test failure and an empty row when there is none.
inline VendralOutput rowOf(const std::vector<VendralOutput>& rows, const std::string& key) {
    for (const VendralOutput& r : rows)
        if (r.Key == key) return r;
    ADD_FAILURE() << "no row " << key;
    return {};
}

// Captions: RC rows of key and resource key in pairs.
inline std::vector<GoldenRow> captions(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::vector<GoldenRow> out;
    for (const auto& [key, value] : pairs) out.push_back({key, "RC", value});
    return out;
}

inline std::vector<GoldenRow> operator+(std::vector<GoldenRow> a, const std::vector<GoldenRow>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A regional calendar of one language and method in the sandbox: the year 1155 of twelve months
// from 1 January to 31 December 1980, month and day as in the Gregorian calendar, named "Raudri".
inline void installRegionalYear1980(const Sandbox& box, const std::string& fileName) {
    box.write("user/CALENDARS/" + fileName,
              calendarScrambled("1155;1/1/1980 12:00:00 AM;12/31/1980 12:00:00 AM;31;29;31;30;31;30;31;31;30;31;30;"
                                "31;366;Raudri\n"));
}

}  // namespace hv::test
