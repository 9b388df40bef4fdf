/*
 * Sorts the arguments into options, which take the next argument as their value, and positional
 * fields, whose meaning comes from their order. The fields are read only after all options have
 * been taken out, so options may stand before, between or after them. Brackets are stripped from
 * fields, not from option values.
 */
#include "platform/viewer/ViewerArguments.h"

namespace hv::viewer {

std::string unbracket(const std::string& arg) {
    // The size test also keeps front() and back() off an empty string. Only one pair goes: "[[x]]"
    // becomes "[x]".
    if (arg.size() >= 2 && arg.front() == '[' && arg.back() == ']') return arg.substr(1, arg.size() - 2);
    return arg;
}

bool parseViewerArguments(const std::vector<std::string>& args, ViewerArguments& out, std::string& error) {
    out = ViewerArguments{};
    std::vector<std::string> fields;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--pdf" || a == "--tab" || a == "--screenshot") {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            const std::string& v = args[++i];
            if (a == "--pdf") {
                out.pdfPath = v;
            } else if (a == "--screenshot") {
                out.screenshotDir = v;
            } else {
                int n = 0;
                for (char c : v) {
                    // The limit is tested before the multiplication, so n never passes 10009 and
                    // cannot overflow. An empty value leaves n at 0 and is refused below.
                    if (c < '0' || c > '9' || n > 1000) {
                        error = "--tab needs a tab number";
                        return false;
                    }
                    n = n * 10 + (c - '0');
                }
                if (n < 1) {
                    error = "--tab needs a tab number";
                    return false;
                }
                out.pdfTab = n;
            }
        } else {
            fields.push_back(a);
        }
    }
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string value = unbracket(fields[i]);
        if (i == 0) out.indexPath = value;
        else if (i == 1) out.callerTag = value;
        else if (i == 2) out.birthRecord = value;
        else if (value == "CAPTCHA") out.captcha = true;
    }
    // Tested after unbracketing, so "[]" counts as a missing index file.
    if (out.indexPath.empty()) {
        error = "usage: kxview \"[index file]\" \"[caller]\" \"[birth data]\" [\"[CAPTCHA]\"]";
        return false;
    }
    return true;
}

}  // namespace hv::viewer
