#pragma once
// The folders of the system, built in one place. Each can be pointed elsewhere by an environment
// variable (HORAVEL_PROGRAM_DIR, HORAVEL_DATA_DIR, HORAVEL_USER_DIR, HORAVEL_TEMP_DIR) or, in
// tests, by an override, so that tests and the bench program never touch the real per-user folder.
// Every folder text ends with "/".
#include <string>
#include <string_view>

namespace hv::paths {

// The folder of the running executable (or HORAVEL_PROGRAM_DIR).
std::string programDir();
// The data folder: the program folder + "DATA/" (or HORAVEL_DATA_DIR).
std::string dataDir();
// The user's application-data folder: $APPDATA, else $XDG_DATA_HOME, else ~/.local/share.
std::string userAppDir();
// The per-user folder: userAppDir() + "HoravelLite/" (or HORAVEL_USER_DIR).
std::string userDir();
// A private folder of this run (mode 0700), made on first use (or HORAVEL_TEMP_DIR).
std::string tempDir();

// Joins folder and name with one "/" between them; every "\" becomes "/".
std::string join(std::string_view folder, std::string_view name);
// Turns every "\" into "/" and folds repeated "/" into one.
std::string normalize(std::string_view path);

// Creates the folder and its parents; true when it exists afterwards.
bool makeDirs(const std::string& folder);

enum class Folder { Program, Data, User, Temp };
// Replaces a folder for this process (tests); an empty text removes the override.
void setOverride(Folder which, const std::string& folder);

}  // namespace hv::paths
