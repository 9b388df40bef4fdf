// ukxc's road through pkexec, reached as root through HORAVEL_PKEXEC naming a fake, and as an
// ordinary user.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/ukxc/HelperFolder.h"

using hv::test::HelperFolder;
using hv::test::RunResult;

TEST(UkxcPkexecRoad, TheWorkerGetsOneArgumentPerFieldWhateverItHolds) {
    HelperFolder f;
    HV_REQUIRE_ROOT_FOLDER(f);
    const std::string log = f.work() + "pkexec.log";
    const std::string pkexec = f.fakePkexec(log, 0);
    // Holds blanks, quotes and characters a shell would act on. The file need not exist, because
    // the fake pkexec only records its arguments and runs nothing.
    const std::string odd = f.work() + "a b \"c\" & d;$(x).txt";
    // Each record starts with the worker's full path, since the first argument given to pkexec is
    // the program to run.
    const std::string kxc = "arg=" + f.program("kxc") + "\n";
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    // Besides the plain paths, the table shows what ukxc changes on the way: "007" is passed on as
    // 7, the registry command gains the path of the store as its last argument, and the EEF
    // parameters arrive split, with "b & c" as one argument.
    const std::vector<Case> cases{
        {{"ECF", odd, f.work() + "to"}, kxc + "arg=copy\narg=" + odd + "\narg=" + f.work() + "to\n"},
        {{"emf", odd, f.work() + "to"}, kxc + "arg=move\narg=" + odd + "\narg=" + f.work() + "to\n"},
        {{"EMD", odd, f.work() + "x/y"}, kxc + "arg=movdir\narg=" + odd + "\narg=" + f.work() + "x/y\n"},
        {{"KXVIEW", odd, f.work() + "x/y"}, kxc + "arg=movdirkxview\narg=" + odd + "\narg=" + f.work() + "x/y\n"},
        {{"EAR", "007", "Software\\K ey", "N&me", "v \"1\""},
         kxc + "arg=regadd\narg=7\narg=Software\\K ey\narg=N&me\narg=v \"1\"\narg=" + f.user() + "registry.ini\n"},
        {{"CUM"}, kxc + "arg=start\narg=" + f.program("Renovex") + "\narg=10256\n"},
        {{"kxt"}, kxc + "arg=start\narg=" + f.program("KxToolbar") + "\narg=update\n"},
        {{"EEF", f.program("Renovex"), "--a \"b & c\""},
         kxc + "arg=start\narg=" + f.program("Renovex") + "\narg=--a\narg=b & c\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        // Without this, a round in which pkexec never ran could be judged by the record of the
        // round before.
        std::filesystem::remove(log);
        // ukxc() adds its own empty HORAVEL_PKEXEC only when the caller gives none, and run()
        // removes empty variables. Naming the fake here is thus what sends root through pkexec
        // instead of acting itself.
        RunResult r = f.ukxc(c.args, {{"HORAVEL_PKEXEC", pkexec}});
        EXPECT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(HelperFolder::read(log), c.expected);
    }
    // Relative paths reach the worker made absolute, since it runs in another folder.
    std::filesystem::remove(log);
    RunResult r = HelperFolder::run(f.program("ukxc"), {"ECF", "rel.txt", "out/rel.txt"},
                                    {{"HORAVEL_PKEXEC", pkexec}, {"HORAVEL_USER_DIR", f.user()}}, 0);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const std::string cwd = std::filesystem::current_path().string();
    // The child keeps the working folder of the test process, so the relative names are completed
    // from there and not from the program folder.
    EXPECT_EQ(HelperFolder::read(log), kxc + "arg=copy\narg=" + cwd + "/rel.txt\narg=" + cwd + "/out/rel.txt\n");
    // The folder parents are made before the worker runs.
    EXPECT_TRUE(std::filesystem::is_directory(f.work() + "x"));
}

TEST(UkxcPkexecRoad, PkexecsAnswersBecomeTheHelpersStatuses) {
    HelperFolder f;
    HV_REQUIRE_ROOT_FOLDER(f);
    struct Case {
        int pkexecStatus;
        int status;
        std::string line;
    };
    // 126 and 127 are answers of pkexec itself and get statuses of their own, 3 and 4. Another
    // failure is taken as the worker's error number, so 13 gives status 1 and the text for error
    // 13.
    const std::vector<Case> cases{
        {126, 3, "Elevation failed. (1223) The operation was canceled by the user.\n"},
        {127, 4, "Elevation failed. (-2147023673) The authorization was not obtained.\n"},
        {13, 1, "The process returned an error: (13) Permission denied\n"},
        {0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pkexecStatus);
        const std::string pkexec = f.fakePkexec(f.work() + "log", c.pkexecStatus);
        // One argument list serves all three words: ECF reads it as source and destination, EEF as
        // program and parameters, and CUM needs none of it. The answer must not depend on the
        // word.
        for (const char* word : {"ECF", "CUM", "EEF"}) {
            RunResult r = f.ukxc({word, f.program("Renovex"), f.work() + "copy"}, {{"HORAVEL_PKEXEC", pkexec}});
            EXPECT_EQ(r.status, c.status) << word;
            EXPECT_EQ(r.out, c.line) << word;
        }
    }
}

TEST(UkxcPkexecRoad, WithoutPkexecElevationIsNotSupported) {
    HelperFolder f;
    HV_REQUIRE_ROOT_FOLDER(f);
    // Once HORAVEL_PKEXEC names a path, root does not fall back to doing the work itself when
    // nothing is there.
    RunResult r = f.ukxc({"CUM"}, {{"HORAVEL_PKEXEC", f.program("no-such-pkexec")}});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "Elevation is not supported on this system. (740)\n");
}

