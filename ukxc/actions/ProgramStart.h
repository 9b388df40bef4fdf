#pragma once
// Starting another program for the helper: where a program lies, whether anyone but root could
// change it, and the detached start itself.
#include <string>
#include <vector>

#include "ukxc/actions/ActionResult.h"

namespace hv::ukxc {

// The folder of the running executable, ending in "/".
std::string ownFolder();

// The real path of an existing file (symbolic links resolved), or "" with `error` set.
std::string realPath(const std::string& path, int& error);

// True when a user other than root could replace or change the file at `realPath`: the file or a
// folder above it is not owned by root, or is writable by its group or by others. `why` names the
// first such entry.
bool changeableByOthers(const std::string& realPath, std::string* why = nullptr);

// Starts the program (a path) with `args`, in the program's own folder, without waiting: the result
// is known once it runs. Running as root, a program that others can change is refused (EACCES).
ActionResult startProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace hv::ukxc
