#pragma once
// The data-file tester: a developer's console tool over working copies of the report data files,
// the regional calendar files and a few fixed check files, all inside its WorkFolder. One run
// reads one menu key and carries out one action: switching the scrambles of every file of a
// folder, listing the pointer lines a translation lacks, comparing two copies of a data file,
// replacing two characters, and a few one-file helpers. Texts are bytes (ISO-8859-1 on disk);
// every file is rewritten through the atomic writer, and failures go to the unexpected-error
// window as the system's other tools report them.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/devtools/WorkFolder.h"

namespace hv::devtools {

class FileTester {
public:
    // Starts an outside program with an argument vector, without waiting; raises on failure.
    using Starter = std::function<void(const std::string& program, const std::vector<std::string>& args,
                                       const std::string& workDir)>;

    // The fixed files of the developer's machine, below the working folder ("C:/" is its root).
    static constexpr const char* kCheckListFile = "C:/BEN/CHKLST.DAT";
    static constexpr const char* kQuotedListSource = "C:/clist.txt";
    static constexpr const char* kFirstCopy = "C:/test/e/JODPAR.DAT";
    static constexpr const char* kSecondCopy = "C:/test/b/JODPAR.DAT";
    static constexpr const char* kViewerIndexFile = "C:/root.tmp";
    static constexpr const char* kExistenceSource = "C:\\bengali\\chkdata\\BEN_s\\";
    static constexpr const char* kExistenceTarget = "C:\\bengali\\chkdata\\BEN_d\\";
    static constexpr const char* kCopySource = "C:/bengali/DATACHECK.DAT";
    static constexpr const char* kCopyTarget = "C:/bengali/DATA.DAT";
    static constexpr const char* kResourceFile = "C:/HRVLBEN.RC";

    // The reference language and the seven compared with it, in this order.
    static constexpr const char* kReferenceLanguage = "ENG";
    static constexpr const char* kComparedLanguages[] = {"BEN", "MAL", "TAM", "KAN", "TEL", "MAR", "HIN"};
    static constexpr const char* kPointerMarker = "KXPOINTER-";

    // The mask table of Scrambler: its rule uses the first and the sixth (the calendar mask); the
    // four between are kept with the table and serve no rule.
    static const unsigned char kMasks[6];

    // `starter` starts the report viewer (the program launcher when empty).
    FileTester(WorkFolder folder, std::istream& in, std::ostream& out, std::ostream& err, Starter starter = {});

    // One run: the prompt "Key: ", one line, one action (nothing for an unknown line).
    void main();

    // The menu's operations.
    void CalscrambleFiles();  // "3"
    void compareFies();       // "4"
    void charReplaceFiles();  // "5"
    void scrambleFiles();     // "6"
    void ExtractPointers();   // "7"
    void startViewer();       // "1"
    void scrambleCheckList(); // "2"
    void printRegionalDate(); // "8"
    void printQuotedList();   // "9"

    // The operations the menu does not offer.
    static std::string IsALineKxPointer(std::string_view line);
    static std::string Scrambler(std::string_view text);
    static std::string scramble(std::string_view text);
    static std::string unScrambler(std::string_view text);
    // Prints a UTF-8 text, every character from U+0100 up as "\u" and lower-case hexadecimal.
    void findfile(std::string_view text);
    void checkFilesExists();
    void readBenFile();
    std::string readFileFromDisk(const std::string& path);
    std::vector<std::string> readFileIntoList(const std::string& path, int kind);
    void replace();
    std::string test_file();

    // The viewer's command line as logged: "KXVIEW.EXE" in quotes, then "[index]" in quotes and NOT.
    std::string viewerCommand() const;

private:
    // The next line of the input without its line end; none at the end of the input.
    bool readLine(std::string& line);
    // The folder prompt loop: `each` for every typed folder until "Q".
    void promptLoop(const std::function<void(const std::string& folder)>& each);
    // A fixed or typed path inside the working folder; raises IoError when it leads outside.
    std::string inside(std::string_view path) const;
    // Reads a file to be rewritten; false, with the failure reported, when it cannot be read.
    bool readForRewrite(const std::string& path, std::string& text);
    // Writes bytes over a file; a failure is reported.
    void rewrite(const std::string& path, std::string_view bytes);
    // The folder's entries, each inside the working folder; one leading outside is reported and left.
    std::vector<std::string> filesOf(const std::string& folder);

    WorkFolder folder_;
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    Starter starter_;
};

}  // namespace hv::devtools