TEST(UkxcPkexecRoad, AGrantedPromptLetsTheWorkerDoTheWork) {
    HelperFolder f;
    HV_REQUIRE_ROOT_FOLDER(f);
    // This script replaces itself with the program it is given, so the real kxc runs and its exit
    // status comes back as that of pkexec.
    const std::string pkexec = f.passingPkexec(f.work() + "granted");
    const std::string from = f.work() + "from.txt";
    f.write(from, "moved by kxc");
    // "sub" does not exist yet, so the path cannot be followed, although "sub/../to.txt" would end
    // in the existing work folder. The next move uses the same source, so this failure must leave
    // it in place.
    RunResult r = f.ukxc({"EMF", from, f.work() + "sub/../to.txt"}, {{"HORAVEL_PKEXEC", pkexec}});
    EXPECT_EQ(r.status, 1) << "the worker makes no parents for a file move: " << r.out;
    std::filesystem::create_directories(f.work() + "sub");
    r = f.ukxc({"EMF", from, f.work() + "to.txt"}, {{"HORAVEL_PKEXEC", pkexec}});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(HelperFolder::read(f.work() + "to.txt"), "moved by kxc");
    EXPECT_FALSE(HelperFolder::exists(from));

    // The worker's failure comes back with its code.
    r = f.ukxc({"ECF", f.work() + "absent", f.work() + "x"}, {{"HORAVEL_PKEXEC", pkexec}});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "The process returned an error: (2) No such file or directory\n");

    // The registry value lands in the store the helper named, although the worker's home differs.
    r = f.ukxc({"EAR", "1", "Software\\Orvantis", "Installed", "yes"},
               {{"HORAVEL_PKEXEC", pkexec}, {"HORAVEL_USER_DIR", f.user()}});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(HelperFolder::read(f.user() + "registry.ini").find("Installed=yes"), std::string::npos);

    r = f.ukxc({"CUM"}, {{"HORAVEL_PKEXEC", pkexec}});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(HelperFolder::await(f.user() + "Renovex.args"), "cwd=" + f.root() + "\narg=10256\n");
}

TEST(UkxcPkexecRoad, AnOrdinaryUserRunsItsOwnProgramsWithoutPkexec) {
    HelperFolder f;
    HV_REQUIRE_ROOT_FOLDER(f);
    (void)::chown(f.user().c_str(), HelperFolder::kNobody, HelperFolder::kNobody);
    // The log lies in the user folder because the fake runs as kNobody, who may write there but
    // not in the work folder, which root still owns.
    const std::string log = f.user() + "pkexec.log";
    const std::string pkexec = f.fakePkexec(log, 0);

    // A root-owned program goes through pkexec.
    RunResult r = f.ukxc({"CUM"}, {{"HORAVEL_PKEXEC", pkexec}}, HelperFolder::kNobody);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(HelperFolder::read(log).find("arg=start\n"), std::string::npos);

    // The user's own program runs with the user's rights, never through pkexec.
    std::filesystem::remove(log);
    (void)::chown(f.program("Renovex").c_str(), HelperFolder::kNobody, HelperFolder::kNobody);
    // Only the owner of Renovex has changed since the last run, so ownership decides between
    // pkexec and a direct start.
    r = f.ukxc({"CUM"}, {{"HORAVEL_PKEXEC", pkexec}}, HelperFolder::kNobody);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(HelperFolder::await(f.user() + "Renovex.args"), "cwd=" + f.root() + "\narg=10256\n");
    struct stat st {};
    ::stat((f.user() + "Renovex.args").c_str(), &st);
    // The owner of the record shows which user the program ran as, which its text alone could not
    // tell.
    EXPECT_EQ(st.st_uid, HelperFolder::kNobody);
    EXPECT_FALSE(HelperFolder::exists(log));

    // Without any pkexec the user is told that elevation is not supported.
    (void)::chown(f.program("Renovex").c_str(), 0, 0);
    // Renovex belongs to root again, so the user needs pkexec once more, and without one the
    // answer is status 2 as it is for root.
    r = f.ukxc({"CUM"}, {{"HORAVEL_PKEXEC", f.program("no-such-pkexec")}}, HelperFolder::kNobody);
    EXPECT_EQ(r.status, 2);
}
