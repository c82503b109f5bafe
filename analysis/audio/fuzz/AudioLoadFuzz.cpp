// libFuzzer target: loads an audio file made of arbitrary bytes. The loader
// reads only regular files by path, so each input is written to one file in
// a private folder; the first byte chooses whether the file is named as WAV
// (the format is detected from the header) or as headerless RAW. Whatever
// the bytes, the load and the duration query must answer and leave no
// crash, hang or leak.

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "analysis/audio/MvAudioFile.h"
#include "analysis/audio/MvAudioLib.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;

namespace {

std::string* g_folder = nullptr;

void RemoveFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(*g_folder, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static auto* runtime = [] {
        auto* scope = new MvTesting::MvScopedCoreRuntime(0);
        MvAudioLibStartup(nullptr, nullptr);
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/movara-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        g_folder = new std::string(pattern);
        std::atexit(&RemoveFolder);
        return scope;
    }();
    (void)runtime;
    if (size == 0)
        return 0;

    const std::string path = *g_folder + ((data[0] & 1) ? "/input.raw" : "/input.wav");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);

    const MvString name(path.c_str());
    MvAudioFile audio(name);
    audio.Load();
    (void)MvAudioFileGetDuration(name);
    std::remove(path.c_str());
    return 0;
}
