/*
 * Ties one request to one computed chart and leads section names to their operations. Construction
 * translates the request into engine input and succeeds only when the factory returns an engine.
 * Named calls go through one table shared by all reports; one entry point lets exceptions pass,
 * and the other wraps it and reports them.
 */
#include "report/Vendral.h"

#include "foundation/Errors.h"
#include "foundation/Messages.h"
#include "report/ReportSections.h"

namespace hv {

// An empty clock is replaced by the system clock, so now() can call it without a test.
Vendral::Vendral(const VendralInput& input, const AstroSourceFactory& factory, ReportClock clock)
    : objVendralInput(input), clock_(clock ? std::move(clock) : systemClock()) {
    if (!factory) throw MissingObjectError("No computation engine is installed for the report");
    objAstroEngine = factory(engineInputFor(objVendralInput));
    if (!objAstroEngine) throw MissingObjectError("The computation engine gave no chart");
}

TAstroEngineInput Vendral::engineInputFor(const VendralInput& in) {
    TAstroEngineInput e;
    e.BirthDay = in.BirthDay;
    e.BirthMonth = in.BirthMonth;
    e.BirthYear = in.BirthYear;
    e.BirthHour = in.BirthHour;
    e.BirthMinute = in.BirthMinute;
    e.BirthSecond = in.BirthSecond;
    e.TimeZoneHour = in.TimeZoneHour;
    e.TimeZoneMin = in.TimeZoneMin;
    e.TimeZoneDir = in.TimeZoneDir;
    e.TimeCorrection = in.TimeCorrection;
    e.LongDegree = in.LongDegree;
    e.LongMinute = in.LongMinute;
    e.LongDirection = in.LongDirection;
    e.LatDegree = in.LatDegree;
    e.LatMinute = in.LatMinute;
    e.LatDirection = in.LatDirection;
    e.Place = in.Place;
    e.Gender = in.Gender;
    e.MercuryBeneficMethodForBhavaBala = in.MercuryBeneficMethodForBhavaBala;
    e.AyanamsaSetting = in.AyanamsaSetting;
    // The user-defined ayanamsa values go over for every ayanamsa code; the engine decides.
    e.UserDefAyanamsaBaseYear = in.AyanamsaBaseYear;
    e.UserDefAyanamsaPrecision = in.AyanamsaPrecision;
    e.SunRiseMethod = in.SunRiseMethod;
    e.GulikadiMethod = in.GulikadiMethod;
    e.BhavaCalculationMethod = in.BhavaCalculationMethod;
    e.DasaBaseYear = in.DasaBaseYear;
    return e;
}

const std::map<std::string, Vendral::SectionOperation>& Vendral::sectionTable() {
    // Built on the first call and kept for the program's run. Entries without an operation are
    // left out, and emplace keeps the first entry when a name occurs twice.
    static const std::map<std::string, SectionOperation> table = [] {
        std::map<std::string, SectionOperation> t;
        for (const ReportSection& s : reportSections())
            if (s.content) t.emplace(s.contentName, s.content);
        return t;
    }();
    return table;
}

bool Vendral::hasSection(const std::string& name) { return sectionTable().count(name) > 0; }

Vendral::SectionResult Vendral::callSection(const std::string& name) {
    const auto& table = sectionTable();
    const auto it = table.find(name);
    if (it == table.end()) throw MissingObjectError("No section operation named \"" + name + "\"");
    return it->second(*this);
}

// None can mean a reported failure or a section with nothing to say; the result alone does not
// tell them apart. The second handler catches exceptions not derived from std::exception, so these
// do not leave either.
Vendral::SectionResult Vendral::VendralFunctionCaller(const std::string& name) {
    try {
        return callSection(name);
    } catch (const std::exception& e) {
        Messages::showCriticalErrorMessage(e.what());
    } catch (...) {
        Messages::showCriticalErrorMessage("Section \"" + name + "\" failed");
    }
    return std::nullopt;
}

Calendar Vendral::birthMoment() {
    const auto birth = engine().PersonalData().CalendarBirthTime;
    if (!birth) throw MissingObjectError("The chart has no birth moment");
    return *birth;
}

}  // namespace hv
