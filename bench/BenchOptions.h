#pragma once
// Command-line options of the form --name value. A bad option raises BenchUsageError, which the
// program reports with a clear message and exit status 2.
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace hv::bench {

class BenchUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BenchOptions {
public:
    // Every argument must be a known --name followed by its value, each name at most once.
    BenchOptions(const std::vector<std::string>& args, const std::set<std::string>& known);

    bool has(const std::string& name) const { return values_.count(name) > 0; }
    // The value of a required option.
    const std::string& required(const std::string& name) const;
    std::string get(const std::string& name, const std::string& fallback) const;
    // A whole number within [low, high].
    int getInt(const std::string& name, int fallback, int low, int high) const;
    double getDouble(const std::string& name, double fallback) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace hv::bench
