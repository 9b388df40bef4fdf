#pragma once
// The main program's side of the elevated command helper ukxc of the program folder: one
// operation per command word, each building its command line (the command word, then every
// argument in double quotes), starting ukxc in the program folder and waiting until it ends.
// Each operation returns ukxc's exit status, or -1 when ukxc could not be started or did not end
// normally; a failure to start it or to wait for it also goes to
// Messages::showCriticalErrorMessage as "UKXC failed!: <reason>".
#include <string>
#include <vector>

namespace hv {

class UKXC {
public:
    static constexpr int HKEY_LOCAL_MACHINE = 0;
    static constexpr int HKEY_LOCAL_USER = 1;

    // "ukxc cum": start the update manager.
    static int pCallUMElevate();
    // "ukxc KXT": start the toolbar program.
    static int pCallKXToolbarElevate();
    // "ukxc eef <file> <parameters>"; the command line is also written to standard error.
    static int pCallElevate(const std::string& file, const std::string& parameters);
    // "ukxc emf <from> <to>": the helper's move command (pCopyElevate sends the same line).
    static int pCopyElevate(const std::string& from, const std::string& to);
    static int pMoveElevate(const std::string& from, const std::string& to);
    // "ukxc emd <from> <to>": move a folder.
    static int pMoveDirectory(const std::string& from, const std::string& to);
    // "ukxc ear <root> <key> <name> <value>".
    static int pAddKeyInRegistry(int root, const std::string& key, const std::string& name, const std::string& value);

    // Runs a command line of the form above: ukxc of the program folder, one argument per quoted
    // field.
    static int exec(const std::string& commandLine);

private:
    // ukxc with the command word and one argument per value; -1 (reported) when a value holds a
    // double quote or NUL, which the command text cannot quote.
    static int run(const std::string& word, const std::vector<std::string>& values);
    static int start(const std::string& program, const std::vector<std::string>& args);
};

}  // namespace hv
