#pragma once
// How the report run starts the report viewer: one program with an argument vector, in a given
// folder, without waiting. The program's launcher starts a real process; tests and the bench put a
// recording launcher in its place.
#include <memory>
#include <string>
#include <vector>

namespace hv {

class ViewerLauncher {
public:
    virtual ~ViewerLauncher() = default;
    // Starts the program and returns once it runs; raises IoError with the platform's reason when
    // it cannot be started.
    virtual void start(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workDir) = 0;

    // The process launcher: a detached process, never a shell.
    static std::shared_ptr<ViewerLauncher> detached();
};

}  // namespace hv
