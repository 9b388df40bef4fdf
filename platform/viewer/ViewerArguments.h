#pragma once
// The viewer's command line. The report run starts it as
//   KXVIEW.EXE "[index file]" "[caller tag]" "[birth-data record]" ["[CAPTCHA]"]
// and the process gets one argument per quoted field, without the quotes; the square brackets are
// part of each argument. "[CAPTCHA]" is accepted and ignored. For tests and scripts the viewer
// also takes --pdf FILE (save tab --tab N, 1 first, as PDF and end) and --screenshot DIR (save each
// tab's picture and end).
#include <string>
#include <vector>

namespace hv::viewer {

struct ViewerArguments {
    std::string indexPath;
    std::string callerTag;
    std::string birthRecord;
    bool captcha = false;
    std::string pdfPath;
    int pdfTab = 1;
    std::string screenshotDir;
};

// Reads the arguments after the program name. False with `error` set when the index file is not
// named or an option lacks its value.
bool parseViewerArguments(const std::vector<std::string>& args, ViewerArguments& out, std::string& error);

// The text inside one pair of enclosing square brackets; the text itself when it has none.
std::string unbracket(const std::string& arg);

}  // namespace hv::viewer
