// The batch analysis's folder walk over a tree of 10,000 files (100 folders
// of 100, half of them ".wav") against find -name over the same tree, run
// in turn; "ratio" is walk time over find time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <wx/init.h>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "console/MvConsole.h"
#include "ui/controls/FileTraverser.h"

using namespace KelbruEnt::Mien;

namespace
{

void MakeTree(const std::string& root)
{
    for (int folder = 0; folder < 100; ++folder)
    {
        const std::string path = root + "/folder" + std::to_string(folder);
        std::filesystem::create_directories(path);
        for (int file = 0; file < 100; ++file)
            std::ofstream(path + "/take" + std::to_string(file) + (file % 2 ? ".wav" : ".txt"));
    }
}

size_t FindCount(const std::string& root)
{
    const std::string command = "find '" + root + "' -name '*.wav'";
    FILE* pipe = ::popen(command.c_str(), "r");
    size_t lines = 0;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe))
        ++lines;
    ::pclose(pipe);
    return lines;
}

void BM_CollectFilesAgainstFind(benchmark::State& state)
{
    wxInitializer toolkit;
    MvBenchFolder folder(std::filesystem::temp_directory_path().string(), "mv-traverse-bench");
    MakeTree(folder.Path());
    MvArray<MvString> extensions;
    extensions.PushBack(MvString("wav"));
    size_t collected = 0;
    size_t found = 0;
    ReportAlternatingRatio(
        state,
        [&] {
            MvArray<MvString> files;
            MvCollectFiles(MvString(folder.Path().c_str()), extensions, &files, true);
            collected = files.Length();
        },
        [&] { found = FindCount(folder.Path()); });
    state.counters["collected"] = static_cast<double>(collected);
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_CollectFilesAgainstFind)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
