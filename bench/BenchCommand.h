#pragma once
// The subcommands of horavel-bench. Each command file registers itself with a static
// BenchCommandRegistration, so a new command is one new *Command.cpp file.
#include <functional>
#include <string>
#include <vector>

namespace hv::bench {

// Runs a command with the arguments after its name; returns the exit status.
using BenchCommandFn = std::function<int(const std::vector<std::string>& args)>;

struct BenchCommand {
    std::string name;
    std::string usage;  // one line: the options
    BenchCommandFn run;
};

// The registered commands, sorted by name.
std::vector<BenchCommand> benchCommands();

struct BenchCommandRegistration {
    BenchCommandRegistration(std::string name, std::string usage, BenchCommandFn run);
};

}  // namespace hv::bench
