// libFuzzer target: the bytes of an analysis configuration file, parsed
// as the analysis of a folder reads it, merged into the settings of a
// file and printed. Whatever the bytes, the parse must return and leave
// no crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>

#include "runtime/core/fuzz/MvFuzzScratchFolder.h"
#include "session/MvStudioAnalysisConfig.h"
#include "session/fuzz/MvFuzzRuntime.h"

using namespace KelbruEnt::Mien;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MvFuzzing::MvStartSessionRuntimeOnce();
    static MvFuzzing::MvFuzzScratchFolder scratch;
    static const MvStudioAnalysisConfigNames* names = [] {
        auto* made = new MvStudioAnalysisConfigNames;
        made->analysisActors.PushBack(MvString("Default"));
        made->analysisActors.PushBack(MvString("Narrator"));
        made->analysisLanguages.PushBack(MvString("USEnglish"));
        return made;
    }();

    scratch.Empty();
    const std::string path = scratch.Path() + kMvAnalysisConfigFileName;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::unique_ptr<MvStudioAnalysisConfig> config(MvStudioAnalysisConfig::ParseFile(MvString(path.c_str()), *names));
    if (config)
    {
        MvStudioAnalysisConfig merged;
        merged.Merge(MvString(path.c_str()), *config);
        merged.Print();
    }
    return 0;
}
