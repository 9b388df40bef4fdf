// ukxc running as root acts itself: its command table, run as a program.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

#include "foundation/Paths.h"
#include "foundation/UKXC.h"
#include "tests/support/ScopedEnv.h"
#include "tests/ukxc/HelperFolder.h"

using hv::test::HelperFolder;
using hv::test::RunResult;

namespace {

struct FileCase {
    const char* word;
    bool sourceRemains;
};

}  // namespace

TEST(UkxcActsItself, CopyAndMoveReplaceTheDestinationWhateverTheWordsCase) {
    HelperFolder f;
    // Skips the test unless it runs as root and each folder from f's root upward, except "/",
    // belongs to root and is closed to writing by group and others. The skip returns from the
    // enclosing function, so the macro must stand in the test body itself, before the first
    // command.
    HV_REQUIRE_ROOT_FOLDER(f);
    for (FileCase c : {FileCase{"ecf", true}, FileCase{"Ecf", true}, FileCase{"EMF", false}, FileCase{"emf", false}}) {
        SCOPED_TRACE(c.word);
        const std::string from = f.work() + "source file.txt", to = f.work() + "dest.txt";
        // Both files are written anew each round, because a move in an earlier round took the
        // source away and the destination must start with other content.
        f.write(from, "new content");
        f.write(to, "old content");
        RunResult r = f.ukxc({c.word, from, to});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(HelperFolder::read(to), "new content");
        EXPECT_EQ(HelperFolder::exists(from), c.sourceRemains);
        // No temporary file is left beside the destination.
        size_t files = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(f.work())) ++files;
        // A copy leaves source and destination, 2 files, and a move leaves 1. Any other name would
        // raise the count.
        EXPECT_EQ(files, c.sourceRemains ? 2u : 1u);
    }
}

