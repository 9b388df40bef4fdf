#pragma once
// The update check of the online worker's pass: the request with the program's versions and usage
// counts, and what the reply changes on this PC (user-type server flags, the captcha flag, the
// stored reply, the personalities file, outdated report data, the version lines).
#include <optional>
#include <string>
#include <vector>

namespace hv {

class UpdateCheck {
public:
    struct Outcome {
        bool updates = false;         // the reply offers updates
        bool reached = true;          // false when the request failed (no promotion request then)
        std::optional<bool> captcha;  // the report viewer's captcha flag, when the reply set it
    };

    // The query text after "?", every value form-encoded; none when version.info has fewer than
    // four lines. Raises HvError (a missing userhistory.log line) like the rest of the check.
    static std::optional<std::string> query();
    // Request and reply; failures inside go to Messages::showCriticalErrorMessage and give an
    // outcome without updates.
    static Outcome run();
    // Applies a reply as run does once it arrived (tests and fuzzing drive it directly).
    static Outcome apply(const std::string& reply);

    // The user-type block of a reply: each server flag of usertype.info set from it; silent.
    static void applyUserType(const std::string& reply);
    // Deletes the named entries of every report-data folder; only entries strictly inside their
    // folder, through no linked folder, links removed and never followed. Raises HvError for a
    // DelCount that is not a number from 0 to 1000.
    static void deleteReportData(const std::string& repData);
    // The entry `name` of `folder` when it lies strictly inside it, reached through no link.
    static std::optional<std::string> entryInside(const std::string& folder, const std::string& name);

    static constexpr int kMaxDeletions = 1000;
};

}  // namespace hv
