// The launcher program run as a user runs it: a copy beside a stand-in GUI
// program in a fresh program folder, its output on a file, a pipe or a
// pseudo-terminal.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "launcher/MvChannelDecoder.h"
#include "runtime/core/MvProductTexts.h"
#include "runtime/core/MvVersion.h"

using namespace KelbruEnt::Mien;
namespace fs = std::filesystem;

// POSIX leaves the declaration of environ to the program; Environment copies its entries.
extern char** environ;

namespace {

// The status of a launcher that fails itself. A GUI program ending with -1 gives 255 too, so the
// failure tests also look at the error text.
constexpr int kStatusFailed = 255;

// Plan steps are separated by blanks, so bytes travel as hex digits: "ok" becomes 6f6b. The loop
// variable is unsigned so that a byte such as 0xff gives the indexes 15 and 15, not negative ones.
std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : bytes)
    {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

// A file that is missing or cannot be opened reads as an empty string, as out.bin does in a run
// with broken output.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A message as the GUI program frames it.
std::string Message(char letter, const std::string& text)
{
    // The letter between 0x11 and 0x12 picks the colour of the text after it; the closing '?' mark
    // ends that colour, after the line feed.
    return std::string("\x11") + letter + "\x12" + text + "\n\x11?\x12";
}

// Two passages between 0x02 and 0x03: the text, then one backspace, blank, backspace for each of
// its bytes. "5%" is thus followed by two such groups. Nothing of either passage belongs in
// redirected output.
std::string Progress(const std::string& text)
{
    std::string erase = "\x02";
    for (size_t i = 0; i < text.size(); ++i)
        erase += "\b \b";
    return "\x02" + text + "\x03" + erase + "\x03";
}

struct Outcome
{
    // Stays -1 when a run could not be set up, which no test expects.
    int status = -1;  // the launcher's exit status, or 1000 + signal
    std::string out;
    std::string err;
};

// Keeps a signal the launcher reports apart from one it dies of: exiting with 130 gives 130, being
// killed by SIGINT gives 1002. The wait calls here ask for no stopped children, so what is not an
// exit is a signal.
int ExitStatus(int wait)
{
    return WIFEXITED(wait) ? WEXITSTATUS(wait) : 1000 + WTERMSIG(wait);
}

// The launcher on a pseudo-terminal in raw mode, so what it writes arrives
// as written.
class TerminalRun
{
public:
    // exec runs in the child and does not return.
    explicit TerminalRun(const std::function<void()>& exec)
    {
        termios raw;
        ::cfmakeraw(&raw);
        // forkpty applies the settings before the child runs and makes the terminal its standard
        // input, output and error. Error text therefore lands in the same stream, and Finish
        // leaves err empty. Without raw mode a line feed would arrive as carriage return and line
        // feed.
        m_pid = ::forkpty(&m_master, nullptr, &raw, nullptr);
        if (m_pid == 0)
            exec();
    }
    // The object owns the master descriptor, and a copy would close it twice. The destructor does
    // not reap the child; Finish does that.
    TerminalRun(const TerminalRun&) = delete;
    TerminalRun& operator=(const TerminalRun&) = delete;
    ~TerminalRun()
    {
        if (m_master >= 0)
            ::close(m_master);
    }

    pid_t Pid() const { return m_pid; }

    // Reads until the output holds text or the launcher ended.
    bool ReadUntil(const std::string& text)
    {
        // The output piles up in m_out, so text that came with an earlier read is found at once.
        // The five seconds start anew with each arrival and do not limit the whole wait.
        while (m_out.find(text) == std::string::npos)
            if (!ReadSome(5000))
                return false;
        return true;
    }

    // Waits for the launcher's end and takes the rest of its output.
    Outcome Finish()
    {
        // Nothing reads the terminal during this wait, so what the launcher still writes has to
        // fit in the terminal's buffer.
        int wait = 0;
        ::waitpid(m_pid, &wait, 0);
        // The rest is taken until 200 ms pass in silence or the terminal reports its end.
        bool more = true;
        while (more)
            more = ReadSome(200);
        return {ExitStatus(wait), m_out, {}};
    }

private:
    bool ReadSome(int timeoutMs)
    {
        pollfd ready{m_master, POLLIN, 0};
        if (::poll(&ready, 1, timeoutMs) <= 0)
            return false;
        char buffer[4096];
        const ssize_t got = ::read(m_master, buffer, sizeof buffer);
        // On Linux a master whose other side is closed fails with EIO instead of giving end of
        // file, so both count as the end.
        if (got <= 0)
            return false;
        m_out.append(buffer, static_cast<size_t>(got));
        return true;
    }

    pid_t m_pid = -1;
    int m_master = -1;
    std::string m_out;
};

class LauncherProgramTest : public ::testing::Test
{
protected:
    // Set once for the whole test process. Orphaned grandchildren become its children, so waitpid
    // can show whether a GUI program still runs, and -1 with no child left shows that nothing
    // remained to be reaped.
    static void SetUpTestSuite()
    {
        // The GUI programs the launcher leaves behind become ours to reap.
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    }

    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "mv-launcher-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        // The blank in this name makes each run cover a program path that holds one.
        fs::create_directory(m_root / "Movara Studio");
        m_launcher = m_root / "Movara Studio" / "movara-studio-console";
        fs::copy_file(MV_LAUNCHER_PATH, m_launcher);
        fs::copy_file(MV_FAKE_STUDIO_PATH, m_root / "Movara Studio" / "movara-studio");
        fs::create_directory(m_root / "runtime");
        m_channelFolder = m_root / "runtime" / ("movara-studio-" + std::to_string(::getuid()));
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    std::vector<std::string> Environment(const std::string& plan) const
    {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e)
        {
            const std::string entry = *e;
            // Inherited entries of these two names are dropped, since getenv finds the first match
            // and an older value would hide the one added below.
            if (entry.rfind("XDG_RUNTIME_DIR=", 0) != 0 && entry.rfind("MV_FAKE_STUDIO_PLAN=", 0) != 0)
                env.push_back(entry);
        }
        env.push_back("XDG_RUNTIME_DIR=" + (m_root / "runtime").string());
        env.push_back("MV_FAKE_STUDIO_PLAN=" + plan);
        return env;
    }

    // Runs in a forked child: becomes the launcher.
    [[noreturn]] void Exec(const std::string& plan, const std::vector<std::string>& arguments) const
    {
        // The pointer arrays refer into env and args, so both vectors must be complete before the
        // addresses are taken and must live until execve. If execve fails, _exit ends the child
        // without running the test program's exit handlers, with 126, a status no test expects.
        std::vector<std::string> env = Environment(plan);
        std::vector<std::string> args = {m_launcher.string()};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        std::vector<char*> envp;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        ::execve(m_launcher.c_str(), argv.data(), envp.data());
        ::_exit(126);
    }

    // Output to a file (or, with brokenOutput, to a pipe nobody reads).
    Outcome RunRedirected(const std::string& plan, const std::vector<std::string>& arguments = {},
                      bool brokenOutput = false) const
    {
        const fs::path out = m_root / "out.bin";
        const fs::path err = m_root / "err.txt";
        int broken[2] = {-1, -1};
        if (brokenOutput && ::pipe(broken) != 0)
            return {};
        // Closed before the fork so that neither process holds a read end; otherwise writes would
        // succeed until the pipe was full.
        if (brokenOutput)
            ::close(broken[0]);
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            // With broken output out.bin is never opened, and Outcome::out stays empty.
            const int outFile = brokenOutput ? broken[1] : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(outFile, STDOUT_FILENO);
            ::dup2(errFile, STDERR_FILENO);
            // A parent that ignores SIGPIPE would hide a launcher that dies
            // of it; and the launcher starts with the standard files only,
            // so what else reaches the GUI program came from the launcher.
            ::signal(SIGPIPE, SIG_DFL);
            ::close_range(3, ~0u, 0);
            Exec(plan, arguments);
        }
        if (brokenOutput)
            ::close(broken[1]);
        Outcome run;
        int wait = 0;
        ::waitpid(pid, &wait, 0);
        run.status = ExitStatus(wait);
        // Read after the wait, when the launcher has written all it will write.
        run.out = ReadFile(out);
        run.err = ReadFile(err);
        return run;
    }

    std::unique_ptr<TerminalRun> RunOnTerminal(const std::string& plan,
                                               const std::vector<std::string>& arguments = {}) const
    {
        // Capturing by reference is enough, because the constructor calls the function before it
        // returns, in a child that has its own copy of the memory.
        return std::make_unique<TerminalRun>([&] { Exec(plan, arguments); });
    }

    // The channel folder holds nothing once the launcher ended.
    void ExpectChannelRemoved() const
    {
        // The folder itself may stay behind, and a run that never got as far as making it passes
        // too.
        if (fs::exists(m_channelFolder))
        {
            EXPECT_TRUE(fs::is_empty(m_channelFolder));
        }
    }

    // Tries for about 5 s, 500 times 10 ms, and then gives -1. The file is opened afresh each
    // time, as it may be missing, or created but still empty. Some tests also use its arrival as a
    // sign of how far the plan has come.
    pid_t ReadPid(const fs::path& file) const
    {
        for (int attempt = 0; attempt < 500; ++attempt)
        {
            std::ifstream in(file);
            pid_t pid = 0;
            if (in >> pid && pid > 0)
                return pid;
            ::usleep(10000);
        }
        return -1;
    }

    fs::path m_root;
    fs::path m_launcher;
    fs::path m_channelFolder;
};


