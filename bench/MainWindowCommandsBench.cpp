// The main window's command handlers against executing their lines
// directly: the prompts are answered from a script, so what is measured is
// the handler's own work (state, prompts, quoting) on top of the command.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "MvBenchRatio.h"
#include "MvBenchStudio.h"
#include "app/MvMessageBox.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "ui/mainwin/MvMainWindowCommands.h"

using namespace KelbruEnt::Mien;

namespace {

// Keeps one headless session with an actor named "Bench" and offers each command twice, once
// through the window's handler and once as a bare command line. The handler path reads its state,
// executor and scripted answers from the members set up here, while both rename paths draw their
// names from the same toggle.
class Studio : public MvBenchStudio
{
public:
    Studio() : MvBenchStudio(MvBenchStudioOptions{true, nullptr})
    {
        // The base constructor has already started the command engine, so this can run here;
        // without an actor the renames would have nothing to act on.
        if (MvVM::ExecuteCommand(MvString("newactor -name \"Bench\"")) != MvCommandResult::Success)
            std::abort();
        m_state.actorLoaded = true;
        m_state.actorName = "Bench";
        m_host.commands = Session().GetCommandExecutor();
        m_prompts.answer = MBR_Yes;
    }

    void RenameByHandler()
    {
        // The scripted prompt must hold the new name before the handler runs, since the handler
        // asks for it.
        m_prompts.text = Next();
        if (!MvRunRenameActor(m_state, m_host))
            std::abort();
    }
    void RenameDirectly()
    {
        const std::string line = "renameActor -name \"" + Next() + "\"";
        // A rename that failed would measure nothing.
        if (MvVM::ExecuteCommand(MvString(line.c_str())) != MvCommandResult::Success)
            std::abort();
    }
    void UndoByHandler() { MvRunUndo(m_host); }
    void UndoDirectly()
    {
        if (MvVM::ExecuteCommand(MvString("undo")) != MvCommandResult::Success)
            std::abort();
    }

private:
    std::string Next()
    {
        // The first call gives "Bench Two", the next "Bench", so successive renames never repeat a
        // name.
        m_flip = !m_flip;
        return m_flip ? "Bench Two" : "Bench";
    }

    MvMainWindowCommandState m_state;
    MvMainWindowCommandHost m_host;
    MvTesting::MvScriptedPromptToolkit m_prompts;
    // Declared after m_prompts, so it is destroyed before the toolkit it points to.
    MvScopedPromptToolkit m_scoped{&m_prompts};
    bool m_flip = false;
};

void BM_RenameActor_HandlerVsLine(benchmark::State& state)
{
    Studio studio;
    // In each iteration the handler renames to "Bench Two" and the line renames back to "Bench".
    ReportAlternatingRatio(state, [&] { studio.RenameByHandler(); }, [&] { studio.RenameDirectly(); });
}
BENCHMARK(BM_RenameActor_HandlerVsLine)->Unit(benchmark::kMicrosecond);

void BM_Undo_HandlerVsLine(benchmark::State& state)
{
    Studio studio;
    ReportAlternatingRatio(state, [&] { studio.UndoByHandler(); }, [&] { studio.UndoDirectly(); });
}
BENCHMARK(BM_Undo_HandlerVsLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