TEST(UkxcActsItself, CopyKeepsTheProgramsModeSoACopiedProgramStillRuns) {
    HelperFolder f;
    HV_REQUIRE_ROOT_FOLDER(f);
    RunResult r = f.ukxc({"ECF", f.program("Renovex"), f.work() + "Renovex"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    // Even for root, X_OK on a regular file needs at least one execute bit, so a copy made with
    // mode 0644 would fail here.
    EXPECT_EQ(::access((f.work() + "Renovex").c_str(), X_OK), 0);
}

TEST(UkxcActsItself, AFailingMoveKeepsItsSourceAndSaysSo) {
    HelperFolder f;
    HV_REQUIRE_ROOT_FOLDER(f);
    const std::string from = f.work() + "keep.txt";
    f.write(from, "precious");
    std::filesystem::create_directories(f.work() + "a folder");
    // A file move does not go inside an existing folder, as the folder move EMD does. It fails
    // with error 21 and the source must survive.
    RunResult r = f.ukxc({"emf", from, f.work() + "a folder"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "The process returned an error: (21) Is a directory\n");
    EXPECT_EQ(HelperFolder::read(from), "precious");

    r = f.ukxc({"EMF", f.work() + "missing.txt", f.work() + "out.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "The process returned an error: (2) No such file or directory\n");
    EXPECT_FALSE(HelperFolder::exists(f.work() + "out.txt"));
}

TEST(UkxcActsItself, FolderMovesMakeTheMissingParentsFirst) {
    HelperFolder f;
    HV_REQUIRE_ROOT_FOLDER(f);
    for (const char* word : {"EMD", "kxview"}) {
        SCOPED_TRACE(word);
        const std::string from = f.work() + "tree " + word;
        f.write(from + "/inner/file.txt", "leaf");
        // The word is part of the path, so each round has a destination whose parents do not exist
        // yet.
        const std::string to = f.work() + word + "/deep/er/moved";
        RunResult r = f.ukxc({word, from, to});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(HelperFolder::read(to + "/inner/file.txt"), "leaf");
        EXPECT_FALSE(HelperFolder::exists(from));
    }
    // An existing folder takes the source inside it.
    f.write(f.work() + "single/file.txt", "x");
    std::filesystem::create_directories(f.work() + "existing");
    EXPECT_EQ(f.ukxc({"EMD", f.work() + "single", f.work() + "existing"}).status, 0);
    EXPECT_EQ(HelperFolder::read(f.work() + "existing/single/file.txt"), "x");
}

TEST(UkxcActsItself, RegistryValuesGoUnderTheRootTheNumberNames) {
    HelperFolder f;
    HV_REQUIRE_ROOT_FOLDER(f);
    EXPECT_EQ(f.ukxc({"EAR", "0", "Software\\Orvantis", "Path", "C:\\x y"}).status, 0);
    // The root is read as a number, so "007" counts as 7 and lands under HKEY_CURRENT_USER, while
    // 0 above names HKEY_LOCAL_MACHINE.
    EXPECT_EQ(f.ukxc({"ear", "007", "Software\\Orvantis", "Count", "3"}).status, 0);
    const std::string store = HelperFolder::read(f.user() + "registry.ini");
    EXPECT_NE(store.find("[HKEY_LOCAL_MACHINE\\Software\\Orvantis]"), std::string::npos) << store;
    EXPECT_NE(store.find("[HKEY_CURRENT_USER\\Software\\Orvantis]"), std::string::npos) << store;
    // The store doubles backslashes in values but not in section names: C:\x y is kept as C:\\x y.
    EXPECT_NE(store.find("Path=C:\\\\x y"), std::string::npos) << store;
    EXPECT_NE(store.find("Count=3"), std::string::npos) << store;

    // Covers no digits, nothing at all, a digit followed by a letter, and a number too large for
    // 32 bits. Each must be refused as a whole, not read up to the first bad character.
    for (const char* root : {"abc", "", "1x", "99999999999"}) {
        SCOPED_TRACE(root);
        RunResult r = f.ukxc({"EAR", root, "Software\\Other", "Name", "v"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "The process returned an error: (22) Invalid argument\n");
    }
    // Comparing the whole store with the earlier text shows that no refused call left even an
    // empty section behind.
    EXPECT_EQ(HelperFolder::read(f.user() + "registry.ini"), store);
}

TEST(UkxcActsItself, AnUnknownOrEmptyWordDoesNothing) {
    HelperFolder f;
    // "ECFX" shows that the whole word must match, not just its first letters. Nothing is acted on
    // here, so the test does without the root folder check.
    for (std::vector<std::string> args : {std::vector<std::string>{}, {""}, {"xyz", "a", "b"}, {"ECFX"}}) {
        RunResult r = f.ukxc(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "");
    }
}

TEST(UkxcActsItself, CumStartsTheUpdateManagerWithExactly10256) {
    HelperFolder f;
    HV_REQUIRE_ROOT_FOLDER(f);
    RunResult r = f.ukxc({"cum"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    // The record is written by the started program, which may still be busy when ukxc has
    // returned, so it is awaited. await polls for about 10 seconds (1000 times 10 ms) and then
    // reads anyway, so a program that never starts shows up as an empty text. The cwd line proves
    // that the program starts in its own folder.
    EXPECT_EQ(HelperFolder::await(f.user() + "Renovex.args"), "cwd=" + f.root() + "\narg=10256\n");

    r = f.ukxc({"KXT"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(HelperFolder::await(f.user() + "KxToolbar.args"), "cwd=" + f.root() + "\narg=update\n");
}

TEST(UkxcActsItself, CumReturnsWhileTheUpdateManagerRuns) {
    HelperFolder f;
    HV_REQUIRE_ROOT_FOLDER(f);
    // These three files form a handshake: the script creates started, loops until release appears,
    // then creates ended. The loop gives up after 200 rounds of 0.05 s, about 10 seconds, so a
    // failed test leaves no script running for good.
    const std::string started = f.work() + "started", release = f.work() + "release", ended = f.work() + "ended";
    // Each record is written whole and then renamed, so that a waiting test never reads it half-made.
    f.script("Renovex", "echo \"$@\" > '" + started + ".part' && mv '" + started + ".part' '" + started +
                            "'\ni=0\nwhile [ ! -e '" + release +
                            "' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\ntouch '" + ended + "'\n");
    RunResult r = f.ukxc({"CUM"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(HelperFolder::await(started), "10256\n");
    // The script cannot reach ended before release exists or its loop runs out, so its absence
    // shows that ukxc did not wait for the program.
    EXPECT_FALSE(HelperFolder::exists(ended));
    f.write(release, "");
    // Lets the script finish before f's destructor removes the folder it works in.
    HelperFolder::await(ended);
}

TEST(UkxcActsItself, EefStartsTheProgramWithItsParametersSplitAsACommandLine) {
    HelperFolder f;
    HV_REQUIRE_ROOT_FOLDER(f);
    const std::string log = f.work() + "eef.log";
    const std::string tool = f.script("my tool", "for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done > '" + log +
                                                     ".part' && mv '" + log + ".part' '" + log + "'\n");
    // The second argument is one string that ukxc must split itself. Blanks separate, quotes hold
    // "two & three" together and are dropped, and the ampersand stays an ordinary character,
    // giving three arguments.
    RunResult r = f.ukxc({"EEF", tool, "one \"two & three\" four"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(HelperFolder::await(log), "arg=one\narg=two & three\narg=four\n");

    r = f.ukxc({"EEF", f.program("absent"), ""});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "The process returned an error: (2) No such file or directory\n");
    r = f.ukxc({"EEF"});
    EXPECT_EQ(r.status, 1);
}

TEST(UkxcActsItself, AProgramOthersCanChangeNeverRunsAsRoot) {
    struct Case {
        const char* what;
        std::function<void(const HelperFolder&)> loosen;
    };
    // Each case loosens one thing only and gets a fresh folder, so every condition must be enough
    // for a refusal by itself.
    const std::vector<Case> cases{
        {"writable by others", [](const HelperFolder& f) { ::chmod(f.program("Renovex").c_str(), 0757); }},
        {"writable by the group", [](const HelperFolder& f) { ::chmod(f.program("Renovex").c_str(), 0775); }},
        {"owned by another user",
         [](const HelperFolder& f) { (void)::chown(f.program("Renovex").c_str(), HelperFolder::kNobody, 0); }},
        {"in a folder others can write", [](const HelperFolder& f) { ::chmod(f.root().c_str(), 0777); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HelperFolder f;
        HV_REQUIRE_ROOT_FOLDER(f);
        // Must come after the root folder check: mode 0777 on the root would make that check skip
        // the test.
        c.loosen(f);
        RunResult r = f.ukxc({"CUM"});
        EXPECT_EQ(r.status, 5);
        EXPECT_EQ(r.out, "Elevation failed. (5) Access is denied.\n");
        // Gives a program started by mistake time to write its record. Without the pause the file
        // could be missing merely because it was looked for too soon.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(HelperFolder::exists(f.user() + "Renovex.args"));
    }
}

TEST(UkxcActsItself, TheMainProgramsUpdateRoadStartsTheUpdateManager) {
    HelperFolder f;
    HV_REQUIRE_ROOT_FOLDER(f);
    const std::string user = f.user();
    hv::test::ScopedEnv env{{"HORAVEL_USER_DIR", user.c_str()}};
    // pCallUMElevate runs inside the test process, so the override, not the place of a started
    // ukxc, points it to this folder.
    hv::paths::setOverride(hv::paths::Folder::Program, f.root());
    const int status = hv::UKXC::pCallUMElevate();
    hv::paths::setOverride(hv::paths::Folder::Program, "");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(HelperFolder::await(f.user() + "Renovex.args"), "cwd=" + f.root() + "\narg=10256\n");
}

TEST(UkxcActsItself, AFolderMovesToAnotherFileSystemWholeOrNotAtAll) {
    HelperFolder f;
    HV_REQUIRE_ROOT_FOLDER(f);
    struct stat here {}, there {};
    // A rename cannot cross file systems, so only differing st_dev values force the move to copy
    // the tree and then delete the source.
    if (::stat(f.root().c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    // mkdtemp writes the chosen name over the X's, so it needs a writable string.
    std::string templ = "/dev/shm/ukxc-XXXXXX";
    const std::string other = ::mkdtemp(templ.data());

    const std::string from = f.work() + "tree";
    f.write(from + "/a/b.txt", "bee");
    f.write(from + "/c.txt", "sea");
    EXPECT_EQ(f.ukxc({"EMD", from, other + "/moved/tree"}).status, 0);
    EXPECT_EQ(HelperFolder::read(other + "/moved/tree/a/b.txt"), "bee");
    EXPECT_EQ(HelperFolder::read(other + "/moved/tree/c.txt"), "sea");
    EXPECT_FALSE(HelperFolder::exists(from));

    // A tree that cannot be copied (a pipe in it) stays where it was, and nothing half-copied is left.
    f.write(from + "/c.txt", "sea");
    ASSERT_EQ(::mkfifo((from + "/pipe").c_str(), 0600), 0);
    RunResult r = f.ukxc({"KXVIEW", from, other + "/second"});
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(HelperFolder::read(from + "/c.txt"), "sea");
    EXPECT_FALSE(HelperFolder::exists(other + "/second"));
    // Counting entries also finds a partial copy left under a temporary name, which the check for
    // "second" would miss.
    size_t left = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(other)) ++left;
    EXPECT_EQ(left, 1u);  // moved/ only
    // This folder lies outside f, whose destructor therefore does not remove it.
    std::filesystem::remove_all(other);
}
