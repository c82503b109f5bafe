// Fatal errors of the built program, end to end in a fresh HOME: the exit
// status, the markers left for the next start and the run's crash report;
// the developer command's crash on purpose.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/MvCrashReportLocal.h"
#include "app/tests/MvProgramRun.h"
#include "app/tests/MvUtcRunStamp.h"
#include "app/tests/MvZipContents.h"

namespace fs = std::filesystem;
using namespace KelbruEnt::Mien;

namespace {

using MvTesting::ProgramRun;
using MvTesting::MvTempFolder;
using MvTesting::ReadZip;
using MvTesting::RunResult;

class CrashRun : public ProgramRun
{
protected:
    std::string Settings() const { return User() + "Settings/"; }
    std::string Reports() const { return User() + "Crash Reports/"; }

    RunResult Crash(const std::string& script, const std::string& fault = std::string())
    {
        std::vector<std::string> env;
        if (!fault.empty())
            env.push_back(std::string("MOVARA_STUDIO_TEST_FAULT=") + fault);
        return Run({script}, "movara-studio-console", std::string(), env);
    }

    std::string Hello() { return Script("hello.mvl", "print -message \"hello\";\n"); }

    std::vector<std::string> ReportNames() const
    {
        std::vector<std::string> names;
        if (fs::is_directory(Reports()))
            for (const fs::directory_entry& entry : fs::directory_iterator(Reports()))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The run's time stamp, from its studio log.
    std::string RunStamp(size_t newest = 0) const
    {
        std::vector<std::string> stamps;
        for (const std::string& name : LogNames())
            if (name.size() > 16 && name.find('-') != std::string::npos &&
                name.substr(name.find('-')) == "-studio-log.txt")
                stamps.push_back(name.substr(0, name.find('-')));
        return stamps.size() > newest ? stamps[stamps.size() - 1 - newest] : std::string();
    }

    std::map<std::string, std::string> OnlyReport()
    {
        const std::vector<std::string> names = ReportNames();
        EXPECT_EQ(names.size(), 1u);
        return names.size() == 1 ? ReadZip(Reports() + names[0]) : std::map<std::string, std::string>();
    }

    static std::set<std::string> Names(const std::map<std::string, std::string>& zip)
    {
        std::set<std::string> names;
        for (const auto& [name, data] : zip)
            names.insert(name);
        return names;
    }

    // UTF-16LE log bytes as ASCII text.
    static std::string Narrow(const std::string& bytes)
    {
        std::string text;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2)
            text += bytes[i];
        return text;
    }
};

// A fault in C++, one from a Python script and one in a Python listener:
// exit 254, the markers, and the zip of the run's logs named with the run.
TEST_F(CrashRun, FaultsEndWith254AndKeepTheRunsReport)
{
    const struct
    {
        const char* name;
        const char* script;
        const char* text;
        const char* fault;
    } cases[] = {
        {"native.mvl", "script", "print -message \"never\";\n", "script"},
        {"python.py", "python", "import ctypes\nprint('before the fault')\nctypes.string_at(0)\n", ""},
        {"listener.py", "listener",
         "import ctypes, MvStudio\n"
         "def logged(level, line):\n"
         "    ctypes.string_at(0)\n"
         "MvStudio.connectSignal('messagelogged', logged)\n"
         "print('into the listener')\n",
         ""},
    };
    unsigned crashes = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.script);
        fs::remove_all(Reports());
        const RunResult run = Crash(Script(c.name, c.text), c.fault);
        ++crashes;
        EXPECT_EQ(run.status, 254) << run.output;
        EXPECT_EQ(MvTempFolder::Read(Settings() + "crash-recovery"), "\n");
        EXPECT_EQ(MvTempFolder::Read(Settings() + "rendersystem-override"), "\n");
        EXPECT_EQ(MvTempFolder::Read(Settings() + "crash-counter"), std::to_string(crashes) + "\n");
        // The console is muted before the dumps: they reach the log only.
        EXPECT_EQ(run.output.find("VM state dump:"), std::string::npos) << run.output;

        const std::string stamp = RunStamp();
        ASSERT_FALSE(stamp.empty());
        EXPECT_EQ(ReportNames(), (std::vector<std::string>{stamp + "-" + MvGetCrashReportName() + ".zip"}));
        const auto zip = OnlyReport();
        EXPECT_EQ(Names(zip), (std::set<std::string>{stamp + "-crash-log.txt", stamp + "-sdk-log.txt",
                                                     stamp + "-studio-log.txt", stamp + "-vm-log.txt"}));
        ASSERT_EQ(zip.count(stamp + "-studio-log.txt"), 1u);
        const std::string log = Narrow(zip.at(stamp + "-studio-log.txt"));
        // The dumps, in their order.
        size_t at = 0;
        for (const char* dump : {"VM state dump:", "Python state dump:"})
        {
            at = log.find(dump, at);
            EXPECT_NE(at, std::string::npos) << dump;
        }
        // The runtime's dumps follow in the runtime's log, in their order.
        ASSERT_EQ(zip.count(stamp + "-sdk-log.txt"), 1u);
        const std::string& runtimeLog = zip.at(stamp + "-sdk-log.txt");
        at = 0;
        for (const char* dump : {"Class table [", "Name table stats:", "Name table [", "Unable to dump memory stats",
                                 "Unable to dump memory pool stats", "Unable to dump memory allocs",
                                 "Resource manager stats ("})
        {
            at = runtimeLog.find(dump, at);
            EXPECT_NE(at, std::string::npos) << dump;
        }
        EXPECT_EQ(zip.at(stamp + "-crash-log.txt").rfind("Fatal error: SIGSEGV", 0), 0u);
        // The log in the zip is the log the run left.
        EXPECT_TRUE(zip.at(stamp + "-studio-log.txt") == MvTempFolder::Read(Logs() + stamp + "-studio-log.txt"));
    }
}

