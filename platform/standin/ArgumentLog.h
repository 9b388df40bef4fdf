#pragma once
// What the stand-ins of outside programs (the update manager, the toolbar program) do: record
// how they were started and end.
#include <string>
#include <vector>

namespace hv::standin {

// Writes "cwd=<folder>" and one "arg=<argument>" line per argument into <per-user folder>/<name>.args
// (replacing an older record) and the same lines to standard error. Returns the exit status: 0,
// or 1 when the record could not be written.
int recordArguments(const std::string& name, const std::vector<std::string>& args);

}  // namespace hv::standin
