#pragma once
// Fuzz helper: the runtime, the command engine with the studio's commands
// over a headless session, and a scratch working folder. Each input gets a
// fresh engine and session, so that a finding replays alone.
//
// Inputs are refused that could reach outside the scratch folder or end the
// fuzzing process, and nothing else: a path that is absolute or climbs (a
// separator not inside a relative path, "..", "~", "$"), a quit or exit,
// a deliberate crash, eating memory or spamming the command system. Paths
// inside the scratch folder, analyses and the other developer options stay
// open. The check runs on the bytes with NULs dropped and letters lowered,
// so that a UTF-16 or UTF-32 script cannot spell past it.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "commands/MvStudioCommandProvider.h"
#include "console/MvConsole.h"
#include "console/MvConsoleView.h"
#include "console/MvVM.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/fuzz/MvFuzzScratchFolder.h"
#include "runtime/sdk/MvSDK.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

namespace MvFuzzing {

namespace Mien = KelbruEnt::Mien;

class MvFuzzCommandEngine
{
public:
    MvFuzzCommandEngine()
    {
        // Lines are formatted (level 6) but go nowhere.
        Mien::MvSDKStartup(&m_log, 6);
        Mien::MvRegisterSessionClasses();
        Mien::MvRegisterStudioCommandClasses();
    }

    static bool Refused(const uint8_t* data, size_t size)
    {
        std::string folded;
        folded.reserve(size);
        for (size_t i = 0; i < size; ++i)
            if (data[i] != 0)
                folded += static_cast<char>(std::tolower(data[i]));
        if (folded.find_first_of("~$") != std::string::npos)
            return true;
        // A separator only continues a relative path ("sub/a.movara"):
        // after a quote, a blank or another separator it starts an
        // absolute one (a comment's "//" too: a continued line could take
        // it as an argument, and an option's name glued to one).
        for (size_t at = folded.find_first_of("/\\"); at != std::string::npos;
             at = folded.find_first_of("/\\", at + 1))
            if (at == 0 || !IsNameByte(folded[at - 1]) || GluedToAnOption(folded, at))
                return true;
        for (const char* word : {"..", "exit", "quit", "eatmem", "crash", "spam", "-scs"})
            if (folded.find(word) != std::string::npos)
                return true;
        return false;
    }

    // Runs with a fresh engine and session in an empty scratch folder.
    template <typename Body>
    void Run(Body body)
    {
        const MvFuzzScratchFolder::Scope inScratch(m_scratch);
        Mien::MvConsole::Open(Mien::MvString("/nonexistent-console-dir/"), Mien::MvString("log"), &m_view);
        Mien::MvVM::SetHooks(new Mien::MvStudioCommandHooks);
        Mien::MvVM::Startup();
        Mien::MvStudioSession* session = new Mien::MvStudioSession;
        session->SetPromptToSave(false);
        Mien::MvSessionProxy::SetSession(session);
        if (Mien::MvConsoleVariable* unattended = Mien::MvVM::FindConsoleVariable(Mien::MvString("g_unattended")))
            unattended->SetInt(1);
        body();
        Mien::MvVM::Shutdown();
        Mien::MvVM::DestroyEngine();
        Mien::MvConsole::Close();
        Mien::MvUnmountAllAnimSets();
        delete session;
        Mien::MvSessionProxy::SetSession(nullptr);
        Mien::MvSessionProxy::SetNoRefreshMessages(false);
        Mien::MvSessionProxy::SetNoActorDataChangedMessages(false);
    }

    const MvFuzzScratchFolder& Scratch() const { return m_scratch; }

private:
    // The word the separator is in starts with '-' ("-file/x").
    static bool GluedToAnOption(const std::string& text, size_t at)
    {
        while (at > 0 && IsNameByte(text[at - 1]))
            --at;
        return text[at] == '-';
    }

    static bool IsNameByte(char byte)
    {
        return std::isalnum(static_cast<unsigned char>(byte)) || byte == '_' || byte == '-' || byte == '.' ||
               static_cast<unsigned char>(byte) >= 0x80;
    }

    class NullLog : public Mien::Logging::MvLogListener
    {
    public:
        void Log(const char*, int) override {}
    };
    class NullView : public Mien::MvConsoleView
    {
    public:
        void Print(int, const Mien::MvString&) override {}
        void Print(int, const Mien::MvWString&) override {}
    };

    NullLog m_log;
    NullView m_view;
    MvFuzzScratchFolder m_scratch;
};

}  // namespace MvFuzzing