// Runs the launcher's own decoder in this process, over the whole input in one call. A comparison
// with it tests the relay, not the decoding rules.
std::string Decoded(MvOutputPath path, const std::string& bytes)
{
    MvChannelDecoder decoder(path);
    std::string out;
    decoder.Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
    return out;
}

TEST_F(LauncherProgramTest, ReturnsTheStatusOfTheGuiProgram)
{
    struct Case
    {
        const char* name;
        std::string plan;
        int status;
    };
    // Exit codes keep their low eight bits, so -1 arrives as 255, and death by signal 9 is
    // reported as 128 + 9 = 137. In the case that runs on after closing, the end of the pipe comes
    // 200 ms before the status, so the launcher has to wait for the process as well.
    const std::vector<Case> cases = {
        {"a run ending with 3", "connect hex:" + Hex("work\n") + " close exit:3", 3},
        {"success", "connect hex:" + Hex("ok") + " close", 0},
        {"exit code -1", "connect exit:-1", 255},
        {"ends without closing the pipe", "connect hex:" + Hex("x") + " exit:42", 42},
        {"dies before connecting", "exit:7", 7},
        {"never connects and succeeds", "", 0},
        {"connects and closes, then runs on", "connect close sleep:200 exit:9", 9},
        {"killed by a signal", "connect raise:9", 128 + SIGKILL},
        {"crashes before connecting", "raise:11", 128 + SIGSEGV},
        {"an event opened without a byte releases nothing", "connect hex:" + Hex("x") + " close exit:4", 4},
    };
    for (const Case& c : cases)
    {
        const Outcome run = RunRedirected(c.plan);
        EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.err;
        // A failing GUI program is no error of the launcher's, so it adds no message of its own.
        EXPECT_EQ(run.err, "") << c.name;
        ExpectChannelRemoved();
    }
}

