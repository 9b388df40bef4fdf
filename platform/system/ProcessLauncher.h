#pragma once
// Starts outside programs with an argument vector, never through a shell: every argument reaches
// the program as it stands, whatever characters it holds. A detached start leaves no zombie (the
// program is reparented at once); a start-and-wait hands back the exit status.
#include <string>
#include <vector>

namespace hv::platform {

struct ProcessResult {
    bool started = false;  // the program was found and executed
    int exitStatus = -1;   // 0 to 255 when a waited-for program ended normally, else -1
    int signal = 0;        // the signal that ended a waited-for program, else 0
    std::string error;     // why the program could not be started
};

// The absolute path of a program: a name with "/" is taken as it stands, a bare name is looked up
// in PATH; "KXVIEW.EXE", the report viewer's Windows name, is kxview in the program folder. "" when
// no executable file is found.
std::string findProgram(const std::string& name);

// Starts `program` (an absolute path, or a name looked up in PATH) with `args` as argv[1...], in
// `workDir` when it is not empty, with the inherited environment. Returns once the program has been
// executed (started true) or has failed to start (error set); the program runs on by itself.
ProcessResult startDetached(const std::string& program, const std::vector<std::string>& args,
                            const std::string& workDir = "");

// The same, but waits until the program ends and reports its exit status.
ProcessResult runAndWait(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workDir = "");

}  // namespace hv::platform
