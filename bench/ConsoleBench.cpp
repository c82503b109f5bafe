// Command engine and console log benchmarks.
//
// BM_RatioExecuteCommandToDirect: lines through MvVM::ExecuteCommand for a
// trivial command against the same command made and executed directly with
// a prepared argument list. "engineUsPerLine" is the engine's own cost per
// line (measured minus baseline): tokenising, lookup, factory, matching,
// reporting. Echo and the vm log are off, so no flush is counted.
//
// BM_RatioConsoleLineToUnopened / BM_RatioVMLogLineToNone: the per-line
// flush of the studio log and of the vm log, on tmpfs (/dev/shm) and on
// disk (/var/tmp), against the same line with no file open.
//
// BM_RatioScriptLinesWithUndoToWithout and BM_RatioBatchUndoToExecution:
// script lines with and without undo, and a batch's undo against its run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "MvBenchRatio.h"
#include "console/MvCommand.h"
#include "console/MvConsole.h"
#include "console/MvConsoleLog.h"
#include "console/MvVM.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"

using namespace KelbruEnt::Mien;

namespace {

constexpr int kLinesPerStep = 1000;

class Runtime
{
public:
    Runtime()
    {
        MvMemoryManager::Startup(MvAllocationPolicy());
        MvClass::Startup();
        MvName::Startup();
    }
    ~Runtime()
    {
        MvVM::Shutdown();
        MvVM::DestroyEngine();
        MvConsole::Close();
        MvName::Shutdown();
        MvClass::Shutdown();
        MvMemoryManager::Shutdown();
    }
};

// Reads its one argument and does nothing with it.
class NoopCommand : public MvCommand
{
    MV_DECLARE_CLASS(NoopCommand)

public:
    NoopCommand() { m_echoes = false; }
    MvCommandResult Execute(const MvCommandArgList& args) override
    {
        MvString name;
        args.GetString(MvString("-name"), name);
        benchmark::DoNotOptimize(name.Length());
        return MvCommandResult::Success;
    }
};

MV_IMPLEMENT_CLASS(NoopCommand, MvCommand, 0)

MvObject* MakeNoop() { return new NoopCommand(); }

void RegisterNoop()
{
    MvCommandSyntax syntax(MvString("Does nothing."));
    syntax.AddArg(MvCommandArgDesc(MvString("-n"), MvString("-name"), MvString("a name"), MvCommandArgString));
    MvVM::RegisterCommand(MvString("noop"), syntax, MakeNoop);
}

class LogsIn : public MvVMHooks
{
public:
    explicit LogsIn(std::string folder) : m_folder(std::move(folder)) {}
    MvString GetLogsDirectory() override { return MvString(m_folder.c_str()); }
    MvString GetSessionFileName(const MvString& name) override
    {
        return MvString(("bench-" + std::to_string(::getpid()) + "-").c_str()) + name;
    }

private:
    std::string m_folder;
};

// The shared ratio, plus this file's own counters.
template <typename Measured, typename Baseline>
void ReportAlternatingRatioWithTimes(benchmark::State& state, Measured measured, Baseline baseline)
{
    const MvAlternatingTimes times = ReportAlternatingRatio(state, measured, baseline);
    const auto measuredTime = times.measured;
    const auto baselineTime = times.baseline;
    const double lines = static_cast<double>(state.iterations()) * kLinesPerStep;
    const double measuredUs = std::chrono::duration<double, std::micro>(measuredTime).count() / lines;
    const double baselineUs = std::chrono::duration<double, std::micro>(baselineTime).count() / lines;
    state.counters["measuredUsPerLine"] = measuredUs;
    state.counters["baselineUsPerLine"] = baselineUs;
    state.counters["differenceUsPerLine"] = measuredUs - baselineUs;
}

void BM_RatioExecuteCommandToDirect(benchmark::State& state)
{
    Runtime runtime;
    RegisterNoop();
    const MvString line("noop -name \"some actor\"");
    MvCommandArgList args;
    args.AddArg(MvVM::FindCommand(MvString("noop"))->syntax.GetArg(0), MvString("some actor"));
    ReportAlternatingRatioWithTimes(
        state,
        [&] {
            for (int i = 0; i < kLinesPerStep; ++i)
                benchmark::DoNotOptimize(MvVM::ExecuteCommand(line));
        },
        [&] {
            for (int i = 0; i < kLinesPerStep; ++i)
            {
                MvCommand* command = static_cast<MvCommand*>(MakeNoop());
                benchmark::DoNotOptimize(command->Execute(args));
                delete command;
            }
        });
    state.SetItemsProcessed(state.iterations() * kLinesPerStep);
}
BENCHMARK(BM_RatioExecuteCommandToDirect)->Unit(benchmark::kMicrosecond);

const char* FolderOf(int64_t where) { return where == 0 ? "/dev/shm/" : "/var/tmp/"; }

std::string BenchFileName(const char* name) { return "bench-" + std::to_string(::getpid()) + "-" + name; }

// A console object of its own, so an open and an unopened one can be
// alternated.
class BenchConsole : public MvConsole
{
public:
    BenchConsole() = default;
};

// One studio-log line (time stamp, UTF-16 conversion, write and flush)
// against the same line through a console whose log is not open.
void BM_RatioConsoleLineToUnopened(benchmark::State& state)
{
    Runtime runtime;
    const std::string folder = FolderOf(state.range(0));
    const std::string name = BenchFileName("studio-log.txt");
    MvConsole::SetInstance(new BenchConsole());
    MvConsole::Open(MvString(folder.c_str()), MvString(name.c_str()), nullptr);
    MvConsole* open = MvConsole::Instance();
    BenchConsole unopened;
    const MvString text("Loaded actor \"Face\" with 12 animations in 3 groups.");
    ReportAlternatingRatioWithTimes(
        state,
        [&] {
            for (int i = 0; i < kLinesPerStep; ++i)
                open->WriteLine(MvConsoleLevel::Info, text);
        },
        [&] {
            for (int i = 0; i < kLinesPerStep; ++i)
                unopened.WriteLine(MvConsoleLevel::Info, text);
        });
    state.SetLabel(folder);
    MvConsole::Close();
    std::remove((folder + name).c_str());
}
BENCHMARK(BM_RatioConsoleLineToUnopened)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A command line written to the vm log (and flushed) against the same line
// under the name "exec", which the vm log leaves out.
void BM_RatioVMLogLineToNone(benchmark::State& state)
{
    Runtime runtime;
    const std::string folder = FolderOf(state.range(0));
    MvVM::SetHooks(new LogsIn(folder));
    MvVM::Startup();
    RegisterNoop();
    MvCommandSyntax syntax(MvString("Does nothing."));
    syntax.AddArg(MvCommandArgDesc(MvString("-n"), MvString("-name"), MvString("a name"), MvCommandArgString));
    MvVM::RegisterCommand(MvString("exec"), syntax, MakeNoop);
    const MvString logged("noop -name \"some actor\"");
    const MvString unlogged("exec -name \"some actor\"");
    ReportAlternatingRatioWithTimes(
        state,
        [&] {
            for (int i = 0; i < kLinesPerStep; ++i)
                benchmark::DoNotOptimize(MvVM::ExecuteCommand(logged));
        },
        [&] {
            for (int i = 0; i < kLinesPerStep; ++i)
                benchmark::DoNotOptimize(MvVM::ExecuteCommand(unlogged));
        });
    state.SetLabel(folder);
    MvVM::Shutdown();
    std::remove((folder + BenchFileName("vm-log.txt")).c_str());
}
BENCHMARK(BM_RatioVMLogLineToNone)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// An undoable trivial command for the script and batch benchmarks.
class UndoableNoopCommand : public NoopCommand
{
public:
    UndoableNoopCommand() { m_undoable = true; }
};

MvObject* MakeUndoableNoop() { return new UndoableNoopCommand(); }

std::string WriteScript(const char* command, int lines)
{
    const std::string path = "/dev/shm/" + BenchFileName("script.mvl");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    for (int i = 0; i < lines; ++i)
        std::fprintf(file, "%s -name \"line %d\"\n", command, i);
    std::fclose(file);
    return path;
}

// A 10,000-line script of undoable commands against the same script of
// commands that are not kept: "measuredUsPerLine" and "baselineUsPerLine"
// are the times per line with and without undo. Each run ends with emptying
// the stacks, inside its timing, so both pay one flush.
void BM_RatioScriptLinesWithUndoToWithout(benchmark::State& state)
{
    Runtime runtime;
    MvVM::Startup();
    RegisterNoop();
    MvCommandSyntax syntax(MvString("Does nothing, undoably."));
    syntax.AddArg(MvCommandArgDesc(MvString("-n"), MvString("-name"), MvString("a name"), MvCommandArgString));
    MvVM::RegisterCommand(MvString("unoop"), syntax, MakeUndoableNoop);
    constexpr int kLines = 10000;
    const std::string undoable = WriteScript("unoop", kLines);
    const std::string undoablePath = undoable + ".undoable.mvl";
    std::rename(undoable.c_str(), undoablePath.c_str());
    const std::string plain = WriteScript("noop", kLines);
    const MvString runUndoable(("exec -f " + undoablePath).c_str());
    const MvString runPlain(("exec -f " + plain).c_str());
    using Clock = std::chrono::steady_clock;
    Clock::duration withUndo{};
    Clock::duration without{};
    for (auto _ : state)
    {
        const Clock::time_point t0 = Clock::now();
        MvVM::ExecuteCommand(runUndoable);
        MvVM::FlushUndoRedo();
        const Clock::time_point t1 = Clock::now();
        MvVM::ExecuteCommand(runPlain);
        MvVM::FlushUndoRedo();
        const Clock::time_point t2 = Clock::now();
        withUndo += t1 - t0;
        without += t2 - t1;
    }
    const double lines = static_cast<double>(state.iterations()) * kLines;
    state.counters["withUndoUsPerLine"] = std::chrono::duration<double, std::micro>(withUndo).count() / lines;
    state.counters["withoutUndoUsPerLine"] = std::chrono::duration<double, std::micro>(without).count() / lines;
    state.counters["ratio"] = static_cast<double>(withUndo.count()) / static_cast<double>(without.count());
    std::remove(undoablePath.c_str());
    std::remove(plain.c_str());
}
BENCHMARK(BM_RatioScriptLinesWithUndoToWithout)->Unit(benchmark::kMillisecond);

// Runs a batch of n undoable lines, then undoes it: the undo's time against
// the execution's. "undoUsPerLine" at 1,000 and 10,000 lines shows whether
// the undo is linear in the batch size.
void BM_RatioBatchUndoToExecution(benchmark::State& state)
{
    Runtime runtime;
    MvVM::Startup();
    MvCommandSyntax syntax(MvString("Does nothing, undoably."));
    syntax.AddArg(MvCommandArgDesc(MvString("-n"), MvString("-name"), MvString("a name"), MvCommandArgString));
    MvVM::RegisterCommand(MvString("unoop"), syntax, MakeUndoableNoop);
    const int lines = static_cast<int>(state.range(0));
    const MvString line("unoop -name x");
    using Clock = std::chrono::steady_clock;
    Clock::duration execution{};
    Clock::duration undo{};
    for (auto _ : state)
    {
        MvVM::ExecuteCommand(MvString("batch"));
        for (int i = 0; i < lines; ++i)
            MvVM::ExecuteCommand(line);
        const Clock::time_point t0 = Clock::now();
        MvVM::ExecuteCommand(MvString("execBatch"));
        const Clock::time_point t1 = Clock::now();
        MvVM::ExecuteCommand(MvString("undo"));
        const Clock::time_point t2 = Clock::now();
        MvVM::FlushUndoRedo();
        execution += t1 - t0;
        undo += t2 - t1;
    }
    const double total = static_cast<double>(state.iterations()) * lines;
    state.counters["executionUsPerLine"] = std::chrono::duration<double, std::micro>(execution).count() / total;
    state.counters["undoUsPerLine"] = std::chrono::duration<double, std::micro>(undo).count() / total;
    state.counters["ratio"] = static_cast<double>(undo.count()) / static_cast<double>(execution.count());
}
BENCHMARK(BM_RatioBatchUndoToExecution)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
