// The folder walk of the batch analysis and the windows over a tree of
// 10,000 files (100 folders of 100, half of them ".wav") against the walk
// the batch used before it (std::filesystem's recursive iterator, sorted),
// run in turn; "ratio" is the walk's time over the former one's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "session/MvFileTraverser.h"

using namespace KelbruEnt::Mien;

namespace
{

// Files with an odd number get ".wav", so each folder holds 50 of them and the tree 5,000. The
// files are empty: each temporary stream creates its file and closes it at once.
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

// The former walk, as the batch had it.
MvArray<MvString> FormerWalk(const std::string& folder, const std::vector<std::string>& wanted)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path root = fs::absolute(fs::path(folder), error).lexically_normal();
    std::vector<std::string> found;
    const auto options = fs::directory_options::skip_permission_denied;
    // Errors are reported through the code instead of thrown, and a failed step ends the walk with
    // what was found so far. Folders without read permission are passed over by the option above
    // and don't count as errors.
    for (fs::recursive_directory_iterator it(root, options, error), end; !error && it != end; it.increment(error))
    {
        // A separate code keeps an entry whose status can't be read from ending the loop, which
        // tests the other one.
        std::error_code statError;
        if (!it->is_regular_file(statError))
            continue;
        // The extension comes with its dot, while the wanted names have none. The empty case must
        // be left out first, since substr(1) on an empty string throws.
        std::string extension = it->path().extension().string();
        if (extension.empty())
            continue;
        extension = extension.substr(1);
        // Lowers ASCII letters only, whatever the locale, so "take.WAV" matches "wav". The wanted
        // names must already be in lower case.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        if (std::find(wanted.begin(), wanted.end(), extension) != wanted.end())
            found.push_back(it->path().string());
    }
    // The iterator gives entries in no set order, and the comparison with the other walk goes
    // index by index. The order is by bytes, so "folder10" comes before "folder2".
    std::sort(found.begin(), found.end());
    MvArray<MvString> files;
    for (const std::string& path : found)
        files.PushBack(MvString(path.c_str()));
    return files;
}

void BM_CollectFilesAgainstTheFormerWalk(benchmark::State& state)
{
    MvBenchFolder folder(std::filesystem::temp_directory_path().string(), "mv-traverse-bench");
    MakeTree(folder.Path());
    MvArray<MvString> extensions;
    extensions.PushBack(MvString("wav"));
    size_t collected = 0;
    size_t former = 0;
    bool same = true;
    ReportAlternatingRatio(
        state,
        [&] {
            MvArray<MvString> files;
            MvCollectFiles(MvString(folder.Path().c_str()), extensions, &files, true);
            collected = files.Length();
        },
        [&] { former = FormerWalk(folder.Path(), {"wav"}).Length(); });
    // Both walks run once more after the timing, so comparing the lists adds nothing to the ratio.
    MvArray<MvString> files;
    MvCollectFiles(MvString(folder.Path().c_str()), extensions, &files, true);
    const MvArray<MvString> formerFiles = FormerWalk(folder.Path(), {"wav"});
    // Lengths are compared first, and a mismatch stops the loop before it starts, so the index
    // stays within both lists.
    same = files.Length() == formerFiles.Length();
    for (uint32_t i = 0; same && i < files.Length(); ++i)
        same = files[i] == formerFiles[i];
    // For this tree a full walk gives 5,000 on either side. A ratio means little unless same_list
    // is 1, as the walks would then have done different work.
    state.counters["collected"] = static_cast<double>(collected);
    state.counters["former"] = static_cast<double>(former);
    state.counters["same_list"] = same ? 1.0 : 0.0;
}
BENCHMARK(BM_CollectFilesAgainstTheFormerWalk)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
