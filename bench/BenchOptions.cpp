/*
 * Turns the arguments after a command's name into a map of option values and hands them out as
 * text or numbers. The constructor settles the form of the command line, while presence, number
 * format and range are checked only when a getter asks for an option. Failures found here are
 * raised as BenchUsageError, naming the argument or option concerned.
 */
#include "bench/BenchOptions.h"

#include <cmath>

#include "foundation/Errors.h"
#include "foundation/JavaText.h"

namespace hv::bench {

BenchOptions::BenchOptions(const std::vector<std::string>& args, const std::set<std::string>& known) {
    // Arguments are read in pairs, so a value is never tested for dashes: in --zone -05:30 the
    // second text is simply the value.
    for (size_t i = 0; i < args.size(); i += 2) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) throw BenchUsageError("unexpected argument '" + a + "'");
        std::string name = a.substr(2);
        if (!known.count(name)) throw BenchUsageError("unknown option '" + a + "'");
        if (i + 1 >= args.size()) throw BenchUsageError("option '" + a + "' needs a value");
        // emplace keeps the first value and returns false for a repeated name.
        if (!values_.emplace(name, args[i + 1]).second) throw BenchUsageError("option '" + a + "' given twice");
    }
}

const std::string& BenchOptions::required(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) throw BenchUsageError("missing option --" + name);
    return it->second;
}

std::string BenchOptions::get(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

int BenchOptions::getInt(const std::string& name, int fallback, int low, int high) const {
    auto it = values_.find(name);
    // The fallback is returned as it is, without the range check below.
    if (it == values_.end()) return fallback;
    int v;
    try {
        v = parseInt(it->second);
    } catch (const NumberFormatError&) {
        throw BenchUsageError("--" + name + " must be a whole number, not '" + it->second + "'");
    }
    if (v < low || v > high)
        throw BenchUsageError("--" + name + " must lie between " + std::to_string(low) + " and " + std::to_string(high));
    return v;
}

double BenchOptions::getDouble(const std::string& name, double fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    double v;
    try {
        v = parseDouble(it->second);
    } catch (const NumberFormatError&) {
        throw BenchUsageError("--" + name + " must be a number, not '" + it->second + "'");
    }
    // NaN and the infinities stop here; no other bound is applied.
    if (!std::isfinite(v)) throw BenchUsageError("--" + name + " must be a finite number");
    return v;
}

}  // namespace hv::bench