// Every fatal signal takes the same path; the fault's log names it.
TEST_F(CrashRun, EveryFatalSignalEndsWith254AndIsNamedInTheFaultLog)
{
    unsigned crashes = 0;
    for (const char* signal : {"SIGABRT", "SIGBUS", "SIGFPE", "SIGILL", "SIGSEGV"})
    {
        SCOPED_TRACE(signal);
        fs::remove_all(Reports());
        const RunResult run = Crash(Hello(), signal);
        EXPECT_EQ(run.status, 254) << run.output;
        EXPECT_EQ(MvTempFolder::Read(Settings() + "crash-counter"), std::to_string(++crashes) + "\n");
        const std::string stamp = RunStamp();
        const auto zip = OnlyReport();
        ASSERT_EQ(zip.count(stamp + "-crash-log.txt"), 1u);
        EXPECT_EQ(zip.at(stamp + "-crash-log.txt").rfind(std::string("Fatal error: ") + signal + " ", 0), 0u)
            << zip.at(stamp + "-crash-log.txt");
        // Raised, not a fault: the signal carries the sender, not an address.
        const std::string firstLine = zip.at(stamp + "-crash-log.txt").substr(0, zip.at(stamp + "-crash-log.txt").find('\n'));
        EXPECT_EQ(firstLine.find("address"), std::string::npos) << firstLine;
    }
}

// A report whose reporter was killed is kept, and the next start says so.
TEST_F(CrashRun, AWaitingReportLeftByAKilledReporterIsKeptAtTheNextStart)
{
    ASSERT_EQ(Crash(Hello()).status, 0);
    fs::create_directories(Reports());
    std::ofstream(Reports() + "Old-CrashReport.zip.pending") << "zip";
    // Older than the time a crashed run's reporter may take to start.
    fs::last_write_time(Reports() + "Old-CrashReport.zip.pending",
                        fs::file_time_type::clock::now() - std::chrono::seconds(kMvPendingCrashReportGraceSeconds + 60));
    const RunResult run = Crash(Hello());
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("it is kept as " + Reports() + "Old-CrashReport.zip for you to send"), std::string::npos)
        << run.output;
    EXPECT_EQ(ReportNames(), (std::vector<std::string>{"Old-CrashReport.zip"}));
}

// The developer command's crash is a real access fault, which has an address.
TEST_F(CrashRun, DeveloperCrashCrashesTheStudioThroughTheHandler)
{
    const RunResult run = Crash(Script("crash.mvl", "print -message \"before\";\ndeveloper -crash;\nprint -message \"after\";\n"));
    EXPECT_EQ(run.status, 254) << run.output;
    EXPECT_NE(run.output.find("before"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("after"), std::string::npos) << run.output;
    const std::string stamp = RunStamp();
    const auto zip = OnlyReport();
    ASSERT_EQ(zip.count(stamp + "-crash-log.txt"), 1u);
    EXPECT_EQ(zip.at(stamp + "-crash-log.txt").rfind("Fatal error: SIGSEGV (signal 11, code 1, address 0x0)", 0), 0u)
        << zip.at(stamp + "-crash-log.txt");
}

// The report takes the settings file and the user's contact file, but no
// log of an earlier run.
TEST_F(CrashRun, TheReportTakesSettingsAndContactButNotEarlierRuns)
{
    ASSERT_EQ(Run({Hello()}).status, 0);
    const std::string earlier = RunStamp();
    folder.Write(Settings().substr(folder.Path().size()) + "MvStudioConfig.ini", "[General]\nSnapToFrame=1\n");
    folder.Write(Settings().substr(folder.Path().size()) + "contact-info.txt", "me@example.org\n");
    EXPECT_EQ(Crash(Hello(), "script").status, 254);
    const std::string stamp = RunStamp();
    ASSERT_NE(stamp, earlier);
    const auto zip = OnlyReport();
    EXPECT_EQ(Names(zip), (std::set<std::string>{"MvStudioConfig.ini", "contact-info.txt", stamp + "-crash-log.txt",
                                                 stamp + "-sdk-log.txt", stamp + "-studio-log.txt",
                                                 stamp + "-vm-log.txt"}));
    EXPECT_EQ(zip.count("MvStudioConfig.ini") ? zip.at("MvStudioConfig.ini") : "", "[General]\nSnapToFrame=1\n");
    EXPECT_EQ(zip.count("contact-info.txt") ? zip.at("contact-info.txt") : "", "me@example.org\n");
}

// Before any log is open the report holds the fault's own log only.
TEST_F(CrashRun, AFaultDuringStartUpKeepsTheFaultLog)
{
    const RunResult run = Crash(Hello(), "startup");
    EXPECT_EQ(run.status, 254) << run.output;
    EXPECT_EQ(MvTempFolder::Read(Settings() + "crash-counter"), "1\n");
    const std::vector<std::string> logs = LogNames();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("-crash-log.txt"), std::string::npos);
    EXPECT_EQ(Names(OnlyReport()), std::set<std::string>{logs[0]});
}

