// libFuzzer target: command lines through the command engine and the
// studio's commands, one line per input line, over a fresh headless
// session. Whatever the lines, every command must return a result and
// leave no crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <string>

#include "commands/fuzz/MvFuzzCommandEngine.h"

using namespace KelbruEnt::Mien;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MvFuzzing::MvFuzzCommandEngine* engine = new MvFuzzing::MvFuzzCommandEngine;
    if (MvFuzzing::MvFuzzCommandEngine::Refused(data, size))
        return -1;
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine->Run([&] {
        size_t start = 0;
        for (int lines = 0; start <= text.size() && lines < 64; ++lines)
        {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            const std::string line = text.substr(start, end - start);
            MvVM::ExecuteCommand(MvString(line.data(), static_cast<uint32_t>(line.size())));
            start = end + 1;
        }
    });
    return 0;
}
