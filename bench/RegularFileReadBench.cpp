// Reading a settings-sized file through the regular-file check (a
// non-blocking open, fstat, back to blocking) against the stdio open and
// read the readers used before, and against a bare open and read, each
// pair alternated in one loop: the "ratio" counter.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "MvBenchFolder.h"
#include "MvBenchRatio.h"
#include "runtime/core/MvFile.h"

using namespace KelbruEnt::Mien;

namespace {

// Compares ways of opening and reading a whole file. Each benchmark writes a sample file of the
// given size, then passes ReportAlternatingRatio two lambdas that open the same path, read it to
// the end and close it. ReadAll takes over the descriptor it is given and closes it.
size_t ReadAll(int fd)
{
    char buffer[8192];
    size_t total = 0;
    // Stops at end of file (0) or on an error (-1). A 1 MiB file takes 128 full reads and one
    // empty one.
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        total += static_cast<size_t>(got);
    ::close(fd);
    return total;
}

size_t ReadAllStdio(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // The same buffer size as in ReadAll, so the two differ in the layer used, not in the chunk
    // asked for.
    char buffer[8192];
    size_t total = 0;
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        total += got;
    std::fclose(file);
    return total;
}

class SampleFile
{
public:
    explicit SampleFile(size_t size) : m_folder("/tmp", "mv-regular-read-bench"), m_path(m_folder.Path() + "/movara.clientspec")
    {
        std::FILE* file = std::fopen(m_path.c_str(), "wb");
        const std::string text(size, 'x');
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    const std::string& Path() const { return m_path; }

private:
    // Must be declared before m_path, whose initialiser asks the folder for its path.
    MvBenchFolder m_folder;
    std::string m_path;
};

void BM_RatioRegularCheckedReadToStdioRead(benchmark::State& state)
{
    const SampleFile sample(static_cast<size_t>(state.range(0)));
    const std::string& path = sample.Path();
    ReportAlternatingRatio(
        state, [&] { benchmark::DoNotOptimize(ReadAll(MvFile::OpenRegularForReading(path.c_str()))); },
        [&] { benchmark::DoNotOptimize(ReadAllStdio(path)); });
}
// The small size brings out the cost of opening, the large one that of copying.
BENCHMARK(BM_RatioRegularCheckedReadToStdioRead)->Arg(2048)->Arg(1 << 20);

// Both sides go through ReadAll, so only the way the descriptor is opened differs.
void BM_RatioRegularCheckedReadToBareRead(benchmark::State& state)
{
    const SampleFile sample(static_cast<size_t>(state.range(0)));
    const std::string& path = sample.Path();
    ReportAlternatingRatio(
        state, [&] { benchmark::DoNotOptimize(ReadAll(MvFile::OpenRegularForReading(path.c_str()))); },
        [&] { benchmark::DoNotOptimize(ReadAll(::open(path.c_str(), O_RDONLY | O_CLOEXEC))); });
}
BENCHMARK(BM_RatioRegularCheckedReadToBareRead)->Arg(2048)->Arg(1 << 20);

}  // namespace

BENCHMARK_MAIN();
