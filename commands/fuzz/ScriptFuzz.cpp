// libFuzzer target: a whole script file run by exec, through the script
// reader (encodings, comments, continued lines, raw Python lines) and the
// studio's commands, over a fresh headless session.

#include <cstddef>
#include <cstdint>
#include <fstream>

#include "commands/fuzz/MvFuzzCommandEngine.h"

using namespace KelbruEnt::Mien;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MvFuzzing::MvFuzzCommandEngine* engine = new MvFuzzing::MvFuzzCommandEngine;
    if (MvFuzzing::MvFuzzCommandEngine::Refused(data, size))
        return -1;
    engine->Run([&] {
        std::ofstream(engine->Scratch().Path() + "fuzz.mvl", std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        MvVM::ExecuteCommand(MvString("exec -file \"fuzz.mvl\""));
    });
    return 0;
}
