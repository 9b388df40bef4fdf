// horavel-bench: computes with the system's own code from the command line, for checks by hand
// and for timing. Usage: horavel-bench <command> [--option value ...]
#include <algorithm>
#include <exception>
#include <iostream>
#include <map>

#include "bench/BenchCommand.h"
#include "bench/BenchOptions.h"

namespace hv::bench {

namespace {

// Commands register themselves by name in one shared map, and main looks up the first argument
// there and runs the match with the arguments after it. The map is a function-local static, built
// on the first call, so a registration made during static initialization finds it ready whatever
// the order of the source files.
std::map<std::string, BenchCommand>& registry() {
    static std::map<std::string, BenchCommand> r;
    return r;
}

}  // namespace

// The key is copied first because name is moved into the stored command. A second registration
// under the same name replaces the first.
BenchCommandRegistration::BenchCommandRegistration(std::string name, std::string usage, BenchCommandFn run) {
    std::string key = name;
    registry()[key] = BenchCommand{std::move(name), std::move(usage), std::move(run)};
}

// Returns copies in alphabetical order, the map's own, so the usage list does not depend on
// registration order.
std::vector<BenchCommand> benchCommands() {
    std::vector<BenchCommand> out;
    for (const auto& [name, command] : registry()) out.push_back(command);
    return out;
}

}  // namespace hv::bench

namespace {

void usage(std::ostream& os) {
    os << "usage: horavel-bench <command> [options]\n";
    for (const auto& c : hv::bench::benchCommands()) os << "  " << c.name << " " << c.usage << "\n";
}

}  // namespace

// Exit status is 0 for help, 2 for wrong usage, 1 for another exception, otherwise whatever the
// command returns.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        usage(std::cerr);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        usage(std::cout);
        return 0;
    }
    // This local copy must outlive the try block, since the handlers still read the name and usage
    // through the iterator.
    auto commands = hv::bench::benchCommands();
    auto it = std::find_if(commands.begin(), commands.end(), [&](const auto& c) { return c.name == args[0]; });
    if (it == commands.end()) {
        std::cerr << "horavel-bench: unknown command '" << args[0] << "'\n";
        usage(std::cerr);
        return 2;
    }
    try {
        return it->run(std::vector<std::string>(args.begin() + 1, args.end()));
    } catch (const hv::bench::BenchUsageError& e) {
        std::cerr << "horavel-bench " << it->name << ": " << e.what() << "\n";
        std::cerr << "usage: horavel-bench " << it->name << " " << it->usage << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "horavel-bench " << it->name << ": " << e.what() << "\n";
        return 1;
    }
}
