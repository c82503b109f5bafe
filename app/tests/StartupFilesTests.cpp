/*
 * Exercises the studio's start-up helpers on real files in temporary folders: version text, path
 * handling, log pruning, the theme file, hook scripts and the notices shown to the user. Warnings
 * and boxes are read back from a scoped console engine and a scripted prompt toolkit, which a test
 * sets up before the call it checks. The flock defined here serves the whole test program, so a
 * test that sets g_lockFailure must clear it again before others run. One pruning test forks,
 * because a run's hold on its logs has to be seen from another process.
 */
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/MvFileUtilities.h"
#include "app/MvLogPruning.h"
#include "app/MvProductInfo.h"
#include "app/MvScriptTrigger.h"
#include "app/MvStartupNotices.h"
#include "app/MvMessageBox.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "app/MvThemeFile.h"
#include "app/tests/MvTempFolder.h"
#include "console/testing/MvScopedConsoleEngine.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvTempFolder;

namespace {
// While set, every lock fails with this error, as on a file system without
// locks (or with a lock another process holds).
int g_lockFailure = 0;
}  // namespace

// Stands in for the C library's: this program's own definition is the one
// the pruning calls.
extern "C" int flock(int fd, int operation) noexcept
{
    // The failure is reported the way the real call does it, through errno and -1, because the
    // error code is what tells a lock held elsewhere from a file system without locks.
    if (g_lockFailure)
    {
        errno = g_lockFailure;
        return -1;
    }
    // Goes straight to the kernel: calling flock by name here would call this function again
    // without end.
    return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

namespace {

TEST(ProductInfo, ReleaseTextSkipsTheHundredsPlaceAndAZeroUnit)
{
    // A zero is put after the first digit and the last digit follows a point: 1234 splits into 1,
    // 2, 3 and 4 and reads 1023.4. A last digit of zero is dropped with its point, so 3570 reads
    // 3057, and 0 still gives four digits.
    const std::pair<uint32_t, const char*> cases[] = {
        {1234, "1023.4"}, {3570, "3057"}, {1990, "1099"}, {2309, "2030.9"}, {2150, "2015"}, {0, "0000"}};
    for (const auto& [version, text] : cases)
        EXPECT_EQ(MvFormatReleaseText(version), text) << version;
    // Built from the current version rather than a literal, so a new version number does not break
    // the check.
    EXPECT_EQ(MvGetProductName(), "Movara Studio " + MvFormatReleaseText(MvGetProductInfo().version));
}

TEST(FileUtilities, ExtensionTests)
{
    MvTempFolder folder;
    const std::string actor = folder.Write("Face.MOVARA", "x");
    // The extension may be given bare, with a dot or as a whole file name, and case does not
    // count. A path that is just "mvl" matches too. In the last row "long.py" is longer than the
    // path "a.py", and the answer is no although both end in .py.
    const struct
    {
        std::string path;
        const char* extension;
        bool matches;
    } cases[] = {
        {actor, "movara", true}, {actor, ".movara", true}, {actor, "other.Movara", true},
        {"a.mvl", "mvl", true},  {"a.mvl", "py", false},   {"mvl", "mvl", true},
        {"a.py", "long.py", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MvHasExtension(c.path, c.extension), c.matches) << c.path << " " << c.extension;
    EXPECT_TRUE(MvFileExistsWithExtension(actor, "movara"));
    EXPECT_FALSE(MvFileExistsWithExtension(folder.Path() + "absent.movara", "movara"));
    // A missing file is reported as not read-only, so false does not prove that the file is there.
    EXPECT_FALSE(MvIsFileReadOnly(folder.Path() + "absent.movara"));
}

TEST(FileUtilities, PathListsNormaliseAndSkipDuplicates)
{
    // Parsing appends to the list, and entries already in it count as duplicates: "/kept" becomes
    // "/kept/" and is dropped. Blanks around an entry go, doubled slashes collapse, backslashes
    // turn into slashes and a closing slash is added, so the second "/a/b/" is recognised as the
    // first entry again.
    std::vector<std::string> folders{"/kept/"};
    MvParsePathList("  /a//b  ;;\\c\\d; /a/b/ ;/kept;/e", folders);
    const std::vector<std::string> expected{"/kept/", "/a/b/", "/c/d/", "/e/"};
    EXPECT_EQ(folders, expected);
    std::vector<std::string> none;
    MvParsePathList(" ; ;", none);
    EXPECT_TRUE(none.empty());
}

TEST(FileUtilities, AbsoluteAndRelativePaths)
{
    // The base is a file, so its last part is dropped before joining: "../a.wav" beside
    // /depot/Face.movara climbs from /depot to the root. A path that would climb above the root,
    // or whose base is itself relative, comes back unchanged.
    const struct
    {
        const char* path;
        const char* base;
        const char* expected;
    } absolute[] = {
        {"audio/a.wav", "/depot/actors/Face.movara", "/depot/actors/audio/a.wav"},
        {"../a.wav", "/depot/Face.movara", "/a.wav"},
        {"../../a.wav", "/depot/Face.movara", "../../a.wav"},
        {"/abs/a.wav", "/depot/Face.movara", "/abs/a.wav"},
        {"a.wav", "relative/Face.movara", "a.wav"},
    };
    for (const auto& c : absolute)
        EXPECT_EQ(MvMakeAbsolutePath(c.path, c.base), c.expected) << c.path << " " << c.base;
    // Here the base is a folder, with or without its closing slash. Dot parts are resolved before
    // comparing: /depot/./movara/x/../a.wav is /depot/movara/a.wav, which leaves a.wav. A file
    // elsewhere is reached by climbing, two levels from /depot/movara.
    EXPECT_EQ(MvMakeRelativeTo("/depot/movara/audio/a.wav", "/depot/movara/"), "audio/a.wav");
    EXPECT_EQ(MvMakeRelativeTo("/elsewhere/a.wav", "/depot/movara/"), "../../elsewhere/a.wav");
    EXPECT_EQ(MvMakeRelativeTo("/depot/./movara/x/../a.wav", "/depot/movara"), "a.wav");
}

TEST(LogPruning, OnlyEarlierDaysRunLogsDirectlyInLogsGo)
{
    MvTempFolder folder;
    const std::string& logs = folder.Path();
    // A run's log starts with 17 digits, the first eight being the day, and ends in -log.txt after
    // a name. Names with eight digits, with a letter in the seventeenth place or with another
    // ending do not qualify. The four rows marked false make up the count expected from the
    // pruning.
    const struct
    {
        const char* name;
        bool kept;
    } files[] = {
        {"20261226093000123-studio-log.txt", true},
        {"20261226000000000-MyTool-log.txt", true},
        {"20251226093000123-studio-log.txt", false},
        {"20251226093000123-sdk-log.txt", false},
        {"20251226093000123-vm-log.txt", false},
        {"20251226093000123-MyTool-log.txt", false},
        // Not a run's log: kept whatever its day.
        {"20261226.txt", true},
        {"notes.txt", true},
        {"20251226-studio-log.txt", true},
        {"2025122609300012x-studio-log.txt", true},
        {"20251226093000123-notes.txt", true},
        {"20251226093000123-studio-log.txt.bak", true},
        {"20251226-crash.dmp", true},
        {"old/20251226093000123-studio-log.txt", true},
    };
    for (const auto& file : files)
        folder.Write(file.name, "");
    // A folder whose name fits the pattern must survive, and must not add to the count of deleted
    // logs.
    std::filesystem::create_directory(logs + "20251226093000123-folder-log.txt");
    EXPECT_EQ(MvPruneOldLogs(logs, "20261226"), 4u);
    for (const auto& file : files)
        EXPECT_EQ(std::filesystem::exists(logs + file.name), file.kept) << file.name;
    EXPECT_TRUE(std::filesystem::is_directory(logs + "20251226093000123-folder-log.txt"));
}

// Two processes: a studio still running since yesterday holds its logs
// against the pruning of a studio started today; once it has gone they go.
TEST(LogPruning, ARunningStudiosLogsAreKeptUntilItEnds)
{
    MvTempFolder folder;
    const std::string& logs = folder.Path();
    // The pruning below runs as of 26 December, so the first two stamps are a day old and the last
    // two are from the same day.
    const std::string running = "20261225235900123";
    const std::string ended = "20261225120000456";
    const std::string runningToday = "20261226070000000";
    const std::string crashedToday = "20261226080000000";
    for (const std::string& stamp : {running, ended})
        for (const char* log : {"-studio-log.txt", "-vm-log.txt", "-sdk-log.txt", "-ogre-log.txt"})
            folder.Write(stamp + log, "x");
    // Runs that crashed left their hold files, yesterday and today; nobody
    // holds them.
    folder.Write("." + ended + ".lock", "");
    folder.Write("." + crashedToday + ".lock", "");

    // The child reports on the first pipe and waits on the second. No byte is ever sent on the
    // second: the parent closes its writing end, which ends the child's read. The child must
    // therefore close its own copy of that end, or its read would never return.
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::close(ready[0]);
        ::close(release[1]);
        // The holds are taken after the fork, so the parent shares none of their open files. A
        // flock lock belongs to the open file, and an inherited copy would keep it alive after the
        // child had ended.
        MvRunLogHold hold;
        MvRunLogHold holdToday;
        const char taken = hold.Take(logs, running) && holdToday.Take(logs, runningToday) ? 'y' : 'n';
        (void)!::write(ready[1], &taken, 1);
        char byte;
        (void)!::read(release[0], &byte, 1);
        // Released by hand because _exit runs no destructors. It is used so that the child does
        // not go on into the test framework's own exit work.
        hold.Release();
        holdToday.Release();
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char taken = 0;
    // Waits until both holds are taken, so the checks below cannot run too early. If the child
    // dies first, the read returns 0 and the test fails instead of hanging, since the parent has
    // closed its own writing end.
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');
    EXPECT_TRUE(MvAreRunLogsHeld(logs, running));
    // This run has a hold file too, but nobody has it locked: the lock decides, not the file's
    // presence.
    EXPECT_FALSE(MvAreRunLogsHeld(logs, ended));

    // Of the eight logs, four belong to the run still held and stay. The two abandoned hold files
    // are removed as well but are not counted.
    EXPECT_EQ(MvPruneOldLogs(logs, "20261226"), 4u);
    for (const char* log : {"-studio-log.txt", "-vm-log.txt", "-sdk-log.txt", "-ogre-log.txt"})
    {
        EXPECT_TRUE(std::filesystem::exists(logs + running + log)) << log;
        EXPECT_FALSE(std::filesystem::exists(logs + ended + log)) << log;
    }
    EXPECT_FALSE(std::filesystem::exists(logs + "." + ended + ".lock"));
    // An unheld hold file goes even when it is from the current day; the day matters for logs, not
    // for these.
    EXPECT_FALSE(std::filesystem::exists(logs + "." + crashedToday + ".lock"));
    EXPECT_TRUE(std::filesystem::exists(logs + "." + running + ".lock"));
    EXPECT_TRUE(std::filesystem::exists(logs + "." + runningToday + ".lock"));
    EXPECT_TRUE(MvAreRunLogsHeld(logs, runningToday));

    ::close(release[1]);
    int status = 0;
    // Waiting for the child to end makes sure its releases are done before the next checks look
    // for the hold file.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(std::filesystem::exists(logs + "." + running + ".lock"));
    EXPECT_FALSE(MvAreRunLogsHeld(logs, running));
    // The same call that spared these four logs now deletes them, since their holder is gone.
    EXPECT_EQ(MvPruneOldLogs(logs, "20261226"), 4u);
    EXPECT_FALSE(std::filesystem::exists(logs + running + "-studio-log.txt"));
}

// Only a lock another process holds keeps the logs: where the file system
// has no locks, earlier days' logs and hold files still go.
TEST(LogPruning, OnlyAnotherHoldersLockKeepsTheLogs)
{
    // EWOULDBLOCK is how flock says that someone else has the lock. The other errors mean that
    // locking does not work there, and treating them as a hold would keep old logs for good.
    const struct
    {
        int error;
        bool held;
    } cases[] = {{EWOULDBLOCK, true}, {ENOLCK, false}, {EOPNOTSUPP, false}, {EINVAL, false}, {ENOSYS, false}};
    const std::string stamp = "20261225120000456";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::strerror(c.error));
        MvTempFolder folder;
        const std::string& logs = folder.Path();
        folder.Write(stamp + "-studio-log.txt", "x");
        folder.Write("." + stamp + ".lock", "");
        // The failure covers the check, the pruning and the taking of a hold. It is cleared before
        // the first expectation, with no assertion in between that could return early and leave it
        // set for later tests.
        g_lockFailure = c.error;
        const bool held = MvAreRunLogsHeld(logs, stamp);
        const uint32_t deleted = MvPruneOldLogs(logs, "20261226");
        MvRunLogHold hold;
        const bool taken = hold.Take(logs, "20261226090000123");
        g_lockFailure = 0;
        EXPECT_EQ(held, c.held);
        // The count is 1 although two files go, because the hold file is not counted as a log.
        EXPECT_EQ(deleted, c.held ? 0u : 1u);
        EXPECT_EQ(std::filesystem::exists(logs + stamp + "-studio-log.txt"), c.held);
        EXPECT_EQ(std::filesystem::exists(logs + "." + stamp + ".lock"), c.held);
        // Without a lock there is no hold, whatever the error was, so Take reports failure in each
        // case.
        EXPECT_FALSE(taken);
        // Take has already created its file when the lock is refused. It leaves the file if
        // another process holds the lock, since the file is then that holder's, and removes it
        // otherwise.
        EXPECT_EQ(std::filesystem::exists(logs + ".20261226090000123.lock"), c.held)
            << "a hold file that holds nothing is left";
    }
}

TEST(ThemeFile, CreatedReadLowerCasedAndWithoutCarriageReturn)
{
    MvTempFolder folder;
    std::string name;
    // With no file present, the call writes one holding the default name and reports that it did
    // so.
    EXPECT_EQ(MvReadThemeFile(folder.Path(), name), MvThemeFileResult::Created);
    EXPECT_EQ(name, "default");
    EXPECT_EQ(MvTempFolder::Read(folder.Path() + kMvThemeFileName), "default\n");
    // The first line alone counts, in lower case and without its carriage return. An empty file is
    // still a successful read and gives an empty name, not the default.
    const std::pair<const char*, const char*> cases[] = {
        {"Dark\nignored\n", "dark"}, {"Dark\r\nignored\r\n", "dark"}, {"Light", "light"}, {"", ""}};
    for (const auto& [text, expected] : cases)
    {
        folder.Write(kMvThemeFileName, text);
        EXPECT_EQ(MvReadThemeFile(folder.Path(), name), MvThemeFileResult::Read);
        EXPECT_EQ(name, expected);
    }
}

TEST(ScriptHooks, FolderHookFirstAndTheLoadFallback)
{
    MvTempFolder folder;
    const std::string program = folder.Path() + "program/";
    const std::string autoexec = folder.Write("program/autoexec.mvl", "");
    const std::string preload = folder.Write("program/preloadactor.mvl", "");
    const std::string actorPre = folder.Write("actors/Face.old_PreLoad.mvl", "");
    const std::string actorPlain = folder.Write("actors/Face.old.mvl", "");
    // Just the last extension is taken off to find the scripts beside an actor, so Face.old.movara
    // looks for names starting with Face.old.
    const std::string actor = folder.Path() + "actors/Face.old.movara";

    using List = std::vector<std::string>;
    EXPECT_EQ(MvFindHookScripts(STC_Startup, "", program), List{autoexec});
    // Order matters here: the program folder's script comes before the actor's own.
    EXPECT_EQ(MvFindHookScripts(STC_PreLoadActor, actor, program), (List{preload, actorPre}));
    // Without an actor path even the program folder's preloadactor.mvl is left out, although it
    // exists.
    EXPECT_EQ(MvFindHookScripts(STC_PreLoadActor, "", program), List{});
    // Face.old.mvl stands in after loading as long as there is no _PostLoad script. Once that is
    // written, it replaces the plain one instead of joining it. Saving has no such fallback, as
    // the empty list for STC_PreSaveActor shows.
    EXPECT_EQ(MvFindHookScripts(STC_PostLoadActor, actor, program), List{actorPlain});
    const std::string actorPost = folder.Write("actors/Face.old_PostLoad.mvl", "");
    EXPECT_EQ(MvFindHookScripts(STC_PostLoadActor, actor, program), List{actorPost});
    EXPECT_EQ(MvFindHookScripts(STC_PreSaveActor, actor, program), List{});
    EXPECT_EQ(MvFindHookScripts(7, actor, program), List{});
}

TEST(ThemeFile, FifoIsUnreadableWithoutBlocking)
{
    MvTempFolder folder;
    const std::string path = folder.Path() + kMvThemeFileName;
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here. A reader that stopped checking the file type would hang this test rather than
    // fail it.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    std::string name = "x";
    EXPECT_EQ(MvReadThemeFile(folder.Path(), name), MvThemeFileResult::Unreadable);
    // The odd file is left in place and not replaced by a default theme file.
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

TEST(FileUtilities, RegularFilesAreReadUpToTheirBound)
{
    MvTempFolder folder;
    const std::string fifo = folder.Path() + "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string small = folder.Write("small.txt", "abc");
    std::string text = "stale";
    // The bound is inclusive: three bytes pass with a bound of 3. With 2 the read is refused, not
    // cut short, and the text is emptied so that no stale content is left for the caller.
    EXPECT_TRUE(MvReadRegularFile(small, 3, text));
    EXPECT_EQ(text, "abc");
    EXPECT_FALSE(MvReadRegularFile(small, 2, text));
    EXPECT_EQ(text, "");
    // MvFileExists also answers no for things that are there but are not regular files, such as
    // the folder and the device.
    for (const std::string& path : {fifo, folder.Path(), folder.Path() + "missing", std::string("/dev/zero")})
    {
        EXPECT_FALSE(MvReadRegularFile(path, 100, text)) << path;
        EXPECT_FALSE(MvFileExists(path)) << path;
    }
}

// Hooks beside an actor are skipped, with a warning, when they are no
// regular file, belong to another user or others may write them; a FIFO
// there never blocks the look-up.
TEST(ScriptHooks, PlantedOrUnsafeActorHooksAreIgnoredWithAWarning)
{
    // The warnings checked further down are read from this engine's view, so it must exist before
    // the first look-up.
    MvTesting::MvScopedConsoleEngine engine;
    MvTempFolder folder;
    const std::string program = folder.Path() + "program/";
    std::filesystem::create_directories(program);
    const std::string base = folder.Path() + "actors/Face";
    const std::string actor = base + ".movara";
    folder.Write("actors/Face.movara", "");
    using List = std::vector<std::string>;

    const std::string pre = base + "_PreLoad.mvl";
    ASSERT_EQ(::mkfifo(pre.c_str(), 0600), 0);
    EXPECT_EQ(MvFindHookScripts(STC_PreLoadActor, actor, program), List{});
    const std::string post = folder.Write("actors/Face_PostLoad.mvl", "");
    folder.Write("actors/Face.mvl", "");
    // The mode is set explicitly because the umask could have removed the bit under test. 0664
    // lets the group write, and 0646 below lets everyone else write; either one is enough for a
    // refusal.
    ASSERT_EQ(::chmod(post.c_str(), 0664), 0);
    // A present but unsafe _PostLoad is ignored, not replaced by Face.mvl.
    EXPECT_EQ(MvFindHookScripts(STC_PostLoadActor, actor, program), List{});
    const std::string save = folder.Write("actors/Face_PreSave.mvl", "");
    ASSERT_EQ(::chmod(save.c_str(), 0646), 0);
    EXPECT_EQ(MvFindHookScripts(STC_PreSaveActor, actor, program), List{});
    // The same file is accepted once its mode is 0644, which shows that the write bit alone caused
    // the refusal.
    ASSERT_EQ(::chmod(save.c_str(), 0644), 0);
    EXPECT_EQ(MvFindHookScripts(STC_PreSaveActor, actor, program), List{save});

    // Gathers the messages afresh on each call, so warnings from later look-ups are included as
    // well.
    auto output = [&engine] {
        std::string all;
        for (const std::string& text : engine.view.Texts())
            all += text + "\n";
        return all;
    };
    EXPECT_NE(output().find("Ignoring hook script " + pre + ": it is not a regular file."), std::string::npos) << output();
    EXPECT_NE(output().find("Ignoring hook script " + post + ": it is writable by other users."), std::string::npos);
    EXPECT_NE(output().find("Ignoring hook script " + save + ": it is writable by other users."), std::string::npos);

    // Skipping returns from the test, so this stands after the checks that need no special rights;
    // those have already counted by then.
    if (::geteuid() != 0)
        GTEST_SKIP() << "handing a file to another user needs root";
    const std::string planted = folder.Write("actors/Face_PostSave.mvl", "");
    // With the mode in order, the owner is the one thing left to object to. The numeric owner
    // needs no matching account on the machine.
    ASSERT_EQ(::chmod(planted.c_str(), 0644), 0);
    ASSERT_EQ(::chown(planted.c_str(), 54321, 54321), 0);
    EXPECT_EQ(MvFindHookScripts(STC_PostSaveActor, actor, program), List{});
    EXPECT_NE(output().find("Ignoring hook script " + planted + ": it is owned by another user."),
              std::string::npos);
}

TEST(ScriptHooks, PathsTheCommandLineCannotCarryAreRefused)
{
    MvTesting::MvScopedConsoleEngine engine;
    // Spaces are harmless because the path is quoted. A double quote would end the quoting early,
    // and the paths with a semicolon or a line break are refused in the same way, with an empty
    // command line and one warning.
    EXPECT_EQ(MvBuildFileCommandLine("exec", "/my scripts/a b.mvl"), "exec -file \"/my scripts/a b.mvl\"");
    for (const char* path : {"/x/a\".mvl", "/x/a;b.mvl", "/x/a\nb.mvl"})
    {
        // Cleared for each path, so the count of one below belongs to this path alone.
        engine.view.messages.clear();
        EXPECT_EQ(MvBuildFileCommandLine("loadactor", path), "") << path;
        ASSERT_EQ(engine.view.messages.size(), 1u) << path;
        EXPECT_EQ(engine.view.messages[0].text.rfind("Cannot run loadactor on a path holding a double quote", 0), 0u)
            << path;
    }
}

}  // namespace

TEST(StartupNotices, CrashRecoveryShowsOnceAndKeepsTheOverride)
{
    MvTempFolder folder;
    const std::string settings = folder.Path();
    // The two marker files have different fates: showing the notice uses up crash-recovery, while
    // rendersystem-override stays until the user deletes it, as the box explains.
    folder.Write("crash-recovery", "\n");
    folder.Write("rendersystem-override", "\n");
    MvTesting::MvScriptedPromptToolkit prompts;
    // Declared after the toolkit it points to, so it is destroyed first and never refers to a
    // toolkit that is gone.
    const MvScopedPromptToolkit scope(&prompts);

    EXPECT_TRUE(MvShowCrashRecoveryNotice(settings));
    ASSERT_EQ(prompts.calls.size(), 1u);
    const std::string& box = prompts.calls[0];
    // A recorded box reads as the word box, the title, a bar and then the text; rfind with
    // position 0 tests for a prefix.
    EXPECT_EQ(box.rfind("box Movara Crash Recovery|Movara is recovering from a previous crash.", 0), 0u) << box;
    // The notice names the marker to delete and the render path used here.
    EXPECT_NE(box.find("delete " + settings + "rendersystem-override\n\nBe aware"), std::string::npos) << box;
    EXPECT_NE(box.find("OpenGL on the software rasteriser"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(settings + "crash-recovery"));
    EXPECT_TRUE(std::filesystem::exists(settings + "rendersystem-override"));

    // The next start shows nothing.
    EXPECT_FALSE(MvShowCrashRecoveryNotice(settings));
    // The count is still one, so the second call opened no box as well as returning false.
    EXPECT_EQ(prompts.calls.size(), 1u);
}

// The log gets each line of the clientspec notice, and the box holds every
// one of them whole: the status line behind the box cuts the long ones off.
TEST(StartupNotices, DefaultClientspecBoxHoldsEveryLineOfTheNotice)
{
    MvTesting::MvScopedConsoleEngine engine;
    MvTesting::MvScriptedPromptToolkit prompts;
    const MvScopedPromptToolkit scope(&prompts);
    const std::string path = "/home/u/Documents/Movara Studio 2015/movara.clientspec";

    MvShowDefaultClientspecNotice(path);
    ASSERT_EQ(prompts.calls.size(), 1u);
    const std::string& box = prompts.calls[0];
    EXPECT_EQ(box.rfind("box One-time setup needed|A default clientspec file has been created.", 0), 0u) << box;
    const std::vector<std::string> lines = MvDefaultClientspecNoticeLines(path);
    ASSERT_EQ(lines.size(), 5u);
    const std::vector<std::string> logged = engine.view.Texts();
    for (const std::string& line : lines)
    {
        // The leading line break proves that the line starts on its own row in the box. In the log
        // a line may be part of a longer message, so there it is searched for within each text.
        EXPECT_NE(box.find("\n" + line), std::string::npos) << line;
        EXPECT_NE(std::find_if(logged.begin(), logged.end(),
                               [&](const std::string& text) { return text.find(line) != std::string::npos; }),
                  logged.end())
            << line;
    }
    EXPECT_NE(box.find("stored in the actor are relative to a known root path."), std::string::npos);
    EXPECT_NE(box.find("clientspec file is " + path), std::string::npos);
}

// A clientspec kept as it is (no regular file, or one whose macros grow
// too large) is not said to be created, and the notice says why.
TEST(StartupNotices, AClientspecKeptAsItIsIsNotSaidToBeCreated)
{
    // One row per reason for keeping the file. An empty oversizedKey means that no value grew too
    // large; otherwise it names the value, and both the box and the log must repeat it.
    struct KeptCase
    {
        bool notRegularFile;
        const char* oversizedKey;
        const char* inBox;
        const char* inLog;
    };
    const KeptCase cases[] = {
        {true, "", "is not a regular file, and the defaults are used", "is not a regular file, so it was not read"},
        {false, "k17", "value \"k17\" grows too large when its macros are expanded, and the defaults are used",
         "The value of \"k17\" in your clientspec file grows too large"},
    };
    for (const KeptCase& c : cases)
    {
        MvTesting::MvScopedConsoleEngine engine;
        MvTesting::MvScriptedPromptToolkit prompts;
        const MvScopedPromptToolkit scope(&prompts);
        MvShowDefaultClientspecNotice("/home/u/movara.clientspec", c.notRegularFile, c.oversizedKey);
        ASSERT_EQ(prompts.calls.size(), 1u) << c.inBox;
        const std::string& box = prompts.calls[0];
        EXPECT_EQ(box.find("created"), std::string::npos) << box;
        EXPECT_NE(box.find(c.inBox), std::string::npos) << box;
        const std::vector<std::string> logged = engine.view.Texts();
        // The log is checked as well as the box, since a message there could claim the creation
        // just as wrongly.
        for (const std::string& line : logged)
            EXPECT_EQ(line.find("created"), std::string::npos) << line;
        EXPECT_NE(std::find_if(logged.begin(), logged.end(),
                               [&](const std::string& text) { return text.find(c.inLog) != std::string::npos; }),
                  logged.end())
            << c.inLog;
    }
}

TEST(StartupNotices, WxPythonNoticeNamesTheDocumentationOrSaysThereIsNone)
{
    EXPECT_NE(MvWxPythonNoticeText("https://docs.example/x").find("documentation at https://docs.example/x for "),
              std::string::npos);
    // With no address the text has to say so, rather than leave a gap where the address would
    // stand.
    EXPECT_NE(MvWxPythonNoticeText("").find("names no documentation address"), std::string::npos);
}
