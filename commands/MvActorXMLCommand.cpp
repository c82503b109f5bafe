/*
 * Runs one transfer between the session's actor and an XML file: Execute takes the path, makes
 * sure there is an actor to work on, and lets -import choose between the library's Import and
 * Export. Both directions share the progress reporter and keep a console echo alive around the
 * library call, so its warnings reach the user while it works. A successful import also tells the
 * session host which folder it read from.
 */
#include "commands/MvActorXMLCommand.h"

#include "commands/StudioDataProvider.h"
#include "commands/StudioDataReceptor.h"
#include "commands/StudioProgressReporter.h"
#include "commands/xml/MvXmlActor.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/core/MvLog.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvActorXMLCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// While the library reads or writes, what it leaves out or changes goes to
// the console as well as to the log: a user who only sees the console must
// not take a partial import for a whole one.
class ConsoleWarningEcho : public Logging::MvLogListener
{
public:
    ConsoleWarningEcho()
    {
        if (Logging::MvLogManager* manager = Logging::MvLogManager::Instance())
            manager->AddListener(this);
    }
    ~ConsoleWarningEcho() override
    {
        if (Logging::MvLogManager* manager = Logging::MvLogManager::Instance())
            manager->RemoveListener(this);
    }
    // The log manager is given this object's address, so a copy would unregister an address that
    // was never added.
    ConsoleWarningEcho(const ConsoleWarningEcho&) = delete;
    ConsoleWarningEcho& operator=(const ConsoleWarningEcho&) = delete;

    void Log(const char* text, int level) override
    {
        // Levels above Warning in number are dropped; Warning itself and lower numbers go through.
        if (level > Logging::Warning || !text)
            return;
        // Log lines carry the log's indentation.
        while (*text == ' ')
            ++text;
        MvVM::PrintWarning(MvString(text), false);
    }
};

}  // namespace

MvCommandSyntax MvActorXMLCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Imports or exports an actor xml file."));
    syntax.AddArg(Arg("-f", "-file", MvCommandArgString, "the full path to the xml file to load or save"));
    syntax.AddArg(Arg("-i", "-import", MvCommandArgFlag,
                      "when present the file is imported and when omitted the file is exported"));
    return syntax;
}

MvCommandResult MvActorXMLCommand::Execute(const MvCommandArgList& args)
{
    MvString path;
    if (!args.GetString(MvString("-file"), path))
        return Fail(MvString("ERROR: invalid arguments (must specify -file)!"));

    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor) || !actor)
    {
        MvSessionProxy::NewActor();
        MvSessionProxy::GetActor(actor);
        // Set only when an actor had to be made; work on an actor that was already loaded leaves
        // the flag as it was.
        m_flushesUndo = true;
    }

    StudioProgressReporter reporter;
    if (args.HasArg(MvString("-import")))
    {
        StudioDataReceptor receptor;
        ConsoleWarningEcho echo;
        if (!actor || !MvXmlActor::Import(*actor, path.GetData(), &reporter, &receptor))
            return Fail(MvString("ERROR: could not import actor from XML!"));
        MvVM::PrintInfo(MvString("MvActorXML command complete: Imported ") + path + " to actor.", false);
        // The part before the last slash is kept: "/actors/hero.xml" has it at 7 and gives
        // "/actors", "/hero.xml" has it at 0 and gives "/", and a bare "hero.xml" gives an empty
        // folder.
        const uint32_t slash = path.FindLast('/');
        // The root folder keeps its one separator.
        const MvString folder = slash == MvString::kNpos ? MvString() : path.Substring(0, slash == 0 ? 1 : slash);
        MvSessionProxy::GetHost().SetLastImportFolder(folder);
        return MvCommandResult::Success;
    }
    StudioDataProvider provider;
    ConsoleWarningEcho echo;
    // Handed to Export by address, so that the failure message can be built with the error stored
    // there.
    int systemError = 0;
    if (!actor || !MvXmlActor::Export(*actor, path.GetData(), &reporter, &provider, &systemError))
        return Fail(WithSaveReason(MvString("ERROR: could not export actor to XML!"), systemError, path.GetData()));
    MvVM::PrintInfo(MvString("MvActorXML command complete: Exported actor to ") + path + ".", false);
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
