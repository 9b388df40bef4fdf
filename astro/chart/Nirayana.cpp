// The program's own ayanamsa and the tropical-to-sidereal conversion with the aprakasha points.
#include "astro/chart/TkxGetNirayanaParam.h"

#include <cmath>

#include "foundation/Errors.h"
#include "foundation/CalcUtil.h"
#include "foundation/JavaText.h"
#include "foundation/kxConstants.h"

namespace hv {

// Returns the message instead of throwing, which lets ayanamsaDegrees choose the exception. Both
// ends are inclusive: 9999 and exactly -1000 arc-seconds pass.
std::string userAyanamsaRangeError(int baseYear, double precision) {
    if (baseYear >= kUserAyanamsaFirstBaseYear && baseYear <= kUserAyanamsaLastBaseYear &&
        std::fabs(precision) <= kUserAyanamsaMaxPrecision)  // false for NaN
        return "";
    return "The user-defined ayanamsa needs a base year of " + std::to_string(kUserAyanamsaFirstBaseYear) + " to " +
           std::to_string(kUserAyanamsaLastBaseYear) + " and a yearly precision of -1000 to 1000 arc-seconds";
}

double ayanamsaDegrees(const TkxGetNirayanaParam& p) {
    double B = p.PlanetArray[44];
    double Y = p.BirthYear, M = p.BirthMonth, D = p.BirthDay;
    double A;  // arc-minutes
    switch (parseInt(p.AyanamsaType)) {
        case kxConstants::kxAyanamsa_Raman: A = B - 53 - 86.4166667; break;
        case kxConstants::kxAyanamsa_Krishnamoorthy: A = B - 53 - 6; break;
        case kxConstants::kxAyanamsa_None: A = 0; break;
        case kxConstants::kxAyanamsa_UserDef:
            if (const std::string e = userAyanamsaRangeError(p.BaseYear, p.AyanamsaUserPrec); !e.empty())
                throw InvalidArgumentError(e);
            // M and D are doubles, so the divisions keep their fractions. Base year 1900, 50
            // arc-seconds and a birth on 15 June 2000 give 100.541 years, hence 83.78 arc-minutes
            // and 1.396 degrees after the final division by 60.
            A = ((p.BirthYear - p.BaseYear) + M / 12 + D / 365.25) * p.AyanamsaUserPrec / 60;
            break;
        case kxConstants::kxAyanamsa_Thirukanitham: A = (Y - 301.371663244353 + M / 12 + D / 365.25) * 50.2388475 / 60; break;
        default: A = B - 53; break;  // ChitraPaksha and any other number
    }
    if (!std::isfinite(A)) throw InvalidArgumentError("The ayanamsa is not a finite number");
    return A / 60;
}

LongitudeArray nirayanaLongitudes(const LongitudeArray& sayana, double g) {
    LongitudeArray R = sayana;
    auto keep = [](double x) {
        // The check follows the reduction, so a non-finite value is caught whether it came in with
        // x or arose in the reduction.
        const double kept = CalcUtil::CorrectRangeofALongitude(x);
        if (!std::isfinite(kept)) throw InvalidArgumentError("A longitude is not a finite number");
        return kept;
    };
    // Slots 15-28 are left out because they must not shift with the ayanamsa; TkxJCore reads 15-25
    // as whole numbers beside the bodies.
    for (int i = 1; i <= 14; ++i) R[i] = keep(R[i] - g);
    for (int i = 29; i <= 33; ++i) R[i] = keep(R[i] - g);

    // Aprakasha points from the sidereal Sun; a sum of exactly 360 is 0.
    double dhuma = keep(R[2] + 133 + 1.0 / 3);
    // Each point builds on the one before, so the order is fixed, and R[2] must already be
    // sidereal. A Sun at 100 gives dhuma 233.33, vyatipata 126.67, parivesha 306.67, indrachapa
    // 53.33 and upaketu 70. The slots below follow a different order from this chain.
    double vyatipata = keep(360 - dhuma);
    double parivesha = keep(vyatipata + 180);
    double indrachapa = keep(360 - parivesha);
    double upaketu = keep(indrachapa + 16 + 2.0 / 3);
    R[34] = parivesha;
    R[35] = indrachapa;
    R[36] = vyatipata;
    R[37] = upaketu;
    R[38] = dhuma;
    return R;
}

}  // namespace hv