// The fault log's name is known to the millisecond: links planted at every
// name of the next 20 s leave the file they point to as it was.
TEST_F(CrashRun, AFaultDoesNotWriteThroughALinkAtTheFaultLogsName)
{
    constexpr int kPlantedMilliseconds = 20000;
    const std::string victim = folder.Write("victim.txt", "private\n");
    fs::create_directories(Logs());
    const auto now = std::chrono::system_clock::now();
    for (int ms = 0; ms < kPlantedMilliseconds; ++ms)
    {
        fs::create_symlink(victim, Logs() + MvTesting::MvUtcRunStamp(now + std::chrono::milliseconds(ms)) +
                                       "-crash-log.txt");
    }
    const RunResult run = Run({Hello()}, "movara-studio-console", std::string(),
                              {"MOVARA_STUDIO_TEST_FAULT=startup", "TZ=UTC0"});
    EXPECT_EQ(run.status, 254) << run.output;
    EXPECT_EQ(MvTempFolder::Read(victim), "private\n");
    EXPECT_EQ(MvTempFolder::Read(Settings() + "crash-counter"), "1\n");
}

// A second fault inside the handler ends the run at once: the markers
// written before it stay, no report follows.
TEST_F(CrashRun, ASecondFaultInTheHandlerEndsWith254AtOnce)
{
    const RunResult run = Crash(Hello(), "handler");
    EXPECT_EQ(run.status, 254) << run.output;
    EXPECT_EQ(MvTempFolder::Read(Settings() + "crash-counter"), "1\n");
    EXPECT_TRUE(fs::exists(Settings() + "crash-recovery"));
    EXPECT_TRUE(ReportNames().empty());
}

// The windowed studio's answer runs in the reporter process; without a
// display nobody can be asked and the report is kept as here.
TEST_F(CrashRun, TheReporterProcessWithoutADisplayKeepsTheReport)
{
    const RunResult run = Crash(Hello(), "windowed");
    EXPECT_EQ(run.status, 254) << run.output;
    const std::string stamp = RunStamp();
    // The reporter runs on after the studio has ended.
    const std::string kept = stamp + "-" + MvGetCrashReportName() + ".zip";
    for (int i = 0; i < 1200 && ReportNames() != std::vector<std::string>{kept}; ++i)
        ::usleep(100 * 1000);
    EXPECT_EQ(ReportNames(), (std::vector<std::string>{stamp + "-" + MvGetCrashReportName() + ".zip"}));
    EXPECT_EQ(OnlyReport().size(), 4u);
}

// A counter without a number counts as 0; a counter of an earlier crash
// keeps growing.
TEST_F(CrashRun, ACounterWithoutANumberCountsAsZero)
{
    for (const char* text : {"", "many\n"})
    {
        folder.Write(Settings().substr(folder.Path().size()) + "crash-counter", text);
        EXPECT_EQ(Crash(Hello(), "script").status, 254);
        EXPECT_EQ(MvTempFolder::Read(Settings() + "crash-counter"), "1\n");
    }
    EXPECT_EQ(Crash(Hello(), "script").status, 254);
    EXPECT_EQ(MvTempFolder::Read(Settings() + "crash-counter"), "2\n");
}

// Folders that cannot be made are skipped silently: the run still ends
// with 254 and keeps what it can.
TEST_F(CrashRun, MissingFoldersAreSkippedSilently)
{
    // Files in the folders' places: the folders cannot be made.
    folder.Write(Settings().substr(folder.Path().size()).substr(0, Settings().size() - folder.Path().size() - 1), "");
    folder.Write(Reports().substr(folder.Path().size()).substr(0, Reports().size() - folder.Path().size() - 1), "");
    const RunResult run = Crash(Hello(), "script");
    EXPECT_EQ(run.status, 254) << run.output;
    EXPECT_TRUE(fs::is_regular_file(User() + "Settings"));
    EXPECT_TRUE(fs::is_regular_file(User() + "Crash Reports"));
    EXPECT_FALSE(LogNames().empty());
}

}  // namespace
