/*
 * Keeps a running count in one text file: update reads and unscrambles the stored entry, takes its
 * count through storedCount, adds one and writes the text that entry builds.
 */
#include "report/ReportLog.h"

#include <limits>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"
#include "foundation/KxTextFiles.h"
#include "foundation/Paths.h"
#include "foundation/kxConstants.h"

namespace hv {

std::string ReportLog::path() { return paths::join(kxConstants::kxAppDataPath(), "replog.db"); }

long long ReportLog::storedCount(std::string_view text) {
    if (text.empty()) return 0;
    // With "&count=7" the piece after the marker gives 7. Text without the marker yields fewer
    // than two pieces and counts as 0, so update starts again at 1.
    const std::vector<std::string> pieces = split(text, "&count=");
    if (pieces.size() < 2) return 0;
    try {
        const long long n = parseLong(pieces[1]);
        if (n < 0) return 0;
        return n == std::numeric_limits<long long>::max() ? n - 1 : n;  // room for one more
    } catch (const NumberFormatError&) {
        return 0;
    }
}

std::string ReportLog::entry(const Calendar& date, long long count) {
    // MONTH counts from 0, so January is written as 1.
    return "&date=" + std::to_string(date.get(Calendar::YEAR)) + "-" + std::to_string(date.get(Calendar::MONTH) + 1) +
           "-" + std::to_string(date.get(Calendar::DAY_OF_MONTH)) + "&count=" + std::to_string(count);
}

long long ReportLog::update(const Calendar& today) {
    const std::string file = path();
    const std::string text = KxTextFiles::UnScrambleText(KxTextFiles::readFileFromDisk(file, false));
    const long long count = storedCount(text) + 1;
    KxTextFiles::writeFileFromString(entry(today, count), file, false, true);
    return count;
}

}  // namespace hv
