#pragma once
// Whole files as bytes. Writing goes to a new file in the same folder that is then renamed over the
// old one, so a failed write never leaves a half-written or emptied file behind.
#include <string>
#include <string_view>

namespace hv::files {

// The whole file. Raises IoError with "<path> (<reason>)" when it cannot be opened or read.
std::string readAll(const std::string& path);

// Replaces the file with `bytes`, or with its old content followed by `bytes` when append is true
// (a missing file counts as empty). The file keeps its permissions; a symbolic link is written
// through to its target. Raises IoError with "<path> (<reason>)"; the old file is then untouched
// (also when the folder takes no new file). A successful write removes the temporary files that
// killed rewrites of the same file left beside it.
void writeAll(const std::string& path, std::string_view bytes, bool append = false);

// Writes bytes as the whole content of the file at path, in place: no new file, no rename, no
// sync. For output made afresh on every run into files of its own (the report files), where a
// half-written file is simply made again. A file that already holds bytes is emptied first.
// Raises IoError with "<path> (<reason>)".
void writeInPlace(const std::string& path, std::string_view bytes);

// Replaces the file at path with a copy of the file source, as writeAll does (the copy made
// inside the kernel where the file systems allow). Raises IoError naming the file that failed.
void copy(const std::string& source, const std::string& path);

}  // namespace hv::files