TEST_F(LauncherProgramTest, RedirectedOutputHoldsOnlyThePermanentText)
{
    // A backspace outside a progress passage is text and stays; an unknown letter loses its mark
    // but not its text; a lone 0x12 vanishes. The last literal is split because "\x12end" would
    // take the e as a further hex digit.
    const std::string stream = Message('w', "Movara Studio initialized properly.") + Progress("Analyzing 50%") +
                               Message('r', "ERROR: no such actor") + "tab\bback" + Message('Q', "odd letter") +
                               "stray\x12" "end\n";
    const Outcome run = RunRedirected("connect hex:" + Hex(stream) + " close exit:3");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out,
              "Movara Studio initialized properly.\nERROR: no such actor\ntab\bbackodd letter\nstrayend\n");
}

TEST_F(LauncherProgramTest, PassesItsArgumentsVerbatim)
{
    const std::vector<std::string> arguments = {"script with blanks.mvl", "\"quoted\"", "it's", "",
                                                "\xff\xfe not UTF-8 \xc3", "-noautoexec", "a\\b", "  lead"};
    const Outcome run = RunRedirected("connect argv close", arguments);
    EXPECT_EQ(run.status, 0);
    std::string expected;
    for (const std::string& argument : arguments)
        expected += argument + '\n';
    EXPECT_EQ(run.out, expected);
}

