#pragma once
// The addresses the entry window's outward commands open: the full edition's offers and their
// "Know More..", the review request, the like-us page (with its marker file), the soulmate page
// and the horoscope match with the form's birth data. Every value is form-encoded.
#include <string>

namespace hv {

// What the match request takes of the form.
struct MatchForm {
    std::string installationId, name;
    bool male = true;
    std::string day, year, minute, second;  // the chosen items' texts
    int monthIndex = 0, hourIndex = 0, hourCount = 12;
    bool pm = false;
    std::string longDegree, longMinute, latDegree, latMinute;  // the chosen items' texts
    std::string longDirection, latDirection, zone, language;
    int chartStyle = 1;  // 1 to 5
    std::string email;
    int correction = 0;
    std::string country, state, city;
};

class WebLinks {
public:
    // The full edition's page: Report Setup (campaign none) and Single Page.
    static std::string offerAddress(bool singlePage);
    // What "Know More.." opens: the address with "hvlid" joined by "?" or "&".
    static std::string knowMoreAddress(const std::string& address);
    static std::string reviewAddress();
    static std::string likeUsAddress();
    static std::string soulmateAddress();
    // The birth-data XML of the match request, every value XML-escaped; raises NumberFormatError
    // for a day, year, minute or second that is no number.
    static std::string matchXml(const MatchForm& form);
    static std::string matchAddress(const std::string& xml);

    // The like-us marker file, written once when missing.
    static std::string likeUsMarkerPath();
    static void writeLikeUsMarker();
    static constexpr const char* kMarker = "5EC1BB272FFF9E8BD24C7A8E4A";
};

}  // namespace hv
