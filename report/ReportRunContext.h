#pragma once
// What a report run takes from outside the report facade: the entry window's Country, State and
// ShowCaptcha, the owner texts of the Ganesha and Greetings sections, the per-user values of the
// birth-data record, and the folder the report files go to.
#include <string>

namespace hv {

struct ReportRunContext {
    std::string Country;
    std::string State;
    bool ShowCaptcha = false;
    // Empty texts: this edition holds no owner name or address.
    std::string ownerName;
    std::string ownerAddress;
    std::string installationId;           // HVID
    std::string storedEmail = "NotEntered";
    // The report files and the viewer index file; the run's private temporary folder when empty.
    std::string folder;

    // The entry window's fields with the installation identifier and stored e-mail address of
    // install.info.
    static ReportRunContext forEntryWindow(const std::string& country, const std::string& state, bool showCaptcha);
};

}  // namespace hv
