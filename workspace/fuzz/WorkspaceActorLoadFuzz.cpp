// libFuzzer target: an actor file loaded as the studio loads it, through
// the session with the workspace block installed, so the editor-only data
// (workspaces, node groups, cameras, the colour map, the editor state) is
// read too. A loaded actor must save again and close.

#include <cstddef>
#include <cstdint>
#include <fstream>

#include "commands/fuzz/MvFuzzCommandEngine.h"
#include "workspace/MvWorkspaceManager.h"
#include "workspace/MvWorkspaceSessionLink.h"

using namespace KelbruEnt::Mien;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MvFuzzing::MvFuzzCommandEngine* engine = new MvFuzzing::MvFuzzCommandEngine;
    engine->Run([&] {
        MvConnectWorkspacesToSession();
        std::ofstream(engine->Scratch().Path() + "fuzz.movara", std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (MvVM::ExecuteCommand(MvString("loadactor -file \"fuzz.movara\"")) == MvCommandResult::Success &&
            MvVM::ExecuteCommand(MvString("saveactor -file \"again.movara\"")) != MvCommandResult::Success)
            __builtin_trap();
        MvVM::ExecuteCommand(MvString("closeactor"));
        MvWorkspaceManager::Destroy();
        MvDisconnectWorkspacesFromSession();
    });
    return 0;
}
