#pragma once
// Installs the plain fixture files of tests/foundation/fixtures into a sandbox the way the program
// folder and the per-user folder hold them: lines ended by CR LF, report resources under the main
// scramble, regional calendars under the calendar scramble.
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Scramble.h"
#include "tests/support/Sandbox.h"

namespace hv::test {

inline std::string fixturePath(const std::string& relative) {
    return std::string(HV_TEST_SOURCE_DIR) + "/fixtures/" + relative;
}

inline std::string withCrLf(const std::string& text) { return replaceAll(text, "\n", "\r\n"); }

// The report data: fixtures/report/... into the sandbox's data folder.
inline void installReportFixture(const Sandbox& box) {
    const std::filesystem::path root = fixturePath("report");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string plain((std::istreambuf_iterator<char>(in)), {});
        box.write("program/DATA/" + std::filesystem::relative(entry.path(), root).string(),
                  KxTextFiles::Scramble(withCrLf(plain)));
    }
}

// Calendar files are prepared with the calendar mask; the reader's calendar scramble undoes it
// for every printable character.
inline std::string calendarScrambled(const std::string& plain) {
    return scramble::xorKeepingLineEnds(withCrLf(plain), scramble::kCalendarMask);
}

inline void installCalendarFixture(const Sandbox& box) {
    const std::filesystem::path root = fixturePath("calendars");
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string plain((std::istreambuf_iterator<char>(in)), {});
        box.write("user/CALENDARS/" + entry.path().filename().string(), calendarScrambled(plain));
    }
}

}  // namespace hv::test
