#pragma once
// The report tests' common ground: a sandbox with the report fixture installed (resources, data
// files and templates of tests/report/fixtures/report, laid out as the program's data folder),
// a request and a scripted chart for it, and a facade prepared over both.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "foundation/Messages.h"
#include "report/Horavel.h"
#include "tests/support/ScriptedAstroSource.h"
#include "tests/support/ResourceFixture.h"
#include "tests/support/Sandbox.h"

namespace hv::test {

// A request of a man born 15 March 1980 at 10:30, English report in the Kerala style.
inline VendralInput sampleRequest() {
    VendralInput in;
    in.Name = "Arun";
    in.Gender = "M";
    in.ChartStyle = 1;
    in.ReportLanguage = "ENG";
    in.ReportType = "REP";
    in.FavourablePeriodMarriageReqInYears = 40;
    in.BirthDay = 15;
    in.BirthMonth = 3;
    in.BirthYear = 1980;
    in.BirthHour = 10;
    in.BirthMinute = 30;
    in.TimeZoneHour = 5;
    in.TimeZoneMin = 30;
    in.TimeZoneDir = "E";
    in.LongDegree = 76;
    in.LongMinute = 57;
    in.LongDirection = "E";
    in.LatDegree = 8;
    in.LatMinute = 29;
    in.LatDirection = "N";
    in.Place = "Thiruvananthapuram";
    in.AyanamsaSetting = "0";
    in.DasaBaseYear = 365.25;
    in.ClockType = "12";
    return in;
}

// The chart of that request: born in a Venus dasa that began in 1975.
inline std::shared_ptr<testing::ScriptedChart> sampleChart() {
    auto c = std::make_shared<testing::ScriptedChart>();
    c->place(10, 1);
    c->personal.CalendarBirthTime = Calendar(1980, Calendar::MARCH, 15, 10, 30, 0);
    c->personal.Gender = "M";
    c->firstDasaLord = 4;
    c->firstDasaStart = Calendar(1975, Calendar::JANUARY, 1);
    return c;
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override { installReportFixture(box); }

    // A facade over the chart, prepared with the request and a clock fixed at `now`.
    std::unique_ptr<Horavel> facade(const VendralInput& in, std::shared_ptr<testing::ScriptedChart> chart,
                                    const Calendar& now = Calendar(2026, Calendar::JUNE, 1)) {
        auto h = std::make_unique<Horavel>();
        h->Input = in;
        h->astroSourceFactory = testing::ScriptedAstroSource::factory(std::move(chart));
        h->clock = fixedClock(now);
        h->process();
        return h;
    }

    Sandbox box;
    ScopedRecordingSink messages;
};

}  // namespace hv::test
