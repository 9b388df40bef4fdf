#pragma once
// The address of the full edition's page on the maker's site for a report language and user type,
// with the download-client code and the installation identifier in its query. The site is
// kxConstants::kxWebsite (a setting); the pages and queries are fixed. kxConstants forwards its
// getDefaultAdLink overloads here.
#include <string>

namespace hv {

class FullEditionLinks {
public:
    // The link of the key language + user type ("ENG0" ... "ORI3"); an unknown key, in any case
    // but the stored upper case, gives the "ENG0" link.
    static std::string getDefaultAdLink(const std::string& language, int userType);
    // The single-language form: special pages for MAL and TAM, the English page for every other.
    static std::string getDefaultAdLink(const std::string& language);
    // The single-language form for the interface language of Settings.dat.
    static std::string getDefaultAdLink();
};

}  // namespace hv