TEST_F(LauncherProgramTest, TheGuiProgramStartsWithNothingOfTheLaunchersOwn)
{
    // No channel end, process descriptor or start-up pipe of the launcher;
    // no signal blocked or ignored.
    const Outcome run = RunRedirected("connect inherited close");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

TEST_F(LauncherProgramTest, RelaysTenMegabytesWhole)
{
    std::string stream;
    for (int line = 0; stream.size() < 10u * 1024 * 1024; ++line)
    {
        stream += Message("wrgbycm!*?"[line % 10], "line " + std::to_string(line) + " of the relay test");
        if (line % 100 == 0)
            stream += Progress(std::to_string(line));
    }
    const fs::path file = m_root / "ten.bin";
    std::ofstream(file, std::ios::binary) << stream;
    const Outcome run = RunRedirected("connect file:" + file.string() + " close exit:0");
    EXPECT_EQ(run.status, 0);
    // The sizes are compared first and the contents as a plain truth value, so that a failure does
    // not print ten megabytes.
    ASSERT_EQ(run.out.size(), Decoded(MvOutputPath::Redirected, stream).size());
    EXPECT_TRUE(run.out == Decoded(MvOutputPath::Redirected, stream));
}

TEST_F(LauncherProgramTest, SurvivesAReaderOfItsOutputThatWentAway)
{
    const fs::path file = m_root / "one.bin";
    std::ofstream(file, std::ios::binary) << std::string(1 << 20, 'x');
    const Outcome run = RunRedirected("connect file:" + file.string() + " close exit:5", {}, true);
    EXPECT_EQ(run.status, 5);
}

TEST_F(LauncherProgramTest, AMissingGuiProgramIsAnError)
{
    fs::remove(m_root / "Movara Studio" / "movara-studio");
    const Outcome run = RunRedirected("");
    EXPECT_EQ(run.status, kStatusFailed);
    EXPECT_EQ(run.err.rfind("ERROR: Could not create process.\n", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("movara-studio: No such file or directory"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    ExpectChannelRemoved();
    // The child that was to run it is gone and reaped.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(LauncherProgramTest, RefusesAChannelFolderOthersCanReach)
{
    struct Case
    {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"mode 0755", [](const fs::path& p) { ::mkdir(p.c_str(), 0755); }},
        {"a symbolic link", [this](const fs::path& p) {
             ::mkdir((m_root / "elsewhere").c_str(), 0700);
             fs::create_directory_symlink(m_root / "elsewhere", p);
         }},
    };
    for (const Case& c : cases)
    {
        // Made before the launcher starts, so it meets the unsuitable folder as already there.
        c.make(m_channelFolder);
        const Outcome run = RunRedirected("connect hex:" + Hex("must not run") + " close");
        EXPECT_EQ(run.status, kStatusFailed) << c.name;
        EXPECT_EQ(run.err.rfind("ERROR: Could not create named pipe.\n", 0), 0u) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(m_channelFolder.string()), std::string::npos) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        // -1 means there is no child at all: no GUI program is running on or waiting to be reaped.
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << c.name;
        // For the second case this removes the link alone, so its target can still be examined
        // after the loop.
        fs::remove(m_channelFolder);
    }
    // Nothing was created through the link.
    EXPECT_TRUE(fs::is_empty(m_root / "elsewhere"));
}

TEST_F(LauncherProgramTest, AWindowedStartThatReleasesTheLauncherReturnsZeroAtOnce)
{
    const fs::path pidFile = m_root / "pid";
    // The text is written before the release, so the launcher has to relay it although it does not
    // wait for the GUI program. Ending with 0 rather than 9 shows that it left before the minute's
    // sleep was over.
    const Outcome run = RunRedirected("pidfile:" + pidFile.string() + " connect hex:" + Hex(Message('g', "early")) +
                                  " release close sleep:60000 exit:9");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "early\n");
    // The GUI program goes on running without the launcher.
    const pid_t studio = ReadPid(pidFile);
    ASSERT_GT(studio, 0);
    // 0 means a child that is still running; one that had ended would give its id. The call works
    // because the orphan was handed to this process.
    EXPECT_EQ(::waitpid(studio, nullptr, WNOHANG), 0);
    ::kill(studio, SIGKILL);
    ::waitpid(studio, nullptr, 0);
    ExpectChannelRemoved();
}

TEST_F(LauncherProgramTest, ColoursBecomeAnsiEscapesOnATerminal)
{
    // The message with 'z' gets no escapes on the terminal. The literal is split before "alert"
    // because its a would count as a hex digit of \x12.
    const std::string stream = Message('G', "ok") + Progress("5%") + Message('z', "plain") + "\x11!\x12" "alert";
    auto terminal = RunOnTerminal("connect hex:" + Hex(stream) + " close exit:3");
    const Outcome run = terminal->Finish();
    EXPECT_EQ(run.status, 3);
    // The run ends in the alert colour: the launcher puts the terminal's
    // own colours back.
    EXPECT_EQ(run.out, "\x1b[0;92mok\n\x1b[0m"
                       "\x1b[0;96;104m5%\x1b[0m\x1b[0;96;104m\x1b[0m\b \b\b \b"
                       "plain\n"
                       "\x1b[0;93;101malert"
                       "\x1b[0m");
}

TEST_F(LauncherProgramTest, ASignalReachesTheGuiProgramAndIsTheLaunchersStatus)
{
    // The GUI program dies of the signal it was sent (not of SIGKILL, which
    // leaves no room to clean up); the launcher waited for it, put the
    // terminal's colours back and reports the signal.
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
    {
        // One file for each signal: with a shared name ReadPid could return the id of the run
        // before.
        const fs::path pidFile = m_root / ("pid" + std::to_string(sig));
        auto terminal = RunOnTerminal("pidfile:" + pidFile.string() + " connect hex:" + Hex("\x11r\x12working") +
                                      " sleep:60000");
        // Once the text is here the launcher is relaying, with the colour still open since no
        // closing mark follows. The id was written before the pipe was opened, so it is there by
        // now.
        ASSERT_TRUE(terminal->ReadUntil("working")) << sig;
        const pid_t studio = ReadPid(pidFile);
        ASSERT_GT(studio, 0);
        ::kill(terminal->Pid(), sig);
        const Outcome run = terminal->Finish();
        // The launcher exits with this number, 130 for SIGINT; dying of the signal itself would
        // give 1002.
        EXPECT_EQ(run.status, 128 + sig) << sig;
        EXPECT_EQ(run.out, "\x1b[0;91mworking\x1b[0m") << sig;
        // The launcher reaped its child before it ended.
        EXPECT_EQ(::waitpid(studio, nullptr, WNOHANG), -1) << sig;
        ExpectChannelRemoved();
    }
}

TEST_F(LauncherProgramTest, AGuiProgramThatCleansUpOnASignalIsWaitedForAndRelayed)
{
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
    {
        const fs::path ready = m_root / ("ready" + std::to_string(sig));
        const Outcome run = [&] {
            const pid_t launcher = ::fork();
            if (launcher == 0)
            {
                const int out = ::open((m_root / "out.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                ::dup2(out, STDOUT_FILENO);
                // The order of the steps matters: trap remembers the pipe that connect opened, and
                // the id file comes after it, so once ReadPid returns the handlers are in place.
                Exec("connect trap:" + Hex(Message('w', "removing the speech-model folder")) + " pidfile:" +
                         ready.string() + " sleep:60000 exit:3",
                     {});
            }
            Outcome outcome;
            if (ReadPid(ready) <= 0)
                return outcome;
            ::kill(launcher, sig);
            int wait = 0;
            ::waitpid(launcher, &wait, 0);
            outcome.status = ExitStatus(wait);
            outcome.out = ReadFile(m_root / "out.bin");
            return outcome;
        }();
        // The trapped GUI program ends with 0, yet the launcher's status names the signal it
        // received.
        EXPECT_EQ(run.status, 128 + sig) << sig;
        EXPECT_EQ(run.out, "removing the speech-model folder\nsignal " + std::string(sig < 10 ? "0" : "") +
                               std::to_string(sig) + "\n")
            << sig;
        ExpectChannelRemoved();
    }
}

TEST_F(LauncherProgramTest, HelpAndVersionAreTheLaunchersOwnAndStartNothing)
{
    const fs::path pidFile = m_root / "pid";
    // Each step leaves a trace if the GUI program starts after all: the id file, the text and the
    // status 7.
    const std::string plan = "pidfile:" + pidFile.string() + " connect hex:" + Hex("studio ran") + " close exit:7";
    // Put together from the product's constants, so a new version number needs no change here,
    // while the wording and order of the lines are fixed.
    const std::string version = std::string(kMvProductName) + " " + MvMakeReleaseText(kMvSDKVersion).text + "\n" +
                                kMvCopyrightText + "\n" + kMvTrademarkText + "\nUsing Movara SDK version " +
                                MvMakeReleaseText(kMvSDKVersion).text + "\nLicensee version: " +
                                std::to_string(kMvLicenseeVersion) + "\n";
    for (const char* option : {"-h", "--help"})
    {
        const Outcome run = RunRedirected(plan, {option, "ignored.mvl"});
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_EQ(run.err, "") << option;
        EXPECT_EQ(run.out.rfind("Usage: movara-studio-console [options] [file]\n", 0), 0u) << run.out;
        // Fragments rather than the whole text, so the help may be reworded as long as it still
        // names these.
        for (const char* named : {"(.mvl)", "(.py)", ".movara", "--version", "128 plus the signal"})
            EXPECT_NE(run.out.find(named), std::string::npos) << option << ": " << named;
    }
    const Outcome run = RunRedirected(plan, {"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, version);
    // The two help runs used the same plan, so this covers all three.
    EXPECT_FALSE(fs::exists(pidFile));
    // Anywhere else they are the GUI program's.
    const Outcome passed = RunRedirected("connect argv close", {"build.mvl", "--help", "--version"});
    EXPECT_EQ(passed.status, 0);
    EXPECT_EQ(passed.out, "build.mvl\n--help\n--version\n");
}

TEST_F(LauncherProgramTest, ControlBytesOfTextReachNoTerminal)
{
    // An actor name that would retitle the window, clear the screen and
    // ring the bell, framed as the GUI program frames a message.
    const std::string name = "\x1b]0;owned\x07\x1b[2J\x1b[31mred\x9b";
    // In the expected text an escape byte becomes the four visible characters \x1b and the bell
    // \x07, while tab and line feed pass unchanged.
    const std::string stream = Message('w', "Loaded actor " + name) + Message('g', "tab\tkept");
    auto terminal = RunOnTerminal("connect hex:" + Hex(stream) + " close exit:0");
    const Outcome run = terminal->Finish();
    EXPECT_EQ(run.status, 0);
    // Each message ends with its own reset, and the launcher adds one more when the run ends,
    // hence the two at the close.
    EXPECT_EQ(run.out, "\x1b[0;97mLoaded actor \\x1b]0;owned\\x07\\x1b[2J\\x1b[31mred\x9b\n"
                       "\x1b[0m\x1b[0;92mtab\tkept\n\x1b[0m\x1b[0m");
    // The same replacement applies to a file, which may be shown on a terminal later; just the
    // colours are left out.
    const Outcome redirected = RunRedirected("connect hex:" + Hex(stream) + " close exit:0");
    EXPECT_EQ(redirected.out, "Loaded actor \\x1b]0;owned\\x07\\x1b[2J\\x1b[31mred\x9b\ntab\tkept\n");
}

}  // namespace
