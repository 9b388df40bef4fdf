#pragma once
// Tests over the shipped English data: the built program folder's DATA/ as the data folder, a
// sandbox for the rest and a recording message sink. Skipped when the data folder is not built.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/Messages.h"
#include "foundation/Paths.h"
#include "report/EngineAstroSource.h"
#include "report/Horavel.h"
#include "tests/support/Sandbox.h"

namespace hv::test {

class ShippedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* program = std::getenv("HORAVEL_PROGRAM_DIR");
        if (!program) GTEST_SKIP() << "no program folder";
        const std::string data = std::string(program) + "/DATA/";
        if (!std::filesystem::exists(data + "TPL/TEMPLATES.REP")) GTEST_SKIP() << "the data folder is not built";
        paths::setOverride(paths::Folder::Data, data);
    }
    void TearDown() override { paths::setOverride(paths::Folder::Data, ""); }

    Sandbox box;
    ScopedRecordingSink messages;
};

// Prepares the facade over the engine for the request at the clock of 1 June 2026 and calls the
// steps; returns what they wrote to standard error.
template <typename Steps>
std::string runEngineSteps(Horavel& h, const VendralInput& in, const Steps& steps) {
    h.Input = in;
    h.astroSourceFactory = engineAstroSourceFactory();
    h.clock = fixedClock(Calendar(2026, Calendar::JUNE, 1));
    h.process();
    ::testing::internal::CaptureStderr();
    for (const auto& step : steps) h.CallMemberFunction(step, {});
    return ::testing::internal::GetCapturedStderr();
}

}  // namespace hv::test
