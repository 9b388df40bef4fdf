#pragma once
// The file and folder actions of the helper and its worker kxc. Each reports the first failure
// with its errno code; none leaves a half-written destination or loses the source.
#include <string>

#include "ukxc/actions/ActionResult.h"

namespace hv::ukxc {

// Copies the file `from` over `to` (made or replaced): the copy is written to a new file next to
// `to`, keeping the source's permissions, and renamed over it only when complete.
ActionResult copyFile(const std::string& from, const std::string& to);

// Copies as copyFile, then deletes the source; after a failed copy the source stays.
ActionResult moveFile(const std::string& from, const std::string& to);

// Makes the missing folders of `path` up to and including its last "/" (nothing without one).
ActionResult makeParents(const std::string& path);

// Makes the missing parents of `to`, then moves the file or folder `from` to `to`, or into `to`
// when that is an existing folder. Across file systems the tree is copied beside the destination
// and renamed into place before the source is removed; a failed copy leaves the source whole.
ActionResult moveFolder(const std::string& from, const std::string& to);

// `path` made absolute against the working folder (unchanged when it already is, or is empty).
std::string absolutePath(const std::string& path);

}  // namespace hv::ukxc
