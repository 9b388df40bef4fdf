/*
 * Starts the detached launcher against a throwaway program folder and checks what reaches the
 * viewer. One test puts a recording script there and compares its log; the other puts no viewer
 * there and expects an IoError. The folder travels through HORAVEL_PROGRAM_DIR, so the override
 * has to stand before start is called.
 */
#include "report/ViewerLauncher.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include "foundation/Errors.h"
#include "tests/platform/system/ScriptFixture.h"

namespace hv {
namespace {

// Points the process launcher's program folder at a folder of its own for one test.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::string& folder) {
        // had_ keeps an unset variable apart from one set to empty text, so the destructor can
        // restore either state.
        if (const char* old = ::getenv("HORAVEL_PROGRAM_DIR")) saved_ = old, had_ = true;
        ::setenv("HORAVEL_PROGRAM_DIR", folder.c_str(), 1);
    }
    ~ProgramFolder() {
        if (had_) ::setenv("HORAVEL_PROGRAM_DIR", saved_.c_str(), 1);
        else ::unsetenv("HORAVEL_PROGRAM_DIR");
    }

private:
    std::string saved_;
    bool had_ = false;
};

TEST(ViewerLauncher, TheViewerGetsEachFieldAsOneArgumentInTheProgramFolder) {
    test::ScriptFolder folder;
    const std::string log = folder.root() + "/args.log";
    // The script is named kxview while start asks for KXVIEW.EXE, so the launcher has to map one
    // name to the other.
    folder.recorder("kxview", log);
    ProgramFolder programs(folder.root());
    // A shell would split or expand the blanks, the semicolon and $(id); each text must arrive
    // whole and literal.
    const std::vector<std::string> args{"[/tmp/a b/KxviewCall1.tmp]", "[HORAVEL]",
                                        "[<DT><STATE>Trinidad &amp; Tobago; $(id)</STATE></DT>]", "[CAPTCHA]"};
    ViewerLauncher::detached()->start("KXVIEW.EXE", args, folder.root());
    EXPECT_EQ(test::ScriptFolder::awaitFile(log), "cwd=" + folder.root() + "\narg=" + args[0] + "\narg=" + args[1] +
                                                      "\narg=" + args[2] + "\narg=" + args[3] + "\n");
}

TEST(ViewerLauncher, AMissingViewerRaisesTheReason) {
    test::ScriptFolder folder;
    ProgramFolder programs(folder.root());
    try {
        ViewerLauncher::detached()->start("KXVIEW.EXE", {}, folder.root());
        FAIL() << "started a missing viewer";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("KXVIEW.EXE"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace hv
